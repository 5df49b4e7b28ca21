/*
 * Runs a two-page calendar of daily games, from building its grid of day cells to starting the
 * game of the day picked in it. Awake wires the parts once; after that OnShow and the page buttons
 * lead to ShowMonthData, which redraws the month from DataDaily and picks a day. Taps, restored
 * state and that redraw all move selectedDate, and SetSelectedData then brings the day panel in
 * line. The month on view is kept in DataDaily, not here. The win animations run as frame tasks
 * over the open calendar and end with another redraw.
 */
#include "daily/ui_daily.h"

#include "bridges/talking_game_stats.h"
#include "core/message_define.h"
#include "core/ntp_client.h"
#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "daily/scene_parts.h"
#include "daily/ui_daily30_get_crown.h"
#include "daily/ui_daily30_get_medal.h"
#include "daily/ui_daily_info.h"
#include "daily/ui_date.h"
#include "flow/game_requests.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/toggle.h"
#include "settings/game_setting.h"
#include "stats/data_daily.h"

#include <algorithm>
#include <array>
#include <string>

namespace {
// Six rows cover the widest case: a 31-day month that starts in the last column takes 6 + 31 = 37
// cells, more than the 35 of five rows.
constexpr int kRows = 6;
constexpr int kColumns = 7;
// The cell pitch in the calendar's own units.
constexpr float kCellPitchX = 80;
constexpr float kCellPitchY = 70;
constexpr const char* kRed = "[ff001e]";
constexpr const char* kGreen = "[17b146]";

using scene_parts::SetActive;

void SetText(platform::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

std::string Colored(const char* color, const char* key) {
    return std::string(color) + Utils::GetLocalizationValue(key) + "[-]";
}
} // namespace

platform::DateTime UIDaily::Now() {
    return NtpClient::Instance().now;
}

std::string UIDaily::MonthName(int month) {
    static constexpr std::array<const char*, 12> kNames = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};
    // The guard comes before the lookup because month - 1 is cast to an unsigned index, and month
    // 0 would turn into a huge one.
    if (month < 1 || month > 12) {
        return std::string();
    }
    return Utils::GetLocalizationValue(kNames[static_cast<size_t>(month - 1)]);
}

void UIDaily::Awake() {
    // A second call stops here, since AddOnChange below would otherwise register the reminder
    // handler twice.
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiCheckToggle != nullptr) {
        // The stored setting goes into the switch before the change handler is attached further
        // down, so showing it does not count as the player's choice.
        uiCheckToggle->Set(GameSetting::Instance().notify == 1, false);
    }
    auto only = [](platform::Button* button, std::function<void()> handler) {
        if (button != nullptr) {
            button->onClick.clear();
            button->AddOnClick(std::move(handler));
        }
    };
    only(uiPageButtonNext, [this] { OnNextBtn(); });
    only(uiPageButtonPrv, [this] { OnPrvBtn(); });
    only(uiPlayButton, [this] { OnPlayBtn(); });
    only(uiReplayButton, [this] { OnPlayBtn(); });
    only(uiCloseButton, [this] { OnCloseBtn(); });
    only(uiLeaderButton, [this] { OnLeaderBoardBtn(); });
    only(uiInfoButton, [this] { OnInfoBtn(); });
    if (uiCheckToggle != nullptr) {
        uiCheckToggle->AddOnChange([this](bool) { OnNotifyChange(); });
    }
    // Cells are added row by row, and ShowMonthData relies on that order. With every cell created,
    // the position in dateList is row * 7 + column: row 2, column 3 is 17 and sits at x 240, y
    // -140.
    if (dateObjParent != nullptr && dateList.empty()) {
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                UIDate* cell = UIDate::Create(dateObjParent, {kCellPitchX * static_cast<float>(c),
                                                              -kCellPitchY * static_cast<float>(r), 0});
                if (cell == nullptr) {
                    continue;
                }
                platform::SceneObject* go = cell->Object();
                platform::EventListener::Get(go)->onClick = [this, go] { OnDateClick(go); };
                dateList.push_back(cell);
            }
        }
    }
    const std::array<void (UIDaily::*)(), 3> medalTaps = {
        &UIDaily::OnMedal0TipClick, &UIDaily::OnMedal1TipClick, &UIDaily::OnMedal2TipClick};
    for (size_t i = 0; i < uiMedalTipBoxParent.size() && i < medalTaps.size(); ++i) {
        if (uiMedalTipBoxParent[i] != nullptr) {
            platform::EventListener::Get(uiMedalTipBoxParent[i])->onClick = [this, tap = medalTaps[i]] {
                (this->*tap)();
            };
        }
    }
    // Taps on the dialog's own ground (the dimmer and the body) put the medal tips away.
    for (const char* ground : {"uiBackground", "Box"}) {
        if (platform::SceneObject* go = Object()->Find(ground)) {
            platform::EventListener::Get(go)->onClick = [this, go] { OnSpaceClick(go); };
        }
    }
}

void UIDaily::OnShow() {
    // Opening again releases the play button, which OnPlayBtn had locked for the closing calendar.
    playRequested_ = false;
    if (ani != nullptr) {
        ani->Play(kOpenClip);
    }
    if (uiGetCrown != nullptr) {
        uiGetCrown->Show(false);
    }
    if (uiGetMedal != nullptr) {
        uiGetMedal->Show(false, 0);
    }
    DataDaily& daily = DataDaily::Instance();
    // Zero in either field means no month has been chosen yet, so the current one is shown.
    // Otherwise the month last shown is drawn again.
    if (daily.showingYear == 0 || daily.showingMonth == 0) {
        OnNextBtn();
    } else {
        ShowMonthData(daily.showingYear, daily.showingMonth);
    }
}

// There are just two pages, so each page button hides itself and reveals the other. The date is
// read anew on each press, so the page follows a change of month.
void UIDaily::OnNextBtn() {
    if (uiPageButtonNext != nullptr) {
        uiPageButtonNext->Object()->SetActive(false);
    }
    if (uiPageButtonPrv != nullptr) {
        uiPageButtonPrv->Object()->SetActive(true);
    }
    const platform::DateTime now = Now();
    ShowMonthData(now.year, now.month);
}

void UIDaily::OnPrvBtn() {
    if (uiPageButtonNext != nullptr) {
        uiPageButtonNext->Object()->SetActive(true);
    }
    if (uiPageButtonPrv != nullptr) {
        uiPageButtonPrv->Object()->SetActive(false);
    }
    const platform::DateTime now = Now();
    if (now.month == 1) {
        ShowMonthData(now.year - 1, 12);
    } else {
        ShowMonthData(now.year, now.month - 1);
    }
}

// Works in three stages: counts and medals, then the cells, then what needs the finished loop,
// namely the best day's crown, a fallback selection and the tip on today. Scores come from
// DataDaily on each call, so calling it again after a win brings the page up to date.
void UIDaily::ShowMonthData(int year, int month) {
    HideMedalTips();
    DataDaily& daily = DataDaily::Instance();
    if (month < 1 || month > 12) {
        return;
    }
    daily.showingYear = year;
    daily.showingMonth = month;
    SetText(uiTitle, MonthName(month));
    const int days = platform::DateTime::DaysInMonth(year, month);
    SetText(uiTotalDays, std::to_string(days));
    // The trip through the wall clock fills in dayOfWeek, which is the column of day 1. Noon keeps
    // a clock change around midnight from pushing the result onto a neighbouring day.
    platform::DateTime firstOfMonth{};
    firstOfMonth.year = year;
    firstOfMonth.month = month;
    firstOfMonth.day = 1;
    firstOfMonth.hour = 12;
    const int first = platform::WallClock::ToLocal(platform::WallClock::FromLocal(firstOfMonth)).dayOfWeek;
    const int solved = daily.GetCompleteCount(year, month);

    // Marks on the bar add up while the top shows a single medal: with 22 of 30 days solved, marks
    // 0 and 1 are lit but only top medal 1 is shown. Below 10, top is -1 and no medal appears.
    const std::array<bool, 3> earned = {solved >= 10, solved >= 20, solved >= days};
    for (size_t i = 0; i < uiMedalBarIcon.size() && i < earned.size(); ++i) {
        SetActive(uiMedalBarIcon[i], earned[i]);
    }
    for (platform::SceneObject* medal : uiMedalTopIcon) {
        SetActive(medal, false);
    }
    const int top = solved == days ? 2 : solved >= 20 ? 1 : solved >= 10 ? 0 : -1;
    if (top >= 0 && top < static_cast<int>(uiMedalTopIcon.size())) {
        SetActive(uiMedalTopIcon[static_cast<size_t>(top)], true);
    }
    if (uiProgress != nullptr) {
        uiProgress->SetValue(static_cast<float>(solved) / static_cast<float>(days));
        // An empty bar shows no sliver of its fill.
        SetActive(uiProgress->Object()->Find("Foreground"), solved > 0);
    }
    SetText(uiMonthWinTimes, std::to_string(solved));
    SetText(uiAllWinTimes, std::to_string(daily.allTimeCrown));

    const platform::DateTime today = Now();
    // The year counts too, or the month a year ago would pass for this one.
    const bool current = year == today.year && month == today.month;
    // If day 1 sits at index 3 and today is the 10th, this is 3 + 10 - 1 = 12. For another month
    // of 30 days it is 32, the month's last cell.
    const int todayIndex = first + (current ? today.day : days) - 1;
    UIDate* best = nullptr;
    int bestScore = 0;
    UIDate* lastPlayable = nullptr;
    bool selected = false;
    for (int i = 0; i < static_cast<int>(dateList.size()); ++i) {
        UIDate* cell = dateList[static_cast<size_t>(i)];
        // Cells outside the month are hidden. With first at 3 and 30 days, indexes 3 to 32 stay,
        // and index 3 gives day 3 - 3 + 1 = 1.
        if (i < first || i >= first + days) {
            cell->Show(false);
            cell->Object()->SetName("uiDate_");
            continue;
        }
        cell->Show(true);
        const int day = i - first + 1;
        cell->ShowNewTip(false);
        if (current) {
            cell->Set(year, month, day, false, false, false, i <= todayIndex);
            // Days still to come are shown but cannot be tapped, and the early continue keeps them
            // out of the selection and the search for the best score.
            if (i > todayIndex) {
                cell->SetClickable(false);
                continue;
            }
        } else {
            cell->Set(year, month, day, false, false, false, true);
        }
        // The same cell may have been a future day, and so locked, on the page drawn before.
        cell->SetClickable(true);
        lastPlayable = cell;
        const int score = daily.GetScore(year, month, day);
        // A score of 0 or less means unsolved. Each unsolved day takes the selection from the one
        // before it, so the latest one keeps it: if days 4 and 9 are open, 9 ends up marked.
        if (score <= 0) {
            if (selectedDate != nullptr) {
                selectedDate->SetSelected(false);
            }
            selectedDate = cell;
            cell->SetSelected(true);
            selected = true;
            StartTask(SetSelectedData(year, month, day));
        } else {
            cell->ShowCrown(true, false);
            // Strictly greater, so on equal scores the earlier day stays the best.
            if (score > bestScore) {
                bestScore = score;
                best = cell;
            }
        }
    }
    if (best != nullptr) {
        best->ShowPlatinumCrown(true, false);
    }
    if (!selected && lastPlayable != nullptr) {
        // Every playable day is solved: the last of them is selected, so that the day panel and the replay
        // button speak of the cell that carries the mark.
        if (selectedDate != nullptr) {
            selectedDate->SetSelected(false);
        }
        selectedDate = lastPlayable;
        selectedDate->SetSelected(true);
        StartTask(SetSelectedData(year, month, selectedDate->day));
    }
    if (selectedDate != nullptr) {
        for (size_t i = 0; i < uiDayStateIcon.size(); ++i) {
            const int look = selectedDate->IsShowPlatinumCrown() ? 2 : selectedDate->IsShowCrown() ? 1 : 0;
            SetActive(uiDayStateIcon[i], static_cast<int>(i) == look);
        }
    }
    if (current && !daily.Solved(year, month, today.day) && todayIndex >= 0 &&
        todayIndex < static_cast<int>(dateList.size())) {
        dateList[static_cast<size_t>(todayIndex)]->ShowNewTip(true);
    }
}

void UIDaily::OnDateClick(platform::SceneObject* go) {
    HideMedalTips();
    UIDate* cell = go != nullptr ? go->GetComponent<UIDate>() : nullptr;
    // Cells of future days have the tap handler too, as Awake wires each cell it creates; the flag
    // set by ShowMonthData turns them away here.
    if (cell == nullptr || !cell->clickable) {
        return;
    }
    if (selectedDate != nullptr) {
        selectedDate->SetSelected(false);
    }
    selectedDate = cell;
    cell->SetSelected(true);
    for (platform::SceneObject* icon : uiDayStateIcon) {
        SetActive(icon, false);
    }
    const size_t look = cell->IsShowCrown() ? 1 : cell->IsShowPlatinumCrown() ? 2 : 0;
    if (look < uiDayStateIcon.size()) {
        SetActive(uiDayStateIcon[look], true);
    }
    StartTask(SetSelectedData(cell->year, cell->month, cell->day));
}

platform::FrameTask UIDaily::SetSelectedData(int year, int month, int day) {
    DataDaily& daily = DataDaily::Instance();
    const int score = daily.GetScore(year, month, day);
    SetText(uiDayTitle, MonthName(month) + " " + std::to_string(day));
    co_await platform::NextFrame();
    // The score was read before the wait; it now sets play and replay as opposites, so the panel
    // offers one of them and not both.
    const bool solved = score > 0;
    SetText(uiDayState, solved ? Colored(kGreen, UIConstantString::DAILY_SOLVED)
                               : Colored(kRed, UIConstantString::DAILY_UNSOLVED));
    if (uiPlayButton != nullptr) {
        uiPlayButton->Object()->SetActive(!solved);
    }
    if (uiReplayButton != nullptr) {
        uiReplayButton->Object()->SetActive(solved);
    }
}

void UIDaily::OnMedal0TipClick() {
    OnMedalTipClick(0);
}

void UIDaily::OnMedal1TipClick() {
    OnMedalTipClick(1);
}

void UIDaily::OnMedal2TipClick() {
    OnMedalTipClick(2);
}

// The tip speaks of the selected day's month, which need not be the current one. The goals are 10,
// 20 and the length of the month, so index 2 asks for 29 days in February 2024. The index is used
// unchecked and must be 0 to 2, which the three callers ensure.
void UIDaily::OnMedalTipClick(int index) {
    DataDaily& daily = DataDaily::Instance();
    if (selectedDate == nullptr) {
        return;
    }
    const int y = selectedDate->year;
    const int m = selectedDate->month;
    const std::array<int, 3> targets = {10, 20, platform::DateTime::DaysInMonth(y, m)};
    StartTask(DoSetMedalTipInfo(index, daily.GetCompleteCount(y, m), targets[static_cast<size_t>(index)]));
}

platform::FrameTask UIDaily::DoSetMedalTipInfo(int index, int complete, int total) {
    HideMedalTips();
    const auto at = static_cast<size_t>(index);
    if (at < uiMedalTipBox.size()) {
        SetActive(uiMedalTipBox[at], true);
    }
    co_await platform::NextFrame();
    if (at < uiMedalTipBoxStatus.size()) {
        SetText(uiMedalTipBoxStatus[at], complete < total ? Colored(kRed, UIConstantString::DAILY_UNSOLVED)
                                                          : Colored(kGreen, UIConstantString::DAILY_SOLVED));
    }
    if (at < uiMedalTipBoxProgress.size()) {
        // The count is capped at the goal: 25 solved days read "20 / 20" for the second medal,
        // while 12 read "12 / 20".
        SetText(uiMedalTipBoxProgress[at],
                std::to_string(std::min(complete, total)) + " / " + std::to_string(total));
    }
}

void UIDaily::HideMedalTips() {
    for (platform::SceneObject* box : uiMedalTipBox) {
        SetActive(box, false);
    }
}

void UIDaily::OnSpaceClick(platform::SceneObject* /*go*/) {
    HideMedalTips();
}

void UIDaily::OnInfoBtn() {
    HideMedalTips();
    if (uiDailyInfo != nullptr) {
        uiDailyInfo->Show(true);
    }
}

void UIDaily::OnNotifyChange() {
    HideMedalTips();
    GameSetting& settings = GameSetting::Instance();
    if (uiCheckToggle == nullptr) {
        return;
    }
    const int value = uiCheckToggle->Value() ? 1 : 0;
    // A change event that brings no new value is dropped, so nothing is saved or reported for it.
    if (value == settings.notify) {
        return;
    }
    settings.notify = value;
    settings.Save();
    TalkingGameStats& stats = TalkingGameStats::Instance();
    if (value == 1) {
        stats.EnableDailyNotice();
    } else {
        stats.DisableDailyNotice();
    }
}

void UIDaily::OnLeaderBoardBtn() {
    if (game != nullptr) {
        game->ShowLeaderBoard();
    }
}

void UIDaily::OnPlayBtn() {
    // The flag is set before OnClose, so a press during the closing cannot wrap closeCallback a
    // second time and request the game twice.
    if (selectedDate == nullptr || playRequested_ || !IsShowing()) {
        return;
    }
    playRequested_ = true;
    platform::DateTime dt{};
    dt.year = selectedDate->year;
    dt.month = selectedDate->month;
    dt.day = selectedDate->day;
    // The round trip through local time completes the date, whose weekday is not set above. The
    // callback then holds its own copy, so a later change of selectedDate does not alter the game
    // requested.
    dt = platform::WallClock::ToLocal(platform::WallClock::FromLocal(dt));
    // Whoever opened the calendar still hears that it closed, before the deal starts.
    Callback<> opener = std::move(closeCallback);
    closeCallback = [this, opener, dt] {
        if (opener) {
            opener();
        }
        platform::Engine::Current().Messenger().Broadcast(MessageDefine::ShowTableMessage, true);
        if (game != nullptr) {
            game->RequestDailyGame(dt);
        }
    };
    OnClose();
}

void UIDaily::OnEscapeKeyDown() {
    if (uiDailyInfo != nullptr && uiDailyInfo->IsShowing()) {
        uiDailyInfo->OnEscapeKeyDown();
        return;
    }
    OnClose();
}

void UIDaily::TakeStateFrom(const UIDialog& other) {
    const auto* calendar = dynamic_cast<const UIDaily*>(&other);
    if (calendar == nullptr) {
        return;
    }
    auto shown = [](const platform::Button* button) {
        return button != nullptr && button->Object()->ActiveSelf();
    };
    if (uiPageButtonNext != nullptr) {
        uiPageButtonNext->Object()->SetActive(shown(calendar->uiPageButtonNext));
    }
    if (uiPageButtonPrv != nullptr) {
        uiPageButtonPrv->Object()->SetActive(shown(calendar->uiPageButtonPrv));
    }
    if (const UIDate* chosen = calendar->selectedDate) {
        platform::DateTime dt{};
        dt.year = chosen->year;
        dt.month = chosen->month;
        dt.day = chosen->day;
        // The day is looked up among this calendar's own cells, as the other's cell belongs to the
        // other layout. No month is drawn here, so the cells have to hold it already. A day that
        // is not found or not clickable leaves the selection alone; otherwise OnDateClick acts as
        // if the cell had been tapped.
        if (UIDate* cell = FindCell(dt); cell != nullptr && cell->clickable) {
            OnDateClick(cell->Object());
        }
    }
}

UIDialog* UIDaily::HelpDialog() {
    return uiDailyInfo;
}

UIDate* UIDaily::FindCell(const platform::DateTime& dt) const {
    for (UIDate* cell : dateList) {
        if (cell->Equal(dt)) {
            return cell;
        }
    }
    return nullptr;
}

void UIDaily::ShowUIDailyWinCrownAni(const platform::DateTime& dt, bool topScore, Callback<> callback) {
    // OnShow hides the overlay that the task brings up, so Show has to come before the task is
    // started.
    Show(true, std::move(callback));
    StartTask(DoShowUIDailyWinCrownAni(dt, topScore));
}

void UIDaily::ShowUIDailyWinMedalAni(int days, Callback<> callback) {
    Show(true, std::move(callback));
    StartTask(DoShowUIDailyWinMedalAni(days));
}

platform::FrameTask UIDaily::DoShowUIDailyWinCrownAni(platform::DateTime dt, bool topScore) {
    if (UIDate* cell = FindCell(dt)) {
        cell->HideCrowns();
    }
    if (uiGetCrown != nullptr) {
        uiGetCrown->Show(true);
    }
    co_await platform::WaitSeconds(3);
    if (uiGetCrown != nullptr) {
        uiGetCrown->Show(false);
    }
    DataDaily& daily = DataDaily::Instance();
    // During the three seconds the player may have turned to the other month, so the page is
    // checked and the cell looked up again instead of being kept across the wait.
    if (daily.showingYear == dt.year && daily.showingMonth == dt.month) {
        if (UIDate* cell = FindCell(dt)) {
            if (topScore) {
                cell->ShowPlatinumCrown(true, true);
            } else {
                cell->ShowCrown(true, true);
            }
        }
    }
    co_await platform::WaitSeconds(1);
    // The last redraw settles crowns, counts and selection for the month now on view, which need
    // not be dt's month.
    ShowMonthData(daily.showingYear, daily.showingMonth);
}

platform::FrameTask UIDaily::DoShowUIDailyWinMedalAni(int days) {
    for (platform::SceneObject* medal : uiMedalTopIcon) {
        SetActive(medal, false);
    }
    // The values 20 and 10 pick medals 1 and 0; other values, such as 28 to 31 for a full month,
    // pick medal 2.
    const int index = days == 20 ? 1 : days == 10 ? 0 : 2;
    if (uiGetMedal != nullptr) {
        uiGetMedal->Show(true, index);
    }
    co_await platform::WaitSeconds(3);
    if (uiGetMedal != nullptr) {
        uiGetMedal->Show(false, index);
    }
    if (static_cast<size_t>(index) < uiMedalTopIcon.size()) {
        SetActive(uiMedalTopIcon[static_cast<size_t>(index)], true);
    }
    if (aniMedalIcon != nullptr) {
        aniMedalIcon->Play(kMedalClip);
        aniMedalIcon->Rewind();
    }
    co_await platform::WaitSeconds(1);
    DataDaily& daily = DataDaily::Instance();
    // The top medal is worked out again from the stored count, so the one set by the animation
    // lasts only if that count bears it out.
    ShowMonthData(daily.showingYear, daily.showingMonth);
}
