/*
 * Connects the menu bar's buttons, tap targets and broadcast messages once, then turns each press
 * into a call on the table's controller, a dialog or an ad controller. The main dialogs open
 * through ShowDialog, which refuses while the table plays itself and handles the banner; the
 * seven-day screen, the rankings and the notice are shown directly. Start and every Show(true)
 * lead to OnShow, which lays the buttons out again and refreshes the promotion icon. menuShowing
 * is the one record of the fold state, and CollapseMenu keeps it in step with the tweens. Scene
 * pointers may be null, and the feature behind a null pointer is skipped.
 */
#include "ui/ui_bottom.h"

#include "bridges/banner_controller.h"
#include "bridges/dev_ad_controller.h"
#include "bridges/interstitial_ad_controller.h"
#include "core/message_define.h"
#include "core/ntp_client.h"
#include "core/orientation.h"
#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "flow/game_control.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween_alpha.h"
#include "platform/tween/tween_position.h"
#include "platform/tween/tween_rotation.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/sprite.h"
#include "settings/game_setting.h"
#include "settings/sound_manager.h"
#include "ui/daily_calendar_screen.h"
#include "ui/daily_notice_screen.h"
#include "ui/seven_day_screen.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_option.h"
#include "ui/ui_statistics.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {
// A bar without a controller counts as not busy, so the game menu box still opens there.
bool Busy(const GameControl* control) {
    return control != nullptr && control->AutoPlaying();
}

// Adds a tap handler to the object, beside whatever the scene put there.
void AddTap(platform::SceneObject* object, std::function<void()> onTap) {
    if (object == nullptr) {
        return;
    }
    platform::EventListener* listener = platform::EventListener::Get(object);
    // The earlier handler is moved into the new closure before onClick is overwritten, so both
    // survive and the earlier one runs first. Calling AddTap twice on one object therefore stacks
    // two handlers; it does not replace the first.
    auto before = std::move(listener->onClick);
    listener->onClick = [before = std::move(before), onTap = std::move(onTap)] {
        if (before) {
            before();
        }
        onTap();
    };
}
} // namespace

void UIBottom::Awake() {
    menuShowing = true;
    // A second Awake resets menuShowing but must not wire again. Doubled tap handlers would call
    // ShowMenu twice for one tap, folding the bar and unfolding it at once.
    if (wired_) {
        return;
    }
    wired_ = true;
    auto& hub = platform::Engine::Current().Messenger();
    // Each id is kept because the handlers capture this: OnDestroy has to remove them before the
    // bar is gone, or a later message would call into a dead object.
    listenerIds_.push_back(
        hub.AddListener<>(MessageDefine::ShowFinishRateMessage, [this] { OnShowFinishRateMessage(); }));
    listenerIds_.push_back(
        hub.AddListener<>(MessageDefine::ShowFinishInviteMessage, [this] { OnShowFinishInviteMessage(); }));
    listenerIds_.push_back(hub.AddListener<platform::DateTime, bool>(
        MessageDefine::ShowDailyWinCrownAniMessage,
        [this](platform::DateTime dt, bool topScore) { ShowUIDailyWinCrownAni(dt, topScore); }));
    listenerIds_.push_back(hub.AddListener<int>(MessageDefine::Show7DayWinCrownAniMessage,
                                                [this](int status) { Show7DayWinCrownAni(status); }));
    listenerIds_.push_back(hub.AddListener<int>(MessageDefine::ShowDailyWinMedalAniMessage,
                                                [this](int days) { ShowUIDailyWinMedalAni(days); }));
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
    // Either object toggles the whole bar. AddTap skips a null one, so a bar may have a handle, a
    // background or both.
    for (platform::SceneObject* handle : {uiUpDownBtn, uiBackGroundGo}) {
        AddTap(handle, [this, handle] { ShowMenu(handle); });
    }
    // The tap goes on the picture's own object, which need not be uiDevAdGo, the object
    // ShowDevAdButton switches on and off.
    if (uiDevAdSprite != nullptr) {
        platform::SceneObject* icon = uiDevAdSprite->Object();
        AddTap(icon, [this, icon] { OnDevAdBtn(icon); });
    }
    // These buttons sit in the game menu box, but they open screens whose pointers this bar holds,
    // so the bar does the wiring.
    if (uiGameTipBox != nullptr) {
        if (uiGameTipBox->uiStatsBtn != nullptr) {
            uiGameTipBox->uiStatsBtn->AddOnClick([this] { OnStatisticsClick(); });
        }
        if (uiGameTipBox->uiDaily7Btn != nullptr) {
            uiGameTipBox->uiDaily7Btn->AddOnClick([this] { On7DayClick(); });
        }
        if (uiGameTipBox->uiScoreBtn != nullptr) {
            uiGameTipBox->uiScoreBtn->AddOnClick([this] { OnScoreClick(); });
        }
    }
}

void UIBottom::Start() {
    // Gives the bar its layout and promotion icon even if nobody has called Show on it yet.
    OnShow();
}

void UIBottom::OnDestroy() {
    // At shutdown the engine can go before the scene objects do. Current() must not be asked for
    // then, so the listeners are left alone.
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
    ShowDialog(uiOption);
    InterstitialAdController::Instance().ShowAd(1);
}

void UIBottom::OnRankBtnClick() {
    NtpClient& time = NtpClient::Instance();
    // A non-zero running ends the press here, with neither the calendar nor an ad. The message
    // needs a controller, but the new synchronisation starts without one too.
    if (time.running != 0) {
        // The calendar needs a trusted today: say so, and try again for the next press.
        if (control != nullptr) {
            control->ShowMessageBox(Utils::GetLocalizationValue(UIConstantString::DAILY_CHALLENGE_NO_NET));
        }
        time.StartSyncTime();
        return;
    }
    ShowDialog(uiDaily);
    InterstitialAdController::Instance().ShowAd(1);
}

void UIBottom::OnGameBtnClick() {
    if (Busy(control) || uiGameTipBox == nullptr) {
        return;
    }
    ShowFlashing(false);
    // The state is read before Show changes it, since three later choices depend on it. With a
    // closed box, showing is false: the sound plays, Show(true) runs and the ad is requested. With
    // an open box only Show(false) runs.
    const bool showing = uiGameTipBox->IsShowing();
    if (!showing) {
        SoundManager::Instance().PlaySound("main_menu_slide_in-wav");
    }
    uiGameTipBox->Show(!showing);
    if (!showing) {
        InterstitialAdController::Instance().ShowAd(1);
    }
}

void UIBottom::OnHintBtnClick() {
    if (control != nullptr) {
        control->ShowHint();
    }
}

void UIBottom::OnUndoBtnClick() {
    if (control != nullptr) {
        control->UndoMove();
    }
}

void UIBottom::OnStatisticsClick() {
    ShowDialog(uiStatistics);
}

void UIBottom::ShowDialog(UIDialog* dialog) {
    // The one gate for the dialogs opened through here: a null dialog or a table playing itself
    // leaves both the dialog and the banner untouched.
    if (dialog == nullptr || (control != nullptr && control->AutoPlaying())) {
        return;
    }
    const BannerController& banner = BannerController::Instance();
    // ShowBanner(true) comes before the dialog's Show, and the callback handed to Show makes the
    // matching ShowBanner(false) call. The banner type is asked again when the callback runs, so
    // that answer counts, not the one from opening.
    if (banner.IsNonGameType() && control != nullptr) {
        control->ShowBanner(true);
    }
    dialog->Show(true, [this] {
        const BannerController& banner = BannerController::Instance();
        if (banner.IsNonGameType() && control != nullptr) {
            control->ShowBanner(false);
        }
    });
}

void UIBottom::On7DayClick() {
    if (ui7Day != nullptr) {
        // The empty callback means no banner work is attached, unlike the dialogs that go through
        // ShowDialog.
        ui7Day->Show(true, {});
    }
}

void UIBottom::OnDevAdBtn(platform::SceneObject* /*go*/) {
    DevAdController::Instance().DevAdClick();
}

void UIBottom::OnScoreClick() {
    if (uiDaily2 != nullptr) {
        uiDaily2->Show(true, {});
    }
}

void UIBottom::ShowUIDailyWinCrownAni(platform::DateTime dt, bool topScore) {
    // Each layout's copy of the bar listens to the same messages, so the IsShowing test keeps a
    // hidden copy from starting the animation as well. The medal and seven-day relays below rely
    // on the same test.
    if (IsShowing() && uiDaily != nullptr) {
        uiDaily->ShowUIDailyWinCrownAni(dt, topScore, [] {});
    }
}

void UIBottom::ShowUIDailyWinMedalAni(int days) {
    if (IsShowing() && uiDaily != nullptr) {
        uiDaily->ShowUIDailyWinMedalAni(days, [] {});
    }
}

void UIBottom::Show7DayWinCrownAni(int dailyStatus) {
    if (IsShowing() && ui7Day != nullptr) {
        ui7Day->ShowUIDailyWinCrownAni(dailyStatus);
    }
}

void UIBottom::ShowMenu(platform::SceneObject* /*go*/) {
    // The current state is passed as the wish: an expanded bar (true) is asked to collapse, a
    // collapsed one (false) to expand.
    CollapseMenu(menuShowing);
}

bool UIBottom::ShowDailyNoticeDailog() {
    if (uiDailyNotice == nullptr) {
        return false;
    }
    uiDailyNotice->Show(true, {});
    // Set after Show, so this handler is the one in place when the player answers. "Play" goes
    // through OnRankBtnClick and therefore meets the same clock check as the daily button; any
    // other answer does nothing here.
    uiDailyNotice->nyCallback = [this](bool play) {
        if (play) {
            OnRankBtnClick();
        }
    };
    return true;
}

void UIBottom::CollapseMenu(bool collapse) {
    // The element type is spelled out because the three pointers have different tween types, from
    // which a plain braced list could not deduce one. All three get the same direction, so the
    // arrow, the bar and the handle move together.
    for (platform::Tweener* tween :
         std::initializer_list<platform::Tweener*>{uiUpDownAni, uiTween, uiTweenUpdownBtn}) {
        if (tween != nullptr) {
            tween->Play(collapse);
        }
    }
    // Updated even when tweens are missing, so IsCollapse and the next toggle still follow the
    // last request.
    menuShowing = !collapse;
}

void UIBottom::SetLayout() {
    // Slots 0 to 2 of both sides are indexed below. With fewer on either side the buttons stay
    // where they are.
    if (leftContainer.size() < 3 || rightContainer.size() < 3) {
        return;
    }
    const GameSetting& settings = GameSetting::Instance();
    const bool leftHanded = settings.leftHanded == 1;
    // a is the side for options and daily, b the side for game, hint and undo. Right-handed,
    // options go to leftContainer[0] and undo to rightContainer[0]; left-handed, options go to
    // rightContainer[0] and undo to leftContainer[0].
    const std::vector<platform::Vec3>& a = leftHanded ? rightContainer : leftContainer;
    const std::vector<platform::Vec3>& b = leftHanded ? leftContainer : rightContainer;
    const std::pair<platform::Button*, platform::Vec3> places[] = {
        {uiOptionBtn, a[0]}, {uiRankBtn, a[1]}, {uiGameBtn, b[2]}, {uiHintBtn, b[1]}, {uiUndoBtn, b[0]}};
    for (const auto& [button, at] : places) {
        if (button != nullptr) {
            button->Object()->SetLocalPosition(at);
        }
    }
    // In portrait the cross-promotion button stays where the bar was built with it.
    if (uiDevAdGo != nullptr && Orientation::CurrentOrientation() == Orientation::landscape) {
        uiDevAdGo->SetLocalPosition(a[2]);
    }
    // A bar built in the two corners (its middle slot off centre): the fold handle and the highlight go
    // with the game button to its corner, so the handle never sits on the score panel.
    if (b[2].x != 0) {
        // The sign of b's first slot names the corner. Taking fabs first makes the mirroring
        // repeatable: with b[0].x = -300, a handle at x = 250 moves to -250, and a second pass
        // gives -250 again.
        const float side = b[0].x < 0 ? -1.0f : 1.0f;
        if (uiUpDownBtn != nullptr) {
            platform::Vec3 at = uiUpDownBtn->LocalPosition();
            at.x = side * std::fabs(at.x);
            uiUpDownBtn->SetLocalPosition(at);
        }
        if (uiTweenUpdownBtn != nullptr) {
            // Both ends of the slide are mirrored along with the handle; otherwise the next fold
            // would carry it back to the other corner.
            uiTweenUpdownBtn->from.x = side * std::fabs(uiTweenUpdownBtn->from.x);
            uiTweenUpdownBtn->to.x = side * std::fabs(uiTweenUpdownBtn->to.x);
        }
        if (uiTweenFlashing != nullptr) {
            platform::Vec3 at = uiTweenFlashing->Object()->LocalPosition();
            // Only x follows the game button's slot; the highlight keeps its own height.
            at.x = b[2].x;
            uiTweenFlashing->Object()->SetLocalPosition(at);
        }
    }
}

void UIBottom::ShowDevAdButton() {
    // The cross-promotion icon shows only while the publisher's switch is on; its picture is one of the
    // promotion icons when the atlas has it.
    if (uiDevAdGo == nullptr) {
        return;
    }
    const DevAdController& devAd = DevAdController::Instance();
    // Setting the flag both ways lets a repeated call hide the icon again. When the atlas lacks
    // the named picture, the sprite already set stays.
    uiDevAdGo->SetActive(devAd.showIcon());
    if (devAd.showIcon() && uiDevAdSprite != nullptr) {
        const std::string icon = devAd.GetIconName();
        if (platform::Sprite::HasSprite(icon)) {
            uiDevAdSprite->SetSpriteName(icon);
        }
    }
}

void UIBottom::ShowOptionTips(bool show) {
    if (uiOptionTipGo != nullptr) {
        uiOptionTipGo->SetActive(show);
    }
}

void UIBottom::ShowDailyTips(bool show) {
    // The request is recorded even for a bar that has no badge object.
    dailyTips = show;
    if (uiDailyTipGo != nullptr) {
        uiDailyTipGo->SetActive(show);
    }
}

void UIBottom::ShowFlashing(bool show) {
    if (uiTweenFlashing == nullptr) {
        return;
    }
    // Activation comes before PlayForward so the tween starts on an active object. Hiding only
    // deactivates the object.
    uiTweenFlashing->Object()->SetActive(show);
    if (show) {
        uiTweenFlashing->PlayForward();
    }
}

// This list and the one in OnEscapeKeyDown must name the same dialogs. One listed only here would
// cover the table without Back being able to close it.
bool UIBottom::DialogOpen() const {
    if ((uiGameTipBox != nullptr && uiGameTipBox->IsShowing()) ||
        (uiOption != nullptr && uiOption->IsShowing())) {
        return true;
    }
    for (UIDialog* dialog :
         std::initializer_list<UIDialog*>{uiDaily, ui7Day, uiStatistics, uiDaily2, uiDailyNotice}) {
        if (dialog != nullptr && dialog->IsShowing()) {
            return true;
        }
    }
    return false;
}

// One press closes at most one thing: the menu box first, then the options screen, then the first
// showing dialog in list order.
bool UIBottom::OnEscapeKeyDown() {
    if (uiGameTipBox != nullptr && uiGameTipBox->IsShowing()) {
        uiGameTipBox->Show(false);
        return true;
    }
    if (uiOption != nullptr && uiOption->IsShowing()) {
        // It closes its open chooser first.
        uiOption->OnEscapeKeyDown();
        return true;
    }
    // The notice and the rankings are dialogs of this bar too, so Back closes them as it closes the rest.
    for (UIDialog* dialog :
         std::initializer_list<UIDialog*>{uiDaily, ui7Day, uiStatistics, uiDaily2, uiDailyNotice}) {
        if (dialog != nullptr && dialog->IsShowing()) {
            dialog->OnEscapeKeyDown();
            return true;
        }
    }
    return false;
}

void UIBottom::OnShowFinishRateMessage() {
    // New items wait in the options screen; an open options screen shows them already.
    if (IsShowing() && (uiOption == nullptr || !uiOption->IsShowing())) {
        ShowOptionTips(true);
    }
}

void UIBottom::OnShowFinishInviteMessage() {
    OnShowFinishRateMessage();
}
