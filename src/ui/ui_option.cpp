/*
 * Connects the options screen to the stored settings. Awake wires the widgets, OnShow copies the
 * settings into them, and each change handler compares its toggle with the stored value, saves a
 * difference and, where the table is affected, tells its controller. The choosers for backdrop,
 * card back, card front and language open on top and repaint their preview here through a callback
 * when they close. Messages about a finished rating or invitation refresh an open chooser, and
 * MoveTo carries the screen with its open choosers over to another instance.
 */
#include "ui/ui_option.h"

#include "bridges/talking_game_stats.h"
#include "core/message_define.h"
#include "core/utils.h"
#include "flow/options_host.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/child_layout.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_texture.h"
#include "settings/data_backdrop.h"
#include "settings/data_invite.h"
#include "settings/game_setting.h"
#include "ui/ui_backdrop.h"
#include "ui/ui_card_back.h"
#include "ui/ui_card_front.h"
#include "ui/ui_control.h"
#include "ui/ui_select_language.h"
#include "ui/ui_statistics.h"
#include "ui/ui_tip_invite.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {
// Built-in backdrops are textures under this folder, by name.
constexpr const char* kBackdropFolder = "Textures/UI/BG/";

// A missing toggle reads as off.
int ToggleValue(const platform::Toggle* toggle) {
    return toggle != nullptr && toggle->Value() ? 1 : 0;
}

void SetToggle(platform::Toggle* toggle, bool on) {
    if (toggle != nullptr) {
        toggle->Set(on);
    }
}

// Makes a tap on object run handler, in place of any other tap handler it had (a button's click list, or
// the object's own tap handler).
void OnTap(platform::SceneObject* object, std::function<void()> handler) {
    if (object == nullptr) {
        return;
    }
    // The button's list is assigned, not appended to, so a tap runs this handler alone. Objects
    // without a button get a listener instead.
    if (auto* button = object->GetComponent<platform::Button>()) {
        button->onClick = {std::move(handler)};
        return;
    }
    platform::EventListener::Get(object)->onClick = std::move(handler);
}
} // namespace

void UIOption::Awake() {
    // The handlers below are added to the toggles' lists, so a second run would make each change
    // act twice.
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiConfirm != nullptr) {
        uiConfirm->AddOnClick([this] { OnClose(); });
    }
    if (uiSound != nullptr) {
        uiSound->AddOnChange([this](bool) { OnSoundChange(); });
    }
    if (uiDraw3 != nullptr) {
        uiDraw3->AddOnChange([this](bool) { OnDraw3Change(); });
    }
    if (uiHint != nullptr) {
        uiHint->AddOnChange([this](bool) { OnHintChange(); });
    }
    if (uiLeftHand != nullptr) {
        uiLeftHand->AddOnChange([this](bool) { OnLeftHandChange(); });
    }
    if (uiWinnable != nullptr) {
        uiWinnable->AddOnChange([this](bool) { OnWinnableChange(); });
    }
    if (uiWinSignal != nullptr) {
        uiWinSignal->AddOnChange([this](bool) { OnWinSignalChange(); });
    }
    for (int i = 0; i < static_cast<int>(uiOrientation.size()); ++i) {
        if (uiOrientation[static_cast<size_t>(i)] != nullptr) {
            uiOrientation[static_cast<size_t>(i)]->AddOnChange([this, i](bool on) {
                // Only the toggle that was turned on acts; the one turned off in its favour is
                // ignored, so one choice means one orientation change.
                if (on) {
                    OnOrientationChange(i);
                }
            });
        }
    }
    OnTap(uiBackdropBtn, [this] { OnBackdropBtn(); });
    OnTap(uiCardBackBtn, [this] { OnCardBackBtn(); });
    OnTap(uiCardFrontBtn, [this] { OnCardFrontBtn(); });
    OnTap(uiLanguageBtn, [this] { OnLanguageBtn(); });
    OnTap(uiContactUsBtn, [this] { OnContactUsBtn(); });
    OnTap(uiInviteBtn, [this] { OnInviteBtn(); });
    OnTap(uiQuitBtn, [this] { OnQuitBtn(); });
}

void UIOption::Start() {
    // Heard from the first opening on, after the controller (which unlocks the items) has subscribed, so
    // that an open chooser refreshes with the lock already gone.
    auto& hub = platform::Engine::Current().Messenger();
    listenerIds_.push_back(
        hub.AddListener<>(MessageDefine::ShowFinishRateMessage, [this] { OnShowFinishRateMessage(); }));
    listenerIds_.push_back(
        hub.AddListener<>(MessageDefine::ShowFinishInviteMessage, [this] { OnShowFinishInviteMessage(); }));
    if (uiGrid != nullptr) {
        uiGrid->Reposition();
    }
    if (uiScrollview != nullptr) {
        uiScrollview->ResetPosition();
    }
}

void UIOption::OnDestroy() {
    // The engine may already be gone when the scene is torn down at exit, and Current must not be
    // asked for it then. Otherwise the listeners have to go, because they capture this screen.
    if (!platform::Engine::Exists()) {
        return;
    }
    for (const std::uint64_t id : listenerIds_) {
        platform::Engine::Current().Messenger().RemoveListener(id);
    }
    listenerIds_.clear();
}

void UIOption::OnShow() {
    if (ani != nullptr) {
        ani->Play(UIStatistics::kOpenClip);
    }
    const GameSetting& settings = GameSetting::Instance();
    {
        // While this is set, OnDraw3Change shows no message, since the change does not come from
        // the player. The handlers also find their toggle equal to the stored value and so save
        // nothing.
        settingToggles_ = true;
        SetToggle(uiHint, settings.hint == 1);
        SetToggle(uiSound, settings.sound == 1);
        SetToggle(uiDraw3, settings.cardMode == 3);
        SetToggle(uiLeftHand, settings.leftHanded == 1);
        SetToggle(uiWinnable, settings.winnableOnly == 1);
        SetToggle(uiWinSignal, settings.winSignal == 1);
        settingToggles_ = false;
    }
    SetCardBack();
    SetCardFront();
    SetBackdrop();
    SetLanguage();
    StartTask(DoSetOrientation());
}

// The orientation toggles are set one frame after the screen opens. The setting is compared after
// the wait, so a change made during that frame is respected, and OnOrientationChange ignores the
// toggle that matches it.
platform::FrameTask UIOption::DoSetOrientation() {
    co_await platform::NextFrame();
    const GameSetting& settings = GameSetting::Instance();
    for (int i = 0; i < static_cast<int>(uiOrientation.size()); ++i) {
        SetToggle(uiOrientation[static_cast<size_t>(i)], i == settings.orientation);
    }
}

void UIOption::OnSoundChange() {
    GameSetting& settings = GameSetting::Instance();
    const int value = ToggleValue(uiSound);
    if (value != settings.sound) {
        settings.sound = value;
        settings.Save();
    }
}

void UIOption::OnDraw3Change() {
    GameSetting& settings = GameSetting::Instance();
    // The switch stands for the number of cards drawn: on is 3, off is 1.
    const int mode = ToggleValue(uiDraw3) == 1 ? 3 : 1;
    if (mode == settings.cardMode) {
        return;
    }
    settings.cardMode = mode;
    settings.Save();
    // The game under way keeps the mode it was dealt with, so that its moves and its statistics stay of
    // one mode; the player is told when the change waits for the next deal.
    if (!settingToggles_ && host != nullptr && host->GameInProgress()) {
        host->ShowMessageBox(Utils::GetLocalizationValue(DRAW_MODE_NEXT_GAME));
    }
}

void UIOption::OnHintChange() {
    GameSetting& settings = GameSetting::Instance();
    const int value = ToggleValue(uiHint);
    if (value != settings.hint) {
        settings.hint = value;
        settings.Save();
    }
}

void UIOption::OnWinnableChange() {
    StoreSwitch(uiWinnable, GameSetting::Instance().winnableOnly);
}

void UIOption::OnWinSignalChange() {
    StoreSwitch(uiWinSignal, GameSetting::Instance().winSignal);
}

// The setting must be a field of the GameSetting instance, passed by reference: it is written
// here, and Save then stores the whole instance. An unchanged value causes no save.
void UIOption::StoreSwitch(const platform::Toggle* toggle, int& setting) {
    const int value = ToggleValue(toggle);
    if (value != setting) {
        setting = value;
        GameSetting::Instance().Save();
    }
}

void UIOption::OnLeftHandChange() {
    GameSetting& settings = GameSetting::Instance();
    const int value = ToggleValue(uiLeftHand);
    if (value == settings.leftHanded) {
        return;
    }
    // Stored before the controller is called, because ChangeHandedLayout is given no value of its
    // own.
    settings.leftHanded = value;
    settings.Save();
    if (uiControl != nullptr) {
        uiControl->ChangeHandedLayout();
    }
}

void UIOption::OnOrientationChange(int orientation) {
    GameSetting& settings = GameSetting::Instance();
    // Without this check, filling in the toggles on opening could lay the table out again for the
    // orientation it already has.
    if (orientation == settings.orientation) {
        return;
    }
    settings.SetOrientation(orientation);
    if (uiControl != nullptr) {
        uiControl->ChangeOrientation(orientation);
    }
}

void UIOption::MoveTo(UIOption& other) {
    if (&other == this) {
        return;
    }
    // Read before the base class moves the dialog, so it tells whether the player had this screen
    // open. A hidden screen has no open choosers to carry over.
    const bool showing = Object()->ActiveSelf();
    UIDialog::MoveTo(other);
    if (!showing) {
        return;
    }
    // Each chooser's close callback refreshes the preview of the screen it now belongs to.
    const std::pair<UIDialog*, UIDialog*> choosers[] = {{uiBackdrop, other.uiBackdrop},
                                                        {uiCardBack, other.uiCardBack},
                                                        {uiCardFront, other.uiCardFront},
                                                        {uiLanguage, other.uiLanguage}};
    for (const auto& [from, to] : choosers) {
        if (from != nullptr && to != nullptr && from->Object()->ActiveSelf()) {
            from->MoveTo(*to);
            UIOption* target = &other;
            // Set after the move so that it replaces the callback given on opening, which
            // refreshes the previews of the old screen. One callback serves all four choosers, so
            // it repaints every preview. It holds a plain pointer, so the other screen must
            // outlive it.
            to->closeCallback = [target] {
                target->SetBackdrop();
                target->SetCardBack();
                target->SetCardFront();
                target->SetLanguage();
            };
        }
    }
}

// The preview is repainted when the chooser closes, not on each pick; the other three choosers
// work the same way.
void UIOption::OnBackdropBtn() {
    if (uiBackdrop != nullptr) {
        uiBackdrop->Show(true, [this] { SetBackdrop(); });
    }
}

void UIOption::OnCardBackBtn() {
    if (uiCardBack != nullptr) {
        uiCardBack->Show(true, [this] { SetCardBack(); });
    }
}

void UIOption::OnCardFrontBtn() {
    if (uiCardFront != nullptr) {
        uiCardFront->Show(true, [this] { SetCardFront(); });
    }
}

void UIOption::OnLanguageBtn() {
    if (uiLanguage != nullptr) {
        uiLanguage->Show(true, [this] { SetLanguage(); });
    }
}

std::string UIOption::ContactUrl(const std::string& address, const std::string& version,
                                 const std::string& model, const std::string& system) {
    // The subject contains spaces, commas and brackets and free text from the device, so it is
    // escaped before it joins the link. The address goes in as given, and the body is left empty
    // for the player.
    const std::string subject = "Solitaire feedback (" + version + ", " + model + ", " + system + ")";
    return "mailto:" + address + "?subject=" + OrvaneSDKUtil::MyEscapeURL(subject) + "&body=";
}

void UIOption::OnContactUsBtn() {
    platform::SystemShell& shell = platform::Engine::Current().Shell();
    shell.OpenUrl(
        ContactUrl(OrvaneSDKUtil::SupportAddress(), kVersion, shell.DeviceModel(), shell.OperatingSystem()));
}

void UIOption::OnInviteBtn() {
    // Counted before the host is checked, so each tap is recorded whatever follows.
    TalkingGameStats::Instance().InviteOptionMenu();
    if (host == nullptr) {
        return;
    }
    const DataInvite& invite = DataInvite::Instance();
    if (!invite.NeedShowInviteLock()) {
        host->SendInvitation();
        return;
    }
    // A completed invitation is broadcast, not handled here, so that the controller unlocks the
    // items first and this screen's own listener then refreshes an open chooser. The callback
    // captures nothing and does not depend on this screen still existing.
    host->ShowInviteAdBox([](bool invited) {
        if (invited) {
            platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowFinishInviteMessage);
        }
    });
}

void UIOption::OnQuitBtn() {
    if (host != nullptr) {
        host->PromptQuitGame();
    }
}

// Only the card back and backdrop choosers are refreshed here. A closed screen or chooser is
// skipped.
void UIOption::RefreshChoosers() {
    if (!IsShowing()) {
        return;
    }
    if (uiCardBack != nullptr && uiCardBack->IsShowing()) {
        uiCardBack->RefreshCardBack();
    }
    if (uiBackdrop != nullptr && uiBackdrop->IsShowing()) {
        uiBackdrop->RefreshBackdrop();
    }
}

void UIOption::OnShowFinishRateMessage() {
    RefreshChoosers();
}

void UIOption::OnShowFinishInviteMessage() {
    RefreshChoosers();
}

void UIOption::OnEscapeKeyDown() {
    // The first open dialog in this order takes the key and the search stops, so one press closes
    // one layer at most. The options screen itself closes only when none of them is showing.
    for (UIDialog* dialog :
         std::initializer_list<UIDialog*>{uiBackdrop, uiCardBack, uiCardFront, uiTipInvite, uiLanguage}) {
        if (dialog != nullptr && dialog->IsShowing()) {
            dialog->OnEscapeKeyDown();
            return;
        }
    }
    OnClose();
}

void UIOption::SetCardBack() {
    if (uiCardBackSprite != nullptr) {
        uiCardBackSprite->SetSpriteName(GameSetting::Instance().cardback);
    }
}

void UIOption::SetCardFront() {
    const GameSetting& settings = GameSetting::Instance();
    if (uiCardFrontSprite == nullptr) {
        return;
    }
    char name[32];
    // Styles are stored from 0 but the sprites are numbered from 01: style 0 gives Card-Style-01
    // and style 11 gives Card-Style-12.
    std::snprintf(name, sizeof name, "Card-Style-%02d", settings.style + 1);
    uiCardFrontSprite->SetSpriteName(name);
}

void UIOption::SetBackdrop() {
    const GameSetting& settings = GameSetting::Instance();
    if (uiBackdropTexture == nullptr) {
        return;
    }
    const DataBackdrop& backdrops = DataBackdrop::Instance();
    // The setting holds either the name of a built-in texture or the full path of a picture file.
    // A file is loaded over several frames, and the old preview stays until it is ready.
    if (backdrops.IsInResource(settings.backdrop)) {
        uiBackdropTexture->SetMainTexture(
            platform::Engine::Current().GetResources().LoadTexture(kBackdropFolder + settings.backdrop));
        return;
    }
    StartTask(SetBackdropInDataPath(settings.backdrop));
}

// The path is taken by value because the task outlives the call: a reference into the settings
// would change if another backdrop were chosen during the wait.
platform::FrameTask UIOption::SetBackdropInDataPath(std::string fullPathName) {
    auto request = platform::Engine::Current().Fetch().Get("file:///" + fullPathName,
                                                           platform::WebRequest::Decode::texture);
    while (!request->IsDone()) {
        co_await platform::NextFrame();
    }
    // A failed or undecodable file leaves the preview as it was.
    if (request->Error().empty() && request->GetTexture() && uiBackdropTexture != nullptr) {
        uiBackdropTexture->SetMainTexture(request->GetTexture());
    }
}

void UIOption::SetLanguage() {
    if (uiLanguageSprite != nullptr) {
        // Taken from the localization in use, not from GameSetting, with the same sprite prefix as
        // the rows of the language chooser.
        uiLanguageSprite->SetSpriteName("Flag_" + platform::Engine::Current().GetLocalization().Language());
    }
}
