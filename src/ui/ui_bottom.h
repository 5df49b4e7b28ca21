#pragma once

#include "platform/scene/vec3.h"
#include "platform/time/wall_clock.h"
#include "ui/ui_base.h"

#include <cstdint>
#include <vector>

namespace platform {
class Button;
class SceneObject;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenRotation;
} // namespace platform
class DailyCalendarScreen;
class DailyNoticeScreen;
class SevenDayScreen;
class UIDialog;
class UIGameTipBox;
class UIOption;
class UIStatistics;

class GameControl;

// The menu bar along the table: options, daily challenge, game menu, hint and undo, a handle that slides the
// bar away and back, and the badges that point the player to new content.
class UIBottom : public UIBase {
public:
    // The controller of the table; filled when the scene is built.
    GameControl* control = nullptr;
    // Opens the options screen.
    platform::Button* uiOptionBtn = nullptr;
    // Opens the daily-challenge calendar.
    platform::Button* uiRankBtn = nullptr;
    // Opens and closes the game menu box.
    platform::Button* uiGameBtn = nullptr;
    // Asks for a hint.
    platform::Button* uiHintBtn = nullptr;
    // Takes back the last move.
    platform::Button* uiUndoBtn = nullptr;
    // The handle that collapses and expands the bar, and the tween turning its arrow.
    platform::SceneObject* uiUpDownBtn = nullptr;
    platform::TweenRotation* uiUpDownAni = nullptr;
    // The bar's background (a tap on it also collapses or expands), its slide and the handle's slide.
    platform::SceneObject* uiBackGroundGo = nullptr;
    platform::TweenPosition* uiTween = nullptr;
    platform::TweenPosition* uiTweenUpdownBtn = nullptr;
    // True while the bar is expanded.
    bool menuShowing = true;
    // The badges on the options and daily buttons.
    platform::SceneObject* uiOptionTipGo = nullptr;
    platform::SceneObject* uiDailyTipGo = nullptr;
    // The highlight the bar starts with.
    platform::TweenAlpha* uiTweenFlashing = nullptr;
    // The game menu box this bar opens.
    UIGameTipBox* uiGameTipBox = nullptr;
    // The options screen.
    UIOption* uiOption = nullptr;
    // The statistics screen.
    UIStatistics* uiStatistics = nullptr;
    // The daily challenge's calendar, its start-up notice, the seven-day screen and the rankings.
    DailyCalendarScreen* uiDaily = nullptr;
    DailyNoticeScreen* uiDailyNotice = nullptr;
    SevenDayScreen* ui7Day = nullptr;
    UIDialog* uiDaily2 = nullptr;
    // The cross-promotion button and its picture.
    platform::SceneObject* uiDevAdGo = nullptr;
    platform::Sprite* uiDevAdSprite = nullptr;
    // Button slots (local positions in the bar) of the two sides, at least three each.
    std::vector<platform::Vec3> leftContainer;
    std::vector<platform::Vec3> rightContainer;

    // Whether the daily badge was last asked to show (kept for the controller's checks).
    bool dailyTips = false;

    // Clears the options badge and opens the options screen.
    void OnOptionBtnClick();
    // Opens the daily-challenge calendar.
    void OnRankBtnClick();
    // Opens a closed game menu box and closes an open one; nothing while the game plays itself out.
    void OnGameBtnClick();
    // Asks the controller for a hint.
    void OnHintBtnClick();
    // Asks the controller to take back the last move.
    void OnUndoBtnClick();
    // The game menu box's statistics button: opens the statistics screen.
    void OnStatisticsClick();
    // Opens a dialog of the menu bar (not while the game finishes itself), with the banner shown over it on
    // screens that are not the table's.
    void ShowDialog(UIDialog* dialog);
    // The game menu box's seven-day button: opens the seven-day screen.
    void On7DayClick();
    // Collapses an expanded bar and expands a collapsed one.
    void ShowMenu(platform::SceneObject* go);
    // The cross-promotion button's tap.
    void OnDevAdBtn(platform::SceneObject* go);
    // Opens the daily-challenge notice, whose "play" opens the calendar as the daily button does; the
    // controller calls it when the notice is due. False when this bar has no notice to show.
    bool ShowDailyNoticeDailog();
    // The game menu box's score button: opens the daily rankings.
    void OnScoreClick();
    // A daily win's award, relayed to the daily screens only while this bar is the one showing.
    void ShowUIDailyWinCrownAni(platform::DateTime dt, bool topScore);
    void ShowUIDailyWinMedalAni(int days);
    void Show7DayWinCrownAni(int dailyStatus);
    // Whether the bar is slid away.
    bool IsCollapse() const { return !menuShowing; }
    // Slides the bar away (true) or back (false).
    void CollapseMenu(bool collapse);
    // Puts the buttons on their slots, the two sides exchanged for a left-handed player.
    void SetLayout();
    // Shows or hides the cross-promotion button.
    void ShowDevAdButton();
    // Shows or hides the options badge.
    void ShowOptionTips(bool show);
    // Shows or hides the daily badge.
    void ShowDailyTips(bool show);
    // Starts or stops the highlight on the bar.
    void ShowFlashing(bool show);
    // The Back key reached the bar: closes the open game menu box; false when nothing took the key.
    bool OnEscapeKeyDown();
    // Whether one of the bar's dialogs is open.
    bool DialogOpen() const;
    // A rating or an invitation finished: the options badge points to the new items.
    void OnShowFinishRateMessage();
    void OnShowFinishInviteMessage();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnShow() override;

private:
    bool wired_ = false;
    std::vector<std::uint64_t> listenerIds_;
};
