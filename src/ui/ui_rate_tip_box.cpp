/*
 * Rating now sets rateNotice to off, while later moves it one step on if the prompt followed a
 * win. The opening and closing clips are those of the star prompt.
 */
#include "ui/ui_rate_tip_box.h"

#include "bridges/ad_sdk.h"
#include "core/message_define.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "settings/game_setting.h"
#include "ui/ui_rate_box.h"

UIRateTipBox::UIRateTipBox() {
    closeAniName = UIRateBox::kCloseClip;
}

void UIRateTipBox::Awake() {
    // A repeated call would add the click handlers again, and one tap would then run them twice.
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiLaterBtn != nullptr) {
        uiLaterBtn->AddOnClick([this] { OnLaterBtn(); });
    }
    if (uiRateBtn != nullptr) {
        uiRateBtn->AddOnClick([this] { OnRateBtn(); });
    }
}

void UIRateTipBox::OnShow() {
    if (ani != nullptr) {
        ani->Play(UIRateBox::kOpenClip);
    }
}

void UIRateTipBox::OnLaterBtn() {
    if (type == RateType::game_win) {
        GameSetting& settings = GameSetting::Instance();
        // Compared with this box's own steps: 2 becomes 7, 7 becomes 10, and any other value is
        // saved unchanged.
        if (settings.rateNotice == RATE_NOTICE_1) {
            settings.rateNotice = RATE_NOTICE_2;
        } else if (settings.rateNotice == RATE_NOTICE_2) {
            settings.rateNotice = RATE_NOTICE_3;
        }
        settings.Save();
    }
    OnClose();
}

void UIRateTipBox::OnRateBtn() {
    GameSetting& settings = GameSetting::Instance();
    settings.rateNotice = RATE_NOTICE_OFF;
    settings.Save();
    AdSdk::Instance().showRate();
    platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowFinishRateMessage);
    OnClose();
}
