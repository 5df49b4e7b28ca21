/*
 * Drives the daily calendar through taps and compares its cells, medals, buttons and help pages
 * with results written straight into DataDaily. Each test picks its date with BootOn, stores
 * scores, and only then opens the calendar, which works out crowns, medals and the selected day
 * from them. The later tests follow what leaves the calendar: dealing a day, the reminder setting,
 * a missing time and a turned window.
 */
#include "core/ntp_client.h"
#include "core/utils.h"
#include "daily/ui_daily.h"
#include "daily/ui_daily30_get_crown.h"
#include "daily/ui_daily30_get_medal.h"
#include "daily/ui_daily_info.h"
#include "daily/ui_date.h"
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "settings/game_setting.h"
#include "stats/data_daily.h"
#include "table/card_slot.h"
#include "ui/menu_taps.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_message_box.h"
#include "ui/won_games.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class UIDailyTest : public testing::Test {
protected:
    // Boots a fresh table (on a fresh data folder) on that local date-time.
    void BootOn(const std::string& now) {
        // The old table is destroyed first. The assignment alone would construct the new harness
        // while the old one was still alive.
        harness_.reset();
        harness_ = std::make_unique<harness::TableHarness>();
        harness_->beforeBuild = [now](platform::Engine& engine) {
            engine.Clock().SetLocal(*platform::DateTime::Parse(now));
        };
        harness_->Boot();
    }
    harness::TableHarness& Table() { return *harness_; }
    // Looked up through the menu bar on each call, so after the window turns it gives the calendar
    // of the current layout.
    UIDaily& Calendar() { return *static_cast<UIDaily*>(Table().Screens().bottom->uiDaily); }
    DataDaily& Daily() { return DataDaily::Instance(); }
    void Tap(const std::string& name) {
        menu_taps::Tap(Table(), name);
        Table().Game().Step(2);
    }
    // Opens the calendar with the menu bar's daily button.
    void Open() {
        Tap("uiRankBtn");
        ASSERT_TRUE(Calendar().IsShowing());
    }
    // Finds the cell showing a day of the month on view. Hidden cells are passed over, whatever
    // day they hold. The result is null when no visible cell has the day, so callers that
    // dereference it must ask for a day the month has.
    UIDate* Cell(int day) {
        for (UIDate* cell : Calendar().dateList) {
            if (cell->Object()->ActiveSelf() && cell->day == day) {
                return cell;
            }
        }
        return nullptr;
    }
    // Lists the days whose visible cells answer true to the given UIDate check, in the order of
    // the grid.
    std::vector<int> Days(bool (UIDate::*look)() const) {
        std::vector<int> days;
        for (UIDate* cell : Calendar().dateList) {
            if (cell->Object()->ActiveSelf() && (cell->*look)()) {
                days.push_back(cell->day);
            }
        }
        return days;
    }
    static bool Shown(const platform::SceneObject* object) {
        return object != nullptr && object->ActiveSelf();
    }
    // Index of the first medal shown at the top, or -1 when none is.
    int TopMedal() {
        for (size_t i = 0; i < Calendar().uiMedalTopIcon.size(); ++i) {
            if (Shown(Calendar().uiMedalTopIcon[i])) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::unique_ptr<harness::TableHarness> harness_;
};

TEST_F(UIDailyTest, MonthGridsStartOnTheirWeekday) {
    struct Case {
        const char* now;
        int firstCell, days;
    };
    // February 2026 starts on a Sunday; August 2026 is a 31-day month starting on a Saturday (six rows).
    for (const Case& c : {Case{"2026-02-28 10:00:00", 0, 28}, Case{"2026-08-31 10:00:00", 6, 31}}) {
        SCOPED_TRACE(c.now);
        BootOn(c.now);
        Open();
        const std::vector<UIDate*>& cells = Calendar().dateList;
        ASSERT_EQ(cells.size(), 42u);
        for (int i = 0; i < 42; ++i) {
            // The grid is six rows of seven cells. For August, cell 6 is day 1 and cell 36 is day
            // 31; the cells before and after are hidden.
            const bool inMonth = i >= c.firstCell && i < c.firstCell + c.days;
            EXPECT_EQ(cells[static_cast<size_t>(i)]->Object()->ActiveSelf(), inMonth) << i;
            if (inMonth) {
                EXPECT_EQ(cells[static_cast<size_t>(i)]->day, i - c.firstCell + 1);
            }
        }
        EXPECT_EQ(Calendar().uiTotalDays->Text(), std::to_string(c.days));
    }
}

TEST_F(UIDailyTest, TodayAndTheDaysAfterIt) {
    BootOn("2026-12-22 09:00:00");
    Daily().SetTodayScore(2026, 12, 3, 900);
    // A stored result after today (a clock set back) is shown as no crown.
    Daily().SetTodayScore(2026, 12, 24, 1000);
    Open();
    EXPECT_EQ(Calendar().uiTitle->Text(), "December");
    EXPECT_EQ(Calendar().selectedDate, Cell(22)) << "today, unsolved, is the selection";
    EXPECT_TRUE(Shown(Cell(22)->uiNewTipGo));
    EXPECT_TRUE(Shown(Cell(22)->uiTodayIcon));
    // Day 24 has the higher score, 1000 against 900, yet day 3 gets the platinum crown because
    // days after today do not compete.
    EXPECT_EQ(Days(&UIDate::IsShowPlatinumCrown), std::vector<int>{3});
    EXPECT_TRUE(Days(&UIDate::IsShowCrown).empty());
    EXPECT_FALSE(Cell(24)->clickable);
    EXPECT_FALSE(Shown(Cell(24)->uiBefore));
    Tap("uiDate_24");
    EXPECT_EQ(Calendar().selectedDate, Cell(22)) << "a day to come cannot be chosen";
    EXPECT_TRUE(Shown(Calendar().uiPlayButton->Object()));
    // The label's text keeps its colour codes in brackets, so the expected string has to include
    // them: one colour for unsolved, another for solved.
    EXPECT_EQ(Calendar().uiDayState->Text(), "[ff001e]" + Utils::GetLocalizationValue("unsolved") + "[-]");

    // Tapping a crowned day offers the replay with the crown's state icon; an unsolved day the play button.
    Tap("uiDate_3");
    EXPECT_TRUE(Shown(Calendar().uiReplayButton->Object()));
    EXPECT_FALSE(Shown(Calendar().uiPlayButton->Object()));
    EXPECT_TRUE(Shown(Calendar().uiDayStateIcon[2])) << "day 3 wears the platinum crown";
    EXPECT_EQ(Calendar().uiDayState->Text(), "[17b146]" + Utils::GetLocalizationValue("solved") + "[-]");
    Tap("uiDate_4");
    EXPECT_TRUE(Shown(Calendar().uiPlayButton->Object()));
    EXPECT_TRUE(Shown(Calendar().uiDayStateIcon[0]));
    EXPECT_EQ(Calendar().uiDayTitle->Text(), "December 4");
}

TEST_F(UIDailyTest, ThePreviousMonthIsWhollyPlayable) {
    BootOn("2026-01-05 09:00:00");
    // The 31st is stored before the 10th with the same score, so the tie below is settled by the
    // date and not by the order of storing.
    Daily().SetTodayScore(2025, 12, 31, 700);
    Daily().SetTodayScore(2025, 12, 10, 700);
    Open();
    Tap("uiPageButtonPrv");
    EXPECT_EQ(Daily().showingYear, 2025);
    EXPECT_EQ(Daily().showingMonth, 12);
    EXPECT_EQ(Calendar().uiTitle->Text(), "December");
    for (int day = 1; day <= 31; ++day) {
        EXPECT_TRUE(Cell(day)->clickable) << day;
    }
    // The 31st is solved, so the selection falls back to the 30th.
    EXPECT_EQ(Calendar().selectedDate, Cell(30)) << "the last unsolved day";
    EXPECT_EQ(Days(&UIDate::IsShowPlatinumCrown), std::vector<int>{10}) << "a tie keeps the earlier day";
    EXPECT_EQ(Days(&UIDate::IsShowCrown), std::vector<int>{31});
    // December is the month before the current one, and the calendar goes no further back.
    EXPECT_FALSE(Shown(Calendar().uiPageButtonPrv->Object()));
    // Closed and opened again, the calendar stays on the month it showed.
    Tap("uiCloseButton");
    // Gives the closing clip time to end before the calendar is opened again.
    Table().Game().StepSeconds(1);
    Open();
    EXPECT_EQ(Daily().showingMonth, 12);
    Tap("uiPageButtonNext");
    EXPECT_EQ(Daily().showingMonth, 1);
    EXPECT_EQ(Daily().showingYear, 2026);
}

TEST_F(UIDailyTest, MedalsAndTheirTips) {
    struct Case {
        int solved;
        std::vector<bool> bar;
        int top;
    };
    // June has 30 days.
    const Case cases[] = {
        {9, {false, false, false}, -1}, {10, {true, false, false}, 0}, {20, {true, true, false}, 1},
        {23, {true, true, false}, 1},   {30, {true, true, true}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solved);
        // Each case needs its own fresh table, or the days solved for the case before would still
        // count.
        BootOn("2026-06-30 20:00:00");
        for (int day = 1; day <= c.solved; ++day) {
            Daily().SetTodayScore(2026, 6, day, 500 + day);
        }
        Open();
        std::vector<bool> bar;
        for (platform::SceneObject* medal : Calendar().uiMedalBarIcon) {
            bar.push_back(Shown(medal));
        }
        EXPECT_EQ(bar, c.bar);
        EXPECT_EQ(TopMedal(), c.top);
        EXPECT_EQ(Calendar().uiMonthWinTimes->Text(), std::to_string(c.solved));
        if (c.solved == 23) {
            Tap("uiMedalTipBoxParent1");
            EXPECT_TRUE(Shown(Calendar().uiMedalTipBox[1]));
            // The progress stops at the medal's own goal: 23 solved days read 20 / 20 here, but 23
            // / 30 for the medal that needs all of June.
            EXPECT_EQ(Calendar().uiMedalTipBoxProgress[1]->Text(), "20 / 20");
            EXPECT_EQ(Calendar().uiMedalTipBoxStatus[1]->Text(),
                      "[17b146]" + Utils::GetLocalizationValue("solved") + "[-]");
            // Opening one tip closes the other.
            Tap("uiMedalTipBoxParent2");
            EXPECT_FALSE(Shown(Calendar().uiMedalTipBox[1]));
            EXPECT_EQ(Calendar().uiMedalTipBoxProgress[2]->Text(), "23 / 30");
            EXPECT_EQ(Calendar().uiMedalTipBoxStatus[2]->Text(),
                      "[ff001e]" + Utils::GetLocalizationValue("unsolved") + "[-]");
            Tap("uiDate_30");
            EXPECT_FALSE(Shown(Calendar().uiMedalTipBox[2])) << "any tap puts the tips away";
        }
    }
}

TEST_F(UIDailyTest, PlayingADayDealsItOnceTheCalendarHasClosed) {
    BootOn("2026-12-22 09:00:00");
    Daily().SetTodayScore(2026, 12, 5, 800);
    Open();
    Tap("uiDate_5");
    Tap("uiReplayButton");
    // The second tap comes while the calendar is closing. It must not disturb the deal that the
    // first tap asked for.
    Tap("uiReplayButton");
    EXPECT_TRUE(Table().Control().GameInit()) << "nothing is dealt before the closing clip ends";
    Table().Game().StepSeconds(0.6);
    EXPECT_FALSE(Calendar().IsShowing());
    EXPECT_EQ(Table().Control().GetGameType(), GameControl::GameType::daily);
    // The deal is dated by the chosen day, the 5th, and not by today.
    EXPECT_TRUE(Table().Control().GameDateTime().SameDate(*platform::DateTime::Parse("2026-12-05")));
    won_games::WaitForDeal(Table());
    // Pile 6 is the stock. The seven columns take 1 + 2 + ... + 7 = 28 of the 52 cards, which
    // leaves 24.
    EXPECT_EQ(Table().Pile(6)->Count(), 24);
}

TEST_F(UIDailyTest, TheDailyButtonWaitsForTheTime) {
    BootOn("2026-12-22 09:00:00");
    // Set by hand, this value makes the press show the message box instead of the calendar. The
    // same press puts it back to 0, which is why the Open at the end succeeds.
    NtpClient::Instance().running = -1;
    Tap("uiRankBtn");
    EXPECT_FALSE(Calendar().IsShowing());
    ASSERT_NE(Table().Screens().uiMessageBox, nullptr);
    EXPECT_TRUE(Table().Screens().uiMessageBox->Object()->ActiveSelf());
    EXPECT_EQ(Table().Screens().uiMessageBox->uiText->Text(), Utils::GetLocalizationValue("nonet"));
    EXPECT_EQ(NtpClient::Instance().running, 0) << "the press resynchronised";
    Table().Screens().uiMessageBox->Object()->SetActive(false);
    Open();
}

TEST_F(UIDailyTest, HelpPagesWrapAndBackClosesHelpFirst) {
    BootOn("2026-12-22 09:00:00");
    Open();
    UIDailyInfo& help = *Calendar().uiDailyInfo;
    Tap("uiInfoButton");
    ASSERT_TRUE(help.IsShowing());
    ASSERT_EQ(help.uiPageList.size(), 3u);
    // Gives the index of the visible help page, or -1 when there is none, and reports a failure if
    // two are visible at once.
    auto page = [&help] {
        int shown = -1;
        for (size_t i = 0; i < help.uiPageList.size(); ++i) {
            if (help.uiPageList[i]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    };
    EXPECT_EQ(page(), 0);
    Tap("uiPagePrevBtn");
    EXPECT_EQ(page(), 2) << "previous from the first shows the last";
    Tap("uiPageNextBtn");
    EXPECT_EQ(page(), 0) << "next from the last shows the first";
    // Leaves the first page, so that the reopening below can tell a remembered page from a fresh
    // start at page 0.
    Tap("uiPageNextBtn");
    Table().Game().PressBack();
    Table().Game().StepSeconds(0.6);
    EXPECT_FALSE(help.IsShowing());
    EXPECT_TRUE(Calendar().IsShowing());
    Tap("uiInfoButton");
    EXPECT_EQ(page(), 1) << "reopened on the page last viewed";
    Tap("uiInfoConfirmBtn");
    Table().Game().StepSeconds(0.6);
    // With help already closed, the same back press now closes the calendar itself.
    Table().Game().PressBack();
    Table().Game().StepSeconds(0.6);
    EXPECT_FALSE(Calendar().IsShowing());
}

TEST_F(UIDailyTest, TheReminderSwitchIsTheNotifySetting) {
    BootOn("2026-12-22 09:00:00");
    Open();
    EXPECT_TRUE(Calendar().uiCheckToggle->Value());
    Tap("uiCheckToggle");
    EXPECT_EQ(GameSetting::Instance().notify, 0);
    // The restart shows that the tap also saved the setting, and did not just change it in memory.
    Table().Reboot();
    EXPECT_EQ(GameSetting::Instance().notify, 0);
    Open();
    EXPECT_FALSE(Calendar().uiCheckToggle->Value());
}

TEST_F(UIDailyTest, ATurnKeepsTheMonthTheChosenDayAndTheHelpPage) {
    BootOn("2026-12-22 09:00:00");
    // A solved day in November gives the turn something to carry over: a month other than today's,
    // and a chosen day that offers the replay button.
    Daily().SetTodayScore(2026, 11, 5, 800);
    Open();
    Tap("uiPageButtonPrv");
    Tap("uiDate_5");
    Tap("uiInfoButton");
    Tap("uiPageNextBtn");
    // Wider than tall, so the table changes to its landscape layout, which has a calendar object
    // of its own: index 1, with the portrait one at index 0. The state must therefore pass from
    // one object to the other.
    Table().Game().Backend().ResizeWindow({1280, 720});
    Table().Game().StepSeconds(0.3);

    auto* turned = static_cast<UIDaily*>(Table().Screens().uiDaily[1]);
    ASSERT_TRUE(turned->IsShowing());
    EXPECT_EQ(&Calendar(), turned) << "the landscape bar opens the landscape calendar";
    EXPECT_FALSE(Table().Screens().uiDaily[0]->IsShowing());
    EXPECT_EQ(Daily().showingMonth, 11);
    ASSERT_NE(turned->selectedDate, nullptr);
    EXPECT_EQ(turned->selectedDate->day, 5);
    EXPECT_TRUE(Shown(turned->uiReplayButton->Object())) << "the chosen day is solved";
    EXPECT_TRUE(Shown(turned->uiPageButtonNext->Object()));
    EXPECT_FALSE(Shown(turned->uiPageButtonPrv->Object()));
    ASSERT_TRUE(turned->uiDailyInfo->IsShowing());
    EXPECT_EQ(turned->uiDailyInfo->pageIndex, 1);
    EXPECT_TRUE(Shown(turned->uiDailyInfo->uiPageList[1]));
}

} // namespace
