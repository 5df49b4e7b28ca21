#pragma once

#include "ui/daily_notice_screen.h"

namespace platform {
class Button;
} // namespace platform

// The start-up invitation to play the day's challenge: "play" answers true, "later" and the close button
// false, each after the dialog starts closing.
class UIDailyNotice : public DailyNoticeScreen {
public:
    static constexpr const char* kOpenClip = "AM_BoxOpen";
    static constexpr const char* kCloseClip = "AM_TipBox_CL";

    platform::Button* uiLaterBtn = nullptr;
    platform::Button* uiPlayBtn = nullptr;
    platform::Button* uiCloseBtn = nullptr;

    void OnLaterBtn();
    void OnPlayBtn();
    // The Back key declines, as "later" does.
    void OnEscapeKeyDown() override { OnLaterBtn(); }

protected:
    void Awake() override;
    void OnShow() override;

private:
    void Answer(bool play);
    bool wired_ = false;
};
