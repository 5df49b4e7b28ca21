#pragma once

#include "platform/tasks/frame_task.h"
#include "platform/time/wall_clock.h"
#include "ui/daily_calendar_screen.h"

#include <vector>

namespace platform {
class Animation;
class Button;
class Label;
class ProgressBar;
class SceneObject;
class Toggle;
} // namespace platform
class GameRequests;
class UIDailyInfo;
class UIDaily30GetCrown;
class UIDaily30GetMedal;
class UIDate;

// The daily challenge's calendar: the current or the previous month, a crown on every solved day and the
// platinum crown on the month's best, the progress bar with its three medals, the selected day's state and
// its play or replay button, the reminder switch, help and leaderboards. It also plays the crown and medal
// a daily win earned.
class UIDaily : public DailyCalendarScreen {
public:
    // The opening clip (it also undoes the closing clip's pose).
    static constexpr const char* kOpenClip = "AM_BoxOpen";
    // The clip played on the top medal when a medal is won.
    static constexpr const char* kMedalClip = "AM_DailyMedalTop";

    platform::SceneObject* dateObjParent = nullptr;
    // The 42 cells, row by row, Sunday first.
    std::vector<UIDate*> dateList;
    platform::Label* uiTitle = nullptr;
    platform::Label* uiDayTitle = nullptr;
    platform::Label* uiDayState = nullptr;
    platform::Label* uiMonthWinTimes = nullptr;
    platform::Label* uiAllWinTimes = nullptr;
    platform::Button* uiPageButtonNext = nullptr;
    platform::Button* uiPageButtonPrv = nullptr;
    platform::Button* uiPlayButton = nullptr;
    platform::Button* uiCloseButton = nullptr;
    platform::Button* uiLeaderButton = nullptr;
    platform::Button* uiReplayButton = nullptr;
    platform::Button* uiInfoButton = nullptr;
    UIDaily30GetCrown* uiGetCrown = nullptr;
    UIDaily30GetMedal* uiGetMedal = nullptr;
    platform::Toggle* uiCheckToggle = nullptr;
    UIDailyInfo* uiDailyInfo = nullptr;
    platform::ProgressBar* uiProgress = nullptr;
    platform::Label* uiTotalDays = nullptr;
    // Medal marks on the bar and the one medal at the top: 10 days, 20 days, every day.
    std::vector<platform::SceneObject*> uiMedalBarIcon;
    std::vector<platform::SceneObject*> uiMedalTopIcon;
    // The selected day's state icon: unsolved, crown, platinum crown.
    std::vector<platform::SceneObject*> uiDayStateIcon;
    platform::Animation* aniMedalIcon = nullptr;
    std::vector<platform::SceneObject*> uiMedalTipBox;
    std::vector<platform::SceneObject*> uiMedalTipBoxParent;
    std::vector<platform::Label*> uiMedalTipBoxStatus;
    std::vector<platform::Label*> uiMedalTipBoxProgress;
    UIDate* selectedDate = nullptr;
    // The controller's calls the calendar makes; set when the scene is built.
    GameRequests* game = nullptr;

    // Shows the current month.
    void OnNextBtn();
    // Shows the month before the current one.
    void OnPrvBtn();
    // Fills the calendar for a month.
    void ShowMonthData(int year, int month);
    // A day cell was tapped.
    void OnDateClick(platform::SceneObject* go);
    // Fills the selected day's title, state and buttons (the state on the next frame).
    platform::FrameTask SetSelectedData(int year, int month, int day);
    void OnMedal0TipClick();
    void OnMedal1TipClick();
    void OnMedal2TipClick();
    platform::FrameTask DoSetMedalTipInfo(int index, int complete, int total);
    void HideMedalTips();
    void OnSpaceClick(platform::SceneObject* go);
    void OnInfoBtn();
    void OnNotifyChange();
    void OnLeaderBoardBtn();
    void OnCloseBtn() { OnClose(); }
    // Play and replay: closes the calendar, then shows the table and deals the selected day.
    void OnPlayBtn();
    // Closes the help first when it is open.
    void OnEscapeKeyDown() override;

    void ShowUIDailyWinCrownAni(const platform::DateTime& dt, bool topScore, Callback<> callback) override;
    void ShowUIDailyWinMedalAni(int days, Callback<> callback) override;
    UIDialog* HelpDialog() override;
    platform::FrameTask DoShowUIDailyWinCrownAni(platform::DateTime dt, bool topScore);
    platform::FrameTask DoShowUIDailyWinMedalAni(int days);

    // The daily challenge's today.
    static platform::DateTime Now();
    // The localised full name of a month (1 to 12).
    static std::string MonthName(int month);

protected:
    void Awake() override;
    void OnShow() override;
    // The other layout's calendar: its page buttons and the day the player selected.
    void TakeStateFrom(const UIDialog& other) override;

private:
    UIDate* FindCell(const platform::DateTime& dt) const;
    void OnMedalTipClick(int index);
    bool wired_ = false;
    // Play was pressed while this showing closes: a second press must not deal twice.
    bool playRequested_ = false;
};
