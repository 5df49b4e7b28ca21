#pragma once

#include "platform/tasks/frame_task.h"
#include "ui/ui_base.h"

namespace platform {
class Animation;
class Button;
class SceneObject;
} // namespace platform

class GameControl;

// The game menu box the menu bar opens: new game, restart, statistics, leaderboards, the seven-day screen
// and cancel, over a dimmed background that closes it when tapped.
class UIGameTipBox : public UIBase {
public:
    // The controller of the table; filled when the scene is built.
    GameControl* control = nullptr;
    // The box's buttons, top to bottom as the scene lays them out.
    platform::Button* uiNewGameBtn = nullptr;
    platform::Button* uiRestartBtn = nullptr;
    platform::Button* uiStatsBtn = nullptr;
    platform::Button* uiScoreBtn = nullptr;
    platform::Button* uiCancelBtn = nullptr;
    platform::Button* uiDaily7Btn = nullptr;
    // The dimmed area behind the box; a tap on it closes the box.
    platform::SceneObject* uiBackground = nullptr;
    // Plays the opening and closing clips.
    platform::Animation* animation = nullptr;

    // The names of those clips.
    static constexpr const char* kOpenClip = "AM_UI_TipBox_OP";
    static constexpr const char* kCloseClip = "AM_UI_TipBox_Close";

    // true opens the box (restart only while a game is under way); false starts closing it.
    void Show(bool show) override;
    // Plays the closing clip and sound, and hides the box half a second later; from then on its buttons
    // take no taps (the dimmed background still swallows them), so a quick second tap cannot start a
    // second action beside the first.
    void Close();
    // Whether the box is playing its closing clip.
    bool IsClosing() const { return closing_; }

protected:
    void Awake() override;

private:
    platform::FrameTask DoClose();
    // Lets the buttons take taps or not.
    void SetButtonsTakeTaps(bool take);
    bool wired_ = false;
    bool closing_ = false;
};
