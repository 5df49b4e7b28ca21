/*
 * Plays daily challenges through the real screens and follows the awards that come after a win:
 * the calendar's crown, the seven-day badge and the medal banner. The table starts at a fixed
 * local time, scores are put into the daily data beforehand, and taps and drags do the rest. The
 * award animations run in sequence, so the tests step game time to points between their stages and
 * look at what is showing. The lengths of these steps belong to the checks.
 */
#include "daily/ui_daily.h"
#include "daily/ui_daily3.h"
#include "daily/ui_daily30_get_crown.h"
#include "daily/ui_daily30_get_medal.h"
#include "daily/ui_daily3_history_item.h"
#include "daily/ui_daily3_item.h"
#include "daily/ui_date.h"
#include "daily_table.h"
#include "flow/game_control.h"
#include "platform/tween/animation.h"
#include "platform/ui/label.h"
#include "stats/data_daily.h"
#include "ui/ui_bottom.h"
#include "ui/ui_game_win.h"
#include "ui/won_games.h"

#include <gtest/gtest.h>

namespace {

using daily_table::DailyTable;

// The menu bar holds the calendar as a more general screen type, hence the cast.
UIDaily& Calendar(DailyTable& t) {
    return *static_cast<UIDaily*>(t.Screens().bottom->uiDaily);
}

// Cells that are switched off can still carry a day number, so only active ones are matched. A day
// without an active cell gives null, and callers that use the result directly must ask for a day
// the calendar shows.
UIDate* Cell(DailyTable& t, int day) {
    for (UIDate* cell : Calendar(t).dateList) {
        if (cell->Object()->ActiveSelf() && cell->day == day) {
            return cell;
        }
    }
    return nullptr;
}

TEST(DailyAwardsTest, ADailyWinLandsItsCrownAndTheNextDaysWinItsSevenDayBadge) {
    DailyTable t("2026-12-22 10:00:00");
    // This earlier score is used three times: it stays the month's best, so today's crown is a
    // plain one; it makes today's win the second; and its day is the one replayed later.
    DataDaily::Instance().SetTodayScore(2026, 12, 5, 100000);
    EXPECT_TRUE(DailyTable::Shown(t.Screens().bottom->uiDailyTipGo)) << "today's challenge waits";
    t.Tap("uiRankBtn");
    t.Tap("uiPlayButton");
    t.Step(0.6);
    won_games::WaitForDeal(t.Table());
    t.WinByDrag();
    ASSERT_TRUE(t.Screens().uiGameWin->IsShowing());
    EXPECT_FALSE(DailyTable::Shown(t.Screens().bottom->uiDailyTipGo)) << "today is solved: the badge goes";
    t.Tap("uiConformBtn");

    // The calendar opens with the day back to its number under the crown banner.
    UIDaily& calendar = Calendar(t);
    ASSERT_TRUE(calendar.IsShowing());
    EXPECT_TRUE(DailyTable::Shown(calendar.uiGetCrown->Object()));
    EXPECT_FALSE(Cell(t, 22)->IsShowCrown());
    EXPECT_TRUE(DailyTable::Shown(Cell(t, 22)->uiNumber->Object()));
    // Three seconds take the banner off and start the crown clip in the cell. The crown counts as
    // shown only after the further second below.
    t.Step(3);
    EXPECT_FALSE(DailyTable::Shown(calendar.uiGetCrown->Object()));
    EXPECT_TRUE(Cell(t, 22)->ani->IsPlaying(UIDate::kCrownClip)) << "below the month's best: a plain crown";
    t.Step(1);
    EXPECT_TRUE(Cell(t, 22)->IsShowCrown());
    EXPECT_EQ(calendar.uiAllWinTimes->Text(), "2");
    t.Tap("uiCloseButton");
    t.Step(1);

    // Next day, a replay of a solved day adds the window's second day: its badge plays.
    t.Table().Game().Engine().Clock().Advance(86400);
    // The clock now stands at 23 December. The win of the 22nd is the first day of the window, so
    // the replay fills the badge at index 1.
    t.Tap("uiRankBtn");
    t.Tap("uiDate_5");
    t.Tap("uiReplayButton");
    t.Step(0.6);
    won_games::WaitForDeal(t.Table());
    t.WinByDrag();
    t.Tap("uiConformBtn");
    auto* week = static_cast<UIDaily3*>(t.Screens().bottom->ui7Day);
    ASSERT_TRUE(week->IsShowing());
    EXPECT_FALSE(calendar.IsShowing()) << "a replay earns no crown";
    EXPECT_FALSE(DailyTable::Shown(week->dailyItemList[1]->uiDoneGo));
    // The badge clip starts within this half second. The score table follows later, so its row
    // still shows dashes here and is filled after one more second.
    t.Step(0.55);
    EXPECT_TRUE(week->dailyItemList[1]->ani->IsPlaying(UIDaily3Item::kDoneClip));
    EXPECT_EQ(week->dailyHistoryItemList[1]->uiScore->Text(), "--") << "the table waits a second more";
    t.Step(1);
    EXPECT_NE(week->dailyHistoryItemList[1]->uiScore->Text(), "--");
    EXPECT_FALSE(DailyTable::Shown(week->uiGetCrownGo));
    EXPECT_EQ(DataDaily::Instance().GetScore(2026, 12, 5), 100000) << "the weaker replay keeps the best";
}

TEST(DailyAwardsTest, TheTenthDayBringsTheMedalBanner) {
    DailyTable t("2026-12-22 10:00:00");
    for (int day = 1; day <= 9; ++day) {
        DataDaily::Instance().SetTodayScore(2026, 12, day, 100000 + day);
    }
    // The banner is asked for directly with a count of 10, and no tenth game is played; the stored
    // data holds nine days. Ten days match the first medal, index 0, and not the second.
    t.Screens().bottom->ShowUIDailyWinMedalAni(10);
    UIDaily& calendar = Calendar(t);
    ASSERT_TRUE(calendar.IsShowing());
    EXPECT_TRUE(DailyTable::Shown(calendar.uiGetMedal->Object()));
    EXPECT_TRUE(DailyTable::Shown(calendar.uiGetMedal->uiMedals[0]));
    EXPECT_FALSE(DailyTable::Shown(calendar.uiGetMedal->uiMedals[1]));
    // Just over three seconds, enough for the banner to go and for the medal's own clip to have
    // begun but not ended.
    t.Step(3.05);
    EXPECT_FALSE(DailyTable::Shown(calendar.uiGetMedal->Object()));
    EXPECT_TRUE(DailyTable::Shown(calendar.uiMedalTopIcon[0]));
    EXPECT_TRUE(calendar.aniMedalIcon->IsPlaying(UIDaily::kMedalClip));

    // A relay to a menu bar that is not showing is dropped.
    t.Tap("uiCloseButton");
    t.Step(1);
    t.Screens().bottom->Object()->SetActive(false);
    t.Screens().bottom->ShowUIDailyWinCrownAni(*platform::DateTime::Parse("2026-12-10"), true);
    EXPECT_FALSE(calendar.IsShowing());
}

TEST(DailyAwardsTest, ADayPlayedAcrossMidnightCountsForTheDayItWasDealt) {
    DailyTable t("2026-12-22 23:59:00");
    t.Tap("uiRankBtn");
    t.Tap("uiPlayButton");
    t.Step(0.6);
    won_games::WaitForDeal(t.Table());
    // Two minutes after 23:59 it is 00:01 on the 23rd, so the game is dealt on one date and won on
    // the next.
    t.Table().Game().Engine().Clock().Advance(120);
    t.WinByDrag();
    EXPECT_TRUE(DataDaily::Instance().Solved(2026, 12, 22));
    EXPECT_FALSE(DataDaily::Instance().Solved(2026, 12, 23));
}

} // namespace
