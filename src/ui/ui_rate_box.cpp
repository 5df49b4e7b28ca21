/*
 * Turns a tap on a star into a rating and a close without a tap into a postponement, both kept in
 * the rateNotice setting. Start gives the unlit stars the names by which OnStarClick finds the
 * tapped one, so it has to run before a tap can be counted.
 */
#include "ui/ui_rate_box.h"

#include "bridges/ad_sdk.h"
#include "core/message_define.h"
#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "flow/game_screens.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "settings/game_setting.h"

#include <string>

void UIRateBox::Start() {
    for (size_t i = 0; i < uiStarBGList.size(); ++i) {
        platform::SceneObject* star = uiStarBGList[i];
        star->SetName("Star" + std::to_string(i));
        platform::EventListener::Get(star)->onClick = [this, star] { OnStarClick(star); };
    }
    if (uiCloseBtn != nullptr) {
        uiCloseBtn->AddOnClick([this] { OnCloseBtn(); });
    }
}

void UIRateBox::OnShow() {
    if (ani != nullptr) {
        ani->Play(kOpenClip);
    }
    // Puts out the stars lit by an earlier rating.
    for (size_t i = 0; i < uiStarList.size() && i < uiStarBGList.size(); ++i) {
        uiStarList[i]->SetActive(false);
    }
}

void UIRateBox::OnStarClick(platform::SceneObject* go) {
    for (platform::SceneObject* star : uiStarList) {
        star->SetActive(false);
    }
    // Lights the stars from the first up to the tapped one and counts them: a tap on "Star2"
    // lights indexes 0, 1 and 2 and gives 3, one short of the 4 that opens the store's page.
    int rating = 0;
    for (size_t i = 0; i < uiStarList.size() && i < uiStarBGList.size(); ++i) {
        uiStarList[i]->SetActive(true);
        ++rating;
        if (uiStarBGList[i]->Name() == go->Name()) {
            break;
        }
    }
    GameSetting& settings = GameSetting::Instance();
    settings.rateNotice = RATE_NOTICE_OFF;
    settings.Save();
    if (rating >= 4) {
        AdSdk::Instance().showRate();
    } else if (screens != nullptr) {
        screens->ShowMessage(Utils::GetLocalizationValue(UIConstantString::RATE_3_STAR_TIP));
    }
    platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowFinishRateMessage);
    OnClose();
}

void UIRateBox::OnCloseBtn() {
    if (type == RateType::game_win) {
        GameSetting& settings = GameSetting::Instance();
        // One step per close: 1 becomes 5, 5 becomes 10, and other values stay as they are.
        if (settings.rateNotice == RATE_NOTICE_1) {
            settings.rateNotice = RATE_NOTICE_2;
        } else if (settings.rateNotice == RATE_NOTICE_2) {
            settings.rateNotice = RATE_NOTICE_3;
        }
        settings.Save();
    }
    OnClose();
}
