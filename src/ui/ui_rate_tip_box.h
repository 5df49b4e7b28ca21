#pragma once

#include "ui/ui_dialog.h"

namespace platform {
class Button;
}

// The two-button rating prompt: rate now (the store's page) or later (an after-win prompt steps its
// postponement on).
class UIRateTipBox : public UIDialog {
public:
    // Why the prompt opens.
    enum class RateType { game_win = 0, unlock = 1 };
    // This prompt's own postponement steps (not those of the star prompt).
    static constexpr int RATE_NOTICE_OFF = 0;
    static constexpr int RATE_NOTICE_1 = 2;
    static constexpr int RATE_NOTICE_2 = 7;
    static constexpr int RATE_NOTICE_3 = 10;

    platform::Button* uiLaterBtn = nullptr;
    platform::Button* uiRateBtn = nullptr;
    RateType type = RateType::game_win;

    UIRateTipBox();
    void SetType(RateType kind) { type = kind; }
    void OnLaterBtn();
    void OnRateBtn();

protected:
    void Awake() override;
    void OnShow() override;

private:
    bool wired_ = false;
};
