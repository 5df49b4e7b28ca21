#pragma once

#include "bridges/orvane_sdk_util.h"
#include "core/ui_constant_string.h"
#include "ui/ui_dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Button;
class ChildLayout;
class SceneObject;
class ScrollView;
class Sprite;
class Toggle;
class UiTexture;
} // namespace platform
class OptionsHost;
class UIBackdrop;
class UICardBack;
class UICardFront;
class UIControl;
class UISelectLanguage;
class UITipInvite;

// The options screen: switches for sound, draw three, automatic hints, left-handed play, winnable deals
// only and the win signal, the three orientation choices, previews of the backdrop, card back, face and
// language that open their choosers, and support mail, invite and quit. Every switch takes effect and is
// saved the moment it changes.
class UIOption : public UIDialog {
public:
    // The support mailbox when the preferences name none (key kSupportMailKey).
    static constexpr const char* kDefaultSupportMail = OrvaneSDKUtil::kDefaultSupportMail;
    static constexpr const char* kSupportMailKey = OrvaneSDKUtil::kSupportMailKey;
    // The version the support mail names.
    static constexpr const char* kVersion = UIConstantString::version;
    // Told when draw three changes while a game is under way.
    static constexpr const char* DRAW_MODE_NEXT_GAME = "The new draw mode starts with the next game.";

    // Closes the screen.
    platform::Button* uiConfirm = nullptr;
    // Portrait, landscape and automatic; exactly one is on.
    std::array<platform::Toggle*, 3> uiOrientation{};
    platform::Toggle* uiSound = nullptr;
    platform::Toggle* uiDraw3 = nullptr;
    platform::Toggle* uiHint = nullptr;
    platform::Toggle* uiLeftHand = nullptr;
    // New games only from the proven tables; takes effect at the next deal.
    platform::Toggle* uiWinnable = nullptr;
    // Shows whether the game on the table can still be won.
    platform::Toggle* uiWinSignal = nullptr;
    // The rows that open the choosers, and the three buttons at the foot.
    platform::SceneObject* uiBackdropBtn = nullptr;
    platform::SceneObject* uiCardBackBtn = nullptr;
    platform::SceneObject* uiCardFrontBtn = nullptr;
    platform::SceneObject* uiLanguageBtn = nullptr;
    platform::SceneObject* uiContactUsBtn = nullptr;
    platform::SceneObject* uiInviteBtn = nullptr;
    platform::SceneObject* uiQuitBtn = nullptr;
    // The choosers and the invitation prompt of this layout.
    UIBackdrop* uiBackdrop = nullptr;
    UICardBack* uiCardBack = nullptr;
    UICardFront* uiCardFront = nullptr;
    UISelectLanguage* uiLanguage = nullptr;
    UITipInvite* uiTipInvite = nullptr;
    // The previews.
    platform::Sprite* uiCardBackSprite = nullptr;
    platform::Sprite* uiCardFrontSprite = nullptr;
    platform::Sprite* uiLanguageSprite = nullptr;
    platform::UiTexture* uiBackdropTexture = nullptr;
    // Scrolls and lays out the rows.
    platform::ScrollView* uiScrollview = nullptr;
    platform::ChildLayout* uiGrid = nullptr;
    // The table the choices apply to, and the layout switcher; set when the scene is built.
    OptionsHost* host = nullptr;
    UIControl* uiControl = nullptr;

    void OnEscapeKeyDown() override;
    // The layout changed: this screen and its open chooser move to the other layout's copies, open and
    // answering as before.
    void MoveTo(UIOption& other);

    // The switch handlers; each runs when its toggle changes, also when OnShow sets it.
    void OnSoundChange();
    void OnDraw3Change();
    void OnHintChange();
    void OnLeftHandChange();
    void OnWinnableChange();
    void OnWinSignalChange();
    void OnOrientationChange(int orientation);
    // The buttons.
    void OnBackdropBtn();
    void OnCardBackBtn();
    void OnCardFrontBtn();
    void OnLanguageBtn();
    void OnContactUsBtn();
    void OnInviteBtn();
    void OnQuitBtn();
    // A rating or an invitation finished: an open card-back or backdrop chooser drops its locks at once.
    void OnShowFinishRateMessage();
    void OnShowFinishInviteMessage();

    // The previews, each read again from the settings.
    void SetCardBack();
    void SetCardFront();
    void SetBackdrop();
    void SetLanguage();

    // The support mail link: subject "Solitaire feedback (version, model, system)", escaped by
    // `OrvaneSDKUtil::MyEscapeURL` (spaces as "%20").
    static std::string ContactUrl(const std::string& address, const std::string& version,
                                  const std::string& model, const std::string& system);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnShow() override;

private:
    platform::FrameTask SetBackdropInDataPath(std::string fullPathName);
    platform::FrameTask DoSetOrientation();
    // Stores a switch's state in its setting and saves, when it differs.
    static void StoreSwitch(const platform::Toggle* toggle, int& setting);
    void RefreshChoosers();

    bool wired_ = false;
    // OnShow sets the switches; their handlers then only store what differs, and tell nothing.
    bool settingToggles_ = false;
    std::vector<std::uint64_t> listenerIds_;
};
