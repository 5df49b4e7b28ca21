/*
 * Passes the player's choice to nyCallback at most once for each time it is set. Both the later
 * and the close button decline, and Answer is the common end of all the buttons: it starts the
 * closing first and then calls back.
 */
#include "daily/ui_daily_notice.h"

#include "platform/tween/animation.h"
#include "platform/ui/button.h"

#include <utility>

void UIDailyNotice::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    closeAniName = kCloseClip;
    for (platform::Button* later : {uiLaterBtn, uiCloseBtn}) {
        if (later != nullptr) {
            later->AddOnClick([this] { OnLaterBtn(); });
        }
    }
    if (uiPlayBtn != nullptr) {
        uiPlayBtn->AddOnClick([this] { OnPlayBtn(); });
    }
}

void UIDailyNotice::OnShow() {
    if (ani != nullptr) {
        ani->Play(kOpenClip);
    }
}

void UIDailyNotice::OnLaterBtn() {
    Answer(false);
}

void UIDailyNotice::OnPlayBtn() {
    Answer(true);
}

void UIDailyNotice::Answer(bool play) {
    OnClose();
    if (nyCallback) {
        // Answered once: a second tap during the closing clip must not open the calendar twice.
        Callback<bool> answer = std::move(nyCallback);
        // Emptied before the call, so an answer that leads back into this dialog finds nothing
        // left to call.
        nyCallback = nullptr;
        answer(play);
    }
}
