#include "ui/ui_bottom.h"

#include "bridges/banner_controller.h"
#include "core/message_define.h"
#include "flow/game_control.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween_alpha.h"
#include "platform/tween/tween_position.h"
#include "platform/tween/tween_rotation.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "settings/game_setting.h"
#include "ui/sound_manager.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_statistics.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {
bool Busy() {
    return GameControl::gameControl != nullptr && GameControl::gameControl->AutoPlaying();
}
} // namespace

void UIBottom::Awake() {
    menuShowing = true;
    if (wired_) {
        return;
    }
    wired_ = true;
    auto& hub = platform::Engine::Current().Messenger();
    listenerIds_.push_back(
        hub.AddListener<>(MessageDefine::ShowFinishRateMessage, [this] { OnShowFinishRateMessage(); }));
    listenerIds_.push_back(
        hub.AddListener<>(MessageDefine::ShowFinishInviteMessage, [this] { OnShowFinishInviteMessage(); }));
    if (uiOptionBtn != nullptr) {
        uiOptionBtn->AddOnClick([this] { OnOptionBtnClick(); });
    }
    if (uiRankBtn != nullptr) {
        uiRankBtn->AddOnClick([this] { OnRankBtnClick(); });
    }
    if (uiGameBtn != nullptr) {
        uiGameBtn->AddOnClick([this] { OnGameBtnClick(); });
    }
    if (uiHintBtn != nullptr) {
        uiHintBtn->AddOnClick([this] { OnHintBtnClick(); });
    }
    if (uiUndoBtn != nullptr) {
        uiUndoBtn->AddOnClick([this] { OnUndoBtnClick(); });
    }
    for (platform::SceneObject* handle : {uiUpDownBtn, uiBackGroundGo}) {
        if (handle == nullptr) {
            continue;
        }
        platform::EventListener* listener = platform::EventListener::Get(handle);
        // Beside whatever the scene put there.
        auto before = std::move(listener->onClick);
        listener->onClick = [this, handle, before] {
            if (before) {
                before();
            }
            ShowMenu(handle);
        };
    }
    if (uiGameTipBox != nullptr) {
        if (uiGameTipBox->uiStatsBtn != nullptr) {
            uiGameTipBox->uiStatsBtn->AddOnClick([this] { OnStatisticsClick(); });
        }
        if (uiGameTipBox->uiDaily7Btn != nullptr) {
            uiGameTipBox->uiDaily7Btn->AddOnClick([this] { On7DayClick(); });
        }
    }
}

void UIBottom::Start() {
    OnShow();
}

void UIBottom::OnDestroy() {
    if (!platform::Engine::Exists()) {
        return;
    }
    for (const std::uint64_t id : listenerIds_) {
        platform::Engine::Current().Messenger().RemoveListener(id);
    }
    listenerIds_.clear();
}

void UIBottom::OnShow() {
    SetLayout();
    ShowDevAdButton();
}

void UIBottom::OnOptionBtnClick() {
    ShowOptionTips(false);
    // The options screen joins here when it is written.
}

void UIBottom::OnRankBtnClick() {
    // The daily-challenge calendar joins here when it is written.
}

void UIBottom::OnGameBtnClick() {
    if (Busy() || uiGameTipBox == nullptr) {
        return;
    }
    ShowFlashing(false);
    const bool showing = uiGameTipBox->IsShowing();
    if (!showing) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySound("main_menu_slide_in-wav");
        }
    }
    uiGameTipBox->Show(!showing);
}

void UIBottom::OnHintBtnClick() {
    if (GameControl::gameControl != nullptr) {
        GameControl::gameControl->ShowHint();
    }
}

void UIBottom::OnUndoBtnClick() {
    if (GameControl::gameControl != nullptr) {
        GameControl::gameControl->UndoMove();
    }
}

void UIBottom::OnStatisticsClick() {
    ShowDialog(uiStatistics);
}

void UIBottom::ShowDialog(UIDialog* dialog) {
    GameControl* control = GameControl::gameControl;
    if (dialog == nullptr || (control != nullptr && control->AutoPlaying())) {
        return;
    }
    const BannerController* banner = BannerController::Instance();
    if (banner != nullptr && banner->IsNonGameType() && control != nullptr) {
        control->ShowBanner(true);
    }
    dialog->Show(true, [] {
        const BannerController* banner = BannerController::Instance();
        if (banner != nullptr && banner->IsNonGameType() && GameControl::gameControl != nullptr) {
            GameControl::gameControl->ShowBanner(false);
        }
    });
}

void UIBottom::On7DayClick() {
    // The seven-day screen joins here when it is written.
}

void UIBottom::ShowMenu(platform::SceneObject* /*go*/) {
    CollapseMenu(menuShowing);
}

void UIBottom::ShowDailyNoticeDailog() {
    // The notice screen joins here when it is written; until then the request is only counted.
    ++dailyNoticeShown;
}

void UIBottom::CollapseMenu(bool collapse) {
    for (platform::Tweener* tween :
         std::initializer_list<platform::Tweener*>{uiUpDownAni, uiTween, uiTweenUpdownBtn}) {
        if (tween != nullptr) {
            tween->Play(collapse);
        }
    }
    menuShowing = !collapse;
}

void UIBottom::SetLayout() {
    if (leftContainer.size() < 3 || rightContainer.size() < 3) {
        return;
    }
    const GameSetting* settings = GameSetting::Instance();
    const bool leftHanded = settings != nullptr && settings->leftHanded == 1;
    const std::vector<platform::Vec3>& a = leftHanded ? rightContainer : leftContainer;
    const std::vector<platform::Vec3>& b = leftHanded ? leftContainer : rightContainer;
    const std::pair<platform::Button*, platform::Vec3> places[] = {
        {uiOptionBtn, a[0]}, {uiRankBtn, a[1]}, {uiGameBtn, b[2]}, {uiHintBtn, b[1]}, {uiUndoBtn, b[0]}};
    for (const auto& [button, at] : places) {
        if (button != nullptr) {
            button->Object()->SetLocalPosition(at);
        }
    }
}

void UIBottom::ShowDevAdButton() {
    // No cross-promotion source exists yet, so its button stays hidden.
    if (uiDevAdGo != nullptr) {
        uiDevAdGo->SetActive(false);
    }
}

void UIBottom::ShowOptionTips(bool show) {
    if (uiOptionTipGo != nullptr) {
        uiOptionTipGo->SetActive(show);
    }
}

void UIBottom::ShowDailyTips(bool show) {
    dailyTips = show;
    if (uiDailyTipGo != nullptr) {
        uiDailyTipGo->SetActive(show);
    }
}

void UIBottom::ShowFlashing(bool show) {
    if (uiTweenFlashing == nullptr) {
        return;
    }
    uiTweenFlashing->Object()->SetActive(show);
    if (show) {
        uiTweenFlashing->PlayForward();
    }
}

bool UIBottom::OnEscapeKeyDown() {
    if (uiGameTipBox != nullptr && uiGameTipBox->IsShowing()) {
        uiGameTipBox->Show(false);
        return true;
    }
    if (uiStatistics != nullptr && uiStatistics->IsShowing()) {
        uiStatistics->OnEscapeKeyDown();
        return true;
    }
    return false;
}

void UIBottom::OnShowFinishRateMessage() {
    // New items wait in the options screen, which is not open while no such screen exists.
    if (IsShowing()) {
        ShowOptionTips(true);
    }
}

void UIBottom::OnShowFinishInviteMessage() {
    if (IsShowing()) {
        ShowOptionTips(true);
    }
}
