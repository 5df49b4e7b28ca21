/*
 * Switches the interface between its portrait and landscape copies and is the single entry for
 * messages, prompts, the win screen and the Back key. Orientation requests and device turns end in
 * ApplyLayout, which resizes the root, hands open panels from one copy to the other and then has
 * the table lay itself out. Many panels are held as lists indexed by the layout value, and bottom
 * points to the menu bar in use. A device turn that arrives while the table plays itself waits in
 * pendingTurn_ until Update can deliver it. CoversTable and TakeBackKey look at the same set of
 * windows and have to stay in step.
 */
#include "ui/ui_control.h"

#include "flow/win_celebration.h"

#include "core/orientation.h"
#include "flow/game_control.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/static_state.h"
#include "platform/ui/layout_poses.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_root.h"
#include "settings/game_setting.h"
#include "ui/daily_calendar_screen.h"
#include "ui/daily_notice_screen.h"
#include "ui/device_event.h"
#include "ui/seven_day_screen.h"
#include "ui/ui_bottom.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_game_win.h"
#include "ui/ui_message_box.h"
#include "ui/ui_message_box_ny.h"
#include "ui/ui_option.h"
#include "ui/ui_rate_box.h"
#include "ui/ui_rate_tip_box.h"
#include "ui/ui_statistics.h"
#include "ui/ui_tip_invite.h"

#include <cmath>

UIControl* UIControl::uiControl = nullptr;

namespace {
// The layout value doubles as the index. A negative value or a list too short for it gives null,
// which callers read as "no copy for this layout".
template <class T> T* At(const std::vector<T*>& copies, int layout) {
    return layout >= 0 && static_cast<size_t>(layout) < copies.size() ? copies[static_cast<size_t>(layout)]
                                                                      : nullptr;
}

int Setting() {
    return GameSetting::Instance().orientation;
}

// An open dialog continues in the other layout's copy.
void MoveDialog(UIDialog* from, UIDialog* to) {
    // One dialog may serve both layouts; the last test keeps it from being moved into itself.
    if (from != nullptr && to != nullptr && from != to) {
        from->MoveTo(*to);
    }
}

bool LeftHanded() {
    return GameSetting::Instance().leftHanded == 1;
}
} // namespace

UIControl::UIControl() {
    // The function-local static registers the reset once per process, however many instances are
    // built.
    static const bool registered = [] {
        platform::StaticState::Register([] { uiControl = nullptr; });
        return true;
    }();
    (void)registered;
    // The newest instance takes over. The destructor and OnDestroy therefore clear the pointer
    // only while it is still their own, so a late teardown cannot wipe out a successor.
    uiControl = this;
}

UIControl::~UIControl() {
    if (uiControl == this) {
        uiControl = nullptr;
    }
}

void UIControl::OnDestroy() {
    if (uiControl == this) {
        uiControl = nullptr;
    }
}

void UIControl::Init() {
    if (deviceEvent != nullptr) {
        // The watcher starts before the first layout is chosen, and it goes through
        // OnOrientationChange, where a turn can be held back.
        deviceEvent->Init([this](platform::DeviceOrientation d) { OnOrientationChange(d); }, false);
    }
    const int setting = Setting();
    if (setting == Orientation::portrait || setting == Orientation::landscape) {
        ChangeOrientation(setting);
        return;
    }
    // Automatic starts in the layout of the posture the device has now: a desktop window keeps its shape
    // between runs, and a wide window must not open on the portrait layout.
    platform::Engine::Current().SetScreenOrientation(platform::ScreenOrientation::portrait);
    // A complete portrait layout is the base that FollowDevice starts from. It returns early for
    // an unclear posture or one equal to the current screen, and the interface must already be
    // usable then.
    ChangePortraitLayout();
    const platform::DeviceOrientation now = platform::Engine::Current().GetBackend().GetDeviceOrientation();
    FollowDevice(now);
}

void UIControl::ChangeOrientation(int myOrientation) {
    platform::Engine& engine = platform::Engine::Current();
    if (myOrientation == Orientation::portrait) {
        engine.SetScreenOrientation(platform::ScreenOrientation::portrait);
        ChangePortraitLayout();
    } else if (myOrientation == Orientation::landscape) {
        engine.SetScreenOrientation(platform::ScreenOrientation::landscapeLeft);
        ChangeLandscapeLayout();
    } else if (myOrientation == Orientation::auto_) {
        // The watcher reports only changes; the posture held now is taken at once.
        FollowDevice(engine.GetBackend().GetDeviceOrientation());
    }
}

// Changes only the layout, not the screen: FollowDevice has already turned the screen to the exact
// posture, which ChangeOrientation would replace with a fixed one.
void UIControl::ChangeUILayout(int myOrientation) {
    if (myOrientation == Orientation::portrait) {
        ChangePortraitLayout();
    } else if (myOrientation == Orientation::landscape) {
        ChangeLandscapeLayout();
    }
}

void UIControl::ChangePortraitLayout() {
    ApplyLayout(Orientation::portrait);
}

void UIControl::ChangeLandscapeLayout() {
    ApplyLayout(Orientation::landscape);
}

void UIControl::ApplyLayout(int layout) {
    if (uiRoot != nullptr) {
        // The design size swaps with the layout: 1280 by 720 in landscape, 720 by 1280 in
        // portrait. Refresh comes after all four values so that they take effect together.
        uiRoot->manualWidth = layout == Orientation::landscape ? 1280 : 720;
        uiRoot->manualHeight = layout == Orientation::landscape ? 720 : 1280;
        // Both axes: a window narrower or wider than the design still shows all of it.
        uiRoot->fitWidth = true;
        uiRoot->fitHeight = true;
        uiRoot->Refresh();
    }
    // Stored before the panels and the table are touched, so code called from here on finds the
    // new layout in it. The copy to leave is simply the opposite layout, even on the first call.
    currentOrientation = layout;
    HideAndShowDialogs(layout == Orientation::landscape ? Orientation::portrait : Orientation::landscape,
                       layout);
    for (platform::LayoutPoses* poses : sharedPoses) {
        poses->Apply(layout);
    }
    PlaceTopBars();
    if (control != nullptr) {
        if (layout == Orientation::landscape) {
            control->ChangeLandscapeLayout();
        } else {
            control->ChangePortraitLayout();
        }
        // Comes last, once the controller has switched to the new layout.
        control->SetLayout();
    }
}

void UIControl::HideAndShowDialogs(int from, int to) {
    UIBottom* fromBar = At(uiBottom, from);
    UIBottom* toBar = At(uiBottom, to);
    if (toBar != nullptr && toBar != fromBar) {
        // The fold state is read before the old bar is hidden and then carried over. If the old
        // bar was collapsed and the new one is expanded, CollapseMenu(true) follows; when they
        // already agree, no tween is started. Without an old bar the new one ends up expanded.
        const bool collapsed = fromBar != nullptr && fromBar->IsCollapse();
        if (fromBar != nullptr) {
            fromBar->Show(false);
        }
        toBar->Show(true);
        if (toBar->IsCollapse() != collapsed) {
            toBar->CollapseMenu(collapsed);
        }
    }
    // With no copy for the new layout the old bar stays in use, so keys and dialogs still have a
    // bar to go to.
    bottom = toBar != nullptr ? toBar : fromBar;
    // The old top bar is hidden only when a different one replaces it, so a single shared bar
    // stays visible.
    if (platform::SceneObject* top = At(uiTop, to); top != nullptr && top != At(uiTop, from)) {
        if (platform::SceneObject* other = At(uiTop, from)) {
            other->SetActive(false);
        }
        top->SetActive(true);
    }
    UIGameTipBox* fromBox = At(uiGameTipBox, from);
    UIGameTipBox* toBox = At(uiGameTipBox, to);
    if (fromBox != nullptr && toBox != nullptr && fromBox != toBox) {
        const bool showing = fromBox->IsShowing();
        // The box's tasks are stopped and its object is switched off directly, without
        // Show(false), so nothing left running can act on it after the turn. Whether it was open
        // is read beforehand.
        fromBox->StopAllTasks();
        fromBox->Object()->SetActive(false);
        if (showing) {
            toBox->Show(true);
        }
    }
    MoveDialog(At(uiStatistics, from), At(uiStatistics, to));
    MoveDialog(At(uiDaily, from), At(uiDaily, to));
    // The help dialog is reached through its calendar, so both calendars must exist before
    // HelpDialog is called on them.
    if (At(uiDaily, from) != nullptr && At(uiDaily, to) != nullptr) {
        MoveDialog(At(uiDaily, from)->HelpDialog(), At(uiDaily, to)->HelpDialog());
    }
    MoveDialog(At(uiDailyNotice, from), At(uiDailyNotice, to));
    MoveDialog(At(ui7Day, from), At(ui7Day, to));
    MoveDialog(At(uiDaily2, from), At(uiDaily2, to));
    if (UIOption* fromOptions = At(uiOption, from); fromOptions != nullptr && At(uiOption, to) != nullptr) {
        fromOptions->MoveTo(*At(uiOption, to));
    }
}

void UIControl::PlaceTopBars() {
    platform::SceneObject* side = At(uiTop, Orientation::landscape);
    if (side == nullptr) {
        return;
    }
    // Built on the left, over the right-handed player's foundations.
    platform::UiAnchor* anchor = side->GetComponent<platform::UiAnchor>();
    // An anchored bar is read and written through its anchor's design position, any other through
    // its local position; the two must not be mixed.
    platform::Vec3 at = anchor != nullptr ? anchor->DesignPosition() : side->LocalPosition();
    // Only the sign depends on the hand: a bar at x = -560 stays there for a right-handed player
    // and goes to 560 for a left-handed one. Because of fabs, repeated calls do not flip it back.
    at.x = (LeftHanded() ? 1.0f : -1.0f) * std::fabs(at.x);
    if (anchor != nullptr) {
        anchor->SetDesignPosition(at);
    } else {
        side->SetLocalPosition(at);
    }
}

// Neither the screen nor the dialogs change here. Only the bar in use is laid out again; a hidden
// copy picks up the new hand in its own OnShow at the next turn.
void UIControl::ChangeHandedLayout() {
    if (control != nullptr) {
        if (Orientation::CurrentOrientation() == Orientation::landscape) {
            control->ChangeLandscapeLayout();
        } else {
            control->ChangePortraitLayout();
        }
    }
    PlaceTopBars();
    if (bottom != nullptr) {
        bottom->SetLayout();
    }
}

void UIControl::SetLockOrientation(bool lockit) {
    if (deviceEvent != nullptr) {
        deviceEvent->SetLocked(lockit);
    }
}

void UIControl::OnOrientationChange(platform::DeviceOrientation deviceOrient) {
    // The table is playing by itself: the turn is kept, and taken as soon as it is done.
    if (control != nullptr && control->AutoPlaying()) {
        // Only the latest turn is kept, so several turns during one automatic finish result in a
        // single change.
        pendingTurn_ = deviceOrient;
        return;
    }
    // A turn taken now makes an older waiting one obsolete.
    pendingTurn_.reset();
    FollowDevice(deviceOrient);
}

void UIControl::FollowDevice(platform::DeviceOrientation deviceOrient) {
    platform::Engine& engine = platform::Engine::Current();
    const platform::ScreenOrientation newSo = Orientation::DeviceOrientationToScreenOrientation(deviceOrient);
    // A posture that maps to no screen orientation leaves everything as it is.
    if (newSo == platform::ScreenOrientation::undefined) {
        return;
    }
    const platform::ScreenOrientation curSo = engine.GetScreenOrientation();
    if (Setting() == Orientation::auto_) {
        if (newSo == curSo) {
            return;
        }
        // Compared before the screen is turned. Going from portrait to landscapeLeft exchanges the
        // layout; going between two postures of the same layout only turns the screen and leaves
        // the panels alone.
        const bool sameLayout = Orientation::IsSameLayout(curSo, newSo);
        engine.SetScreenOrientation(newSo);
        if (!sameLayout) {
            ChangeUILayout(Orientation::ScreentOrientationToMyOrientation(newSo));
        }
        return;
    }
    // A fixed layout only follows the device between its own two postures.
    if (Orientation::IsSameLayout(curSo, newSo)) {
        engine.SetScreenOrientation(newSo);
    }
}

void UIControl::Update() {
    // Delivers the held turn on the first update after automatic play ends. The value is copied
    // out first because OnOrientationChange clears pendingTurn_.
    if (pendingTurn_ && (control == nullptr || !control->AutoPlaying())) {
        const platform::DeviceOrientation turn = *pendingTurn_;
        OnOrientationChange(turn);
    }
}

bool UIControl::OnEscapeKeyDown() {
    // The celebration is tested first, so the first press skips it and a later one can confirm the
    // win screen. Celebrating has already checked both pointers used here.
    if (Celebrating()) {
        control->celebration->Skip();
        return true;
    }
    if (uiGameWin != nullptr && uiGameWin->IsShowing()) {
        uiGameWin->OnConfrimBtn();
        return true;
    }
    return bottom != nullptr && bottom->OnEscapeKeyDown();
}

void UIControl::FlashNewGame(bool flash) {
    // The highlight belongs to the menu bar, whichever copy shows it.
    for (UIBottom* bar : uiBottom) {
        if (bar != nullptr) {
            bar->ShowFlashing(flash);
        }
    }
}

// Hidden copies are updated as well, so the badge is already right when a turn brings the other
// bar up.
void UIControl::ShowDailyBadge(bool show) {
    for (UIBottom* bar : uiBottom) {
        if (bar != nullptr) {
            bar->ShowDailyTips(show);
        }
    }
}

bool UIControl::OpenDailyNotice() {
    return bottom != nullptr && bottom->ShowDailyNoticeDailog();
}

void UIControl::ShowWin() {
    if (uiGameWin == nullptr) {
        return;
    }
    // The win is stored before anything is shown: a close or a crash during the celebration loses nothing.
    uiGameWin->RecordWin();
    // The same two steps serve both paths: the celebration receives them as its callback, or they
    // run at once when there is none. The win screen is shown before SetData fills it.
    auto showScreen = [this] {
        uiGameWin->Show(true);
        uiGameWin->SetData();
    };
    if (control != nullptr && control->celebration != nullptr) {
        control->celebration->Play(showScreen);
    } else {
        showScreen();
    }
}

void UIControl::ShowMessage(const std::string& text) {
    if (uiMessageBox != nullptr) {
        uiMessageBox->Show(true, text, {});
    }
}

bool UIControl::Ask(const std::string& text, Callback<bool> cb, bool noYes) {
    // noYes picks between two separate boxes. False means that box is absent: the question was not
    // put and cb will not be called.
    UIMessageBoxNY* box = noYes ? uiMessageBoxNY : uiMessageBoxYN;
    if (box == nullptr) {
        return false;
    }
    box->Show(true, text, std::move(cb));
    return true;
}

void UIControl::AskInvite(Callback<bool> cb) {
    if (uiTipInvite != nullptr) {
        uiTipInvite->ShowNY(true, std::move(cb));
    }
}

bool UIControl::ShowRatePrompt(RatePrompt kind) {
    if (uiRateBox == nullptr) {
        return false;
    }
    // The unlock prompt appears whatever rateNotice says, since the player asked for it by tapping
    // a locked item. The one after a win stays away once the notice is off, and false tells the
    // caller that nothing opened.
    if (kind == RatePrompt::unlock) {
        uiRateBox->Show(true, {});
        uiRateBox->SetType(UIRateBox::RateType::unlock);
        return true;
    }
    const GameSetting& settings = GameSetting::Instance();
    if (settings.rateNotice == UIRateBox::RATE_NOTICE_OFF) {
        return false;
    }
    uiRateBox->Show(true, {});
    uiRateBox->SetType(UIRateBox::RateType::game_win);
    return true;
}

bool UIControl::Celebrating() const {
    return control != nullptr && control->celebration != nullptr && control->celebration->Playing();
}

bool UIControl::CoversTable() const {
    // The casts give the list one element type. ActiveInHierarchy also takes the parents into
    // account, so a box under an inactive parent does not cover the table.
    for (const UIMessageBox* box : {uiMessageBox, static_cast<UIMessageBox*>(uiMessageBoxNY),
                                    static_cast<UIMessageBox*>(uiMessageBoxYN)}) {
        if (box != nullptr && box->Object()->ActiveInHierarchy()) {
            return true;
        }
    }
    if (Celebrating()) {
        return true;
    }
    // The prompts cover the table too, so the keys go to their buttons.
    if ((uiRateBox != nullptr && uiRateBox->IsShowing()) || (uiRateTipBox != nullptr && uiRateTipBox->IsShowing()) ||
        (uiTipInvite != nullptr && uiTipInvite->IsShowing())) {
        return true;
    }
    return (uiGameWin != nullptr && uiGameWin->IsShowing()) || (bottom != nullptr && bottom->DialogOpen());
}

bool UIControl::TakeBackKey() {
    // Message boxes come first, then the prompts, and OnEscapeKeyDown handles the celebration, the
    // win screen and the bar. Each press stops at the first taker, and false means nobody used the
    // key.
    for (UIMessageBox* box : {uiMessageBox, static_cast<UIMessageBox*>(uiMessageBoxNY),
                              static_cast<UIMessageBox*>(uiMessageBoxYN)}) {
        if (box != nullptr && box->Object()->ActiveInHierarchy()) {
            // Back answers a question as its cancel button would.
            box->OnCancelBtn();
            return true;
        }
    }
    // An open prompt takes Back as its "later".
    if (uiRateBox != nullptr && uiRateBox->IsShowing()) {
        uiRateBox->OnCloseBtn();
        return true;
    }
    if (uiRateTipBox != nullptr && uiRateTipBox->IsShowing()) {
        uiRateTipBox->OnLaterBtn();
        return true;
    }
    if (uiTipInvite != nullptr && uiTipInvite->IsShowing()) {
        uiTipInvite->OnLaterBtn();
        return true;
    }
    return OnEscapeKeyDown();
}
