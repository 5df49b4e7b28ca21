#pragma once

#include "ui/ui_dialog.h"

#include <vector>

namespace platform {
class Button;
class SceneObject;
} // namespace platform
class GameScreens;

// The star rating prompt: a tap on a star rates the game with that many stars (four or five open the
// store's page, fewer thank the player), and closing without a tap postpones an after-win prompt.
class UIRateBox : public UIDialog {
public:
    // Why the prompt opens.
    enum class RateType { game_win = 0, unlock = 1 };
    // The rating state: rated for good, and the three steps of a postponed after-win prompt.
    static constexpr int RATE_NOTICE_OFF = 0;
    static constexpr int RATE_NOTICE_1 = 1;
    static constexpr int RATE_NOTICE_2 = 5;
    static constexpr int RATE_NOTICE_3 = 10;
    // The closing clip of the three prompts.
    static constexpr const char* kCloseClip = "AM_TipBox_CL";
    static constexpr const char* kOpenClip = "AM_TipBox_OP";

    // The lit stars and the unlit ones under them, which take the taps; same count and order.
    std::vector<platform::SceneObject*> uiStarList;
    std::vector<platform::SceneObject*> uiStarBGList;
    // Closes without rating.
    platform::Button* uiCloseBtn = nullptr;
    RateType type = RateType::game_win;
    // Where the thank-you box opens; set when the scene is built.
    GameScreens* screens = nullptr;

    UIRateBox() { closeAniName = kCloseClip; }
    // Stores why the prompt opened; the opener calls it right after Show(true, ...).
    void SetType(RateType kind) { type = kind; }
    // A star was tapped: the rating is the count of stars up to it.
    void OnStarClick(platform::SceneObject* go);
    // Closed without rating: an after-win prompt steps its postponement on.
    void OnCloseBtn();

protected:
    void Start() override;
    void OnShow() override;
};
