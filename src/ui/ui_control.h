#pragma once

#include "flow/game_screens.h"
#include "platform/display/screen_orientation.h"
#include "platform/scene/component.h"

#include <optional>
#include <vector>

namespace platform {
class LayoutPoses;
class SceneObject;
class UiRoot;
} // namespace platform
class DailyCalendarScreen;
class DailyNoticeScreen;
class DeviceEvent;
class GameControl;
class UIBottom;
class SevenDayScreen;
class UIDialog;
class UIGameTipBox;
class UIGameWin;
class UIOption;
class UIMessageBox;
class UIMessageBoxNY;
class UIRateBox;
class UIRateTipBox;
class UIStatistics;
class UITipInvite;

// The layout switcher and the screens over the table. The layout is portrait or landscape, from the setting
// or (set to automatic) from how the device is held, which on the desktop is the window's shape. Every
// screen of the menu bar exists once per layout (index 0 portrait, 1 landscape); a switch shows the other
// layout's copies, with the dialogs that were open still open in the same state, scales the interface to
// the other design size and has the controller place the piles. A switch asked for while the table plays
// by itself (dealing, finishing, a hint ghost) is taken as soon as that is done. It also opens the win
// screen and the message boxes for the controller.
class UIControl : public platform::Component, public GameScreens {
public:
    // The live switcher, set when it is created.
    static UIControl* uiControl;

    // The controller of the table; filled when the scene is built.
    GameControl* control = nullptr;
    // Scales the interface from the design size of the layout in force to the window.
    platform::UiRoot* uiRoot = nullptr;
    // The menu bar, the game menu box and the statistics screen of each layout.
    std::vector<UIBottom*> uiBottom;
    std::vector<UIGameTipBox*> uiGameTipBox;
    std::vector<UIStatistics*> uiStatistics;
    // The daily calendar, the daily notice, the seven-day screen and the rankings of each layout.
    std::vector<DailyCalendarScreen*> uiDaily;
    std::vector<DailyNoticeScreen*> uiDailyNotice;
    std::vector<SevenDayScreen*> ui7Day;
    std::vector<UIDialog*> uiDaily2;
    // The options screen of each layout (its choosers move with it).
    std::vector<UIOption*> uiOption;
    // The top bar of each layout (the score, moves and clock).
    std::vector<platform::SceneObject*> uiTop;
    // The win screen, shared by both layouts, and the arrangements of the screens that serve both.
    UIGameWin* uiGameWin = nullptr;
    std::vector<platform::LayoutPoses*> sharedPoses;
    // The layout shown: 0 portrait, 1 landscape.
    int currentOrientation = 0;
    // The watcher.
    DeviceEvent* deviceEvent = nullptr;
    // The menu bar of the layout in force: uiBottom[currentOrientation].
    UIBottom* bottom = nullptr;
    // The message boxes and prompts the controller opens; filled when the scene is built (may be absent).
    // They fit both layouts' design sizes, so one of each serves both.
    UIMessageBox* uiMessageBox = nullptr;
    UIRateBox* uiRateBox = nullptr;
    UIRateTipBox* uiRateTipBox = nullptr;
    UIMessageBoxNY* uiMessageBoxNY = nullptr;
    UIMessageBoxNY* uiMessageBoxYN = nullptr;
    UITipInvite* uiTipInvite = nullptr;

    UIControl();
    ~UIControl() override;

    // On the controller's first frame: starts the watcher and applies the layout of the setting (set to
    // automatic: of how the device is held now).
    void Init() override;
    // The orientation setting changed: portrait and landscape set the screen and apply their layout;
    // automatic follows how the device is held.
    void ChangeOrientation(int myOrientation);
    // Applies the portrait (0) or landscape (1) layout without touching the screen orientation; other
    // values do nothing.
    void ChangeUILayout(int myOrientation);
    void ChangePortraitLayout();
    void ChangeLandscapeLayout();
    // Moves the menu bar and every open screen from the copies of layout from to those of layout to.
    void HideAndShowDialogs(int from, int to);
    // The left-handed setting changed: the piles, the menu bar's buttons and the side score panel change
    // sides.
    void ChangeHandedLayout();
    // Stops or resumes the watcher.
    void SetLockOrientation(bool lockit);
    // The watcher saw the device turn.
    void OnOrientationChange(platform::DeviceOrientation deviceOrient);
    // Whether a turn waits for the table to finish playing by itself.
    bool TurnPending() const { return pendingTurn_.has_value(); }
    // Offers the Back key to the open screen: the win screen takes it as its confirm button, then the menu
    // bar's dialogs; true when one took it.
    bool OnEscapeKeyDown();

    void FlashNewGame(bool flash) override;
    void ShowDailyBadge(bool show) override;
    bool OpenDailyNotice() override;
    void ShowWin() override;
    void ShowMessage(const std::string& text) override;
    bool Ask(const std::string& text, Callback<bool> cb, bool noYes) override;
    void AskInvite(Callback<bool> cb) override;
    bool ShowRatePrompt(RatePrompt kind) override;
    // A question over the table takes the Back key as its "no"; then the screens are offered it.
    bool TakeBackKey() override;
    bool CoversTable() const override;
    // Whether the cards are flying off the foundations before the win screen.
    bool Celebrating() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Applies the design size and the screens of a layout, then has the controller place the piles.
    void ApplyLayout(int layout);
    // The side score panel of the landscape layout sits above the foundations, on the hand's side.
    void PlaceTopBars();
    // Follows the device as it is held now, as the watcher would on a change.
    void FollowDevice(platform::DeviceOrientation deviceOrient);
    std::optional<platform::DeviceOrientation> pendingTurn_;
};
