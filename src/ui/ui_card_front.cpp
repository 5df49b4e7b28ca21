/*
 * Lets the player pick one of two card faces, moving the frame and storing the style on each tap.
 * The host is asked to apply the stored style only on closing.
 */
#include "ui/ui_card_front.h"

#include "flow/options_host.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "settings/game_setting.h"
#include "ui/ui_statistics.h"

void UICardFront::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiCardFrontList[0] != nullptr) {
        platform::EventListener::Get(uiCardFrontList[0])->onClick = [this] { OnLeftCardFrontClick(); };
    }
    if (uiCardFrontList[1] != nullptr) {
        platform::EventListener::Get(uiCardFrontList[1])->onClick = [this] { OnRightCardFrontClick(); };
    }
    if (uiDoneBtn != nullptr) {
        uiDoneBtn->AddOnClick([this] { OnCloseBtn(); });
    }
}

// Only 1 selects the second sample; 0, 7 or -1 all give index 0, so the array is never read out of
// range.
void UICardFront::Frame(int style) {
    // A stored style outside the two frames the first sample.
    const size_t index = style == 1 ? 1 : 0;
    // Local positions are copied, so the frame and the samples need the same parent to line up.
    if (uiSelect != nullptr && uiCardFrontList[index] != nullptr) {
        uiSelect->SetLocalPosition(uiCardFrontList[index]->LocalPosition());
    }
}

void UICardFront::OnShow() {
    if (ani != nullptr) {
        ani->Play(UIStatistics::kOpenClip);
    }
    const GameSetting& settings = GameSetting::Instance();
    // Read at each opening, so the frame shows the stored style.
    Frame(settings.style);
}

void UICardFront::OnLeftCardFrontClick() {
    Frame(0);
    GameSetting::Instance().SetCardFront(0);
}

void UICardFront::OnRightCardFrontClick() {
    Frame(1);
    GameSetting::Instance().SetCardFront(1);
}

void UICardFront::OnCloseBtn() {
    if (host != nullptr) {
        // Back ends here too, through OnEscapeKeyDown, so both ways out apply the style.
        host->ChangeCardFront();
    }
    OnClose();
}
