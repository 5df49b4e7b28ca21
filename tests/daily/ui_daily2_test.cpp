/*
 * Checks the rankings screen against wins stored straight into ScoreStats, with no game played.
 * Each test boots its own DailyTable at a fixed local time, opens the screen through the game menu
 * and reads its labels and toggles. Wins must be stored before the screen is opened, and moving
 * the engine clock decides which day a win belongs to.
 */
#include "core/utils.h"
#include "daily/ui_daily2.h"
#include "daily/ui_daily2_item.h"
#include "daily_table.h"
#include "flow/game_control.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/toggle.h"
#include "stats/score_stats.h"
#include "ui/ui_bottom.h"
#include "ui/won_games.h"

#include <gtest/gtest.h>

namespace {

using daily_table::DailyTable;

UIDaily2& Rankings(DailyTable& t) {
    return *static_cast<UIDaily2*>(t.Screens().bottom->uiDaily2);
}

// The ASSERT ends only this helper when it fails; the calling test carries on with its own checks.
void OpenFromTheGameMenu(DailyTable& t) {
    t.Tap("uiGameBtn");
    t.Step(0.5);
    t.Tap("uiScoreBtn");
    t.Step(0.5);
    ASSERT_TRUE(Rankings(t).IsShowing());
}

TEST(UIDaily2Test, NoWinTodayShowsDashes) {
    DailyTable t("2026-12-22 10:00:00");
    OpenFromTheGameMenu(t);
    UIDaily2& ui = Rankings(t);
    EXPECT_TRUE(DailyTable::Shown(ui.todayGo));
    EXPECT_FALSE(DailyTable::Shown(ui.day7Go));
    EXPECT_EQ(ui.todayItemList[0]->uiDate->Text(), "--");
    EXPECT_EQ(ui.todayItemList[2]->uiIndex->Text(), "3");
    EXPECT_EQ(ui.uiTodayTipDate->Text(), "2026-12-22");
    EXPECT_EQ(ui.uiTodayTipScore->Text(), "--");
    EXPECT_EQ(ui.uiTodayTipTime->Text(), "--");
    EXPECT_EQ(ui.uiTodayTipMoves->Text(), "--");
}

TEST(UIDaily2Test, TodaysWinsRankAndTheTipTakesTheFastest) {
    DailyTable t("2026-12-21 10:00:00");
    ScoreStats& stats = ScoreStats::Instance();
    stats.SetTodayScore(880, 120, 300);
    // 86400 seconds are one day, so the 880 stays on 21 December and the three wins below fall on
    // the 22nd, which is then today.
    t.Table().Game().Engine().Clock().Advance(86400);
    stats.SetTodayScore(900, 100, 200);
    stats.SetTodayScore(1320, 95, 187);
    // The arguments are score, moves and seconds. This win's 95 seconds and the 95 moves of the
    // 1320 win are different figures that happen to be equal: the tip takes its moves from the
    // best score and its time from this one.
    stats.SetTodayScore(900, 130, 95);
    OpenFromTheGameMenu(t);
    UIDaily2& ui = Rankings(t);
    EXPECT_EQ(ui.todayItemList[0]->uiScore->Text(), "1320");
    EXPECT_TRUE(DailyTable::Shown(ui.todayItemList[0]->uiBestGo));
    EXPECT_EQ(ui.todayItemList[1]->uiScore->Text(), "900");
    EXPECT_FALSE(DailyTable::Shown(ui.todayItemList[1]->uiBestGo));
    EXPECT_EQ(ui.todayItemList[2]->uiScore->Text(), "900");
    EXPECT_EQ(ui.todayItemList[3]->uiScore->Text(), "--") << "yesterday's win is not today's";

    // The pop-up shows while its area is held: the best score, its moves, and the fastest time of the day.
    EXPECT_FALSE(DailyTable::Shown(ui.uiTodayTipGo));
    // The handler is called directly, true for press and false for release, so the held state can
    // be checked in between.
    ui.OnTipBGPress(ui.uiTipBGGo, true);
    EXPECT_TRUE(DailyTable::Shown(ui.uiTodayTipGo));
    EXPECT_EQ(ui.uiTodayTipScore->Text(), "1320");
    EXPECT_EQ(ui.uiTodayTipMoves->Text(), "95");
    EXPECT_EQ(ui.uiTodayTipTime->Text(), Utils::FormatTime(95));
    ui.OnTipBGPress(ui.uiTipBGGo, false);
    EXPECT_FALSE(DailyTable::Shown(ui.uiTodayTipGo));

    // The seven-day page and bar: days 1 and 2 won, the record on the better one.
    t.Tap("uiTab7Days");
    EXPECT_TRUE(DailyTable::Shown(ui.day7Go));
    EXPECT_FALSE(DailyTable::Shown(ui.todayGo));
    EXPECT_EQ(ui.day7ItemList[0]->uiScore->Text(), "1320");
    EXPECT_EQ(ui.day7ItemList[1]->uiScore->Text(), "880");
    EXPECT_EQ(ui.day7ItemList[2]->uiScore->Text(), "--");
    EXPECT_TRUE(ui.uiCrown01->Value());
    EXPECT_FALSE(ui.uiCrown03->Value());
    EXPECT_FALSE(ui.uiCrown07->Value());
    EXPECT_FLOAT_EQ(ui.uiDay7Bar->Value(), 2.0f / 7.0f);
    // The rows above are ranked by score, but the record marks go by day: index 0 is yesterday's
    // 880 and index 1 today's 1320.
    EXPECT_TRUE(DailyTable::Shown(ui.uiDay7Record[1]));
    EXPECT_FALSE(DailyTable::Shown(ui.uiDay7Record[0]));
    EXPECT_TRUE(ui.uiDay7Toggle[0]->Value());
    EXPECT_FALSE(ui.uiDay7Toggle[2]->Value());
}

TEST(UIDaily2Test, NewGameClosesAndDeals) {
    DailyTable t("2026-12-22 10:00:00");
    OpenFromTheGameMenu(t);
    t.Tap("uiRankNewGameBtn");
    EXPECT_TRUE(t.Table().Control().GameInit()) << "the deal waits for the closing clip";
    t.Step(0.6);
    EXPECT_FALSE(Rankings(t).IsShowing());
    won_games::WaitForDeal(t.Table());
    EXPECT_EQ(t.Table().Control().GetGameType(), GameControl::GameType::normal);
    EXPECT_FALSE(t.Table().Control().GameInit());
}

} // namespace
