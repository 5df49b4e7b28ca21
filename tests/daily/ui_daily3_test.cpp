/*
 * Checks the seven-day screen, first empty and then with wins on two days running. The first part
 * opens it from the game menu and closes it with its confirm button; the second stores wins while
 * it is closed and shows it again, so the badges and history rows must be filled from the stored
 * scores on showing.
 */
#include "daily/ui_daily3.h"
#include "daily/ui_daily3_history_item.h"
#include "daily/ui_daily3_item.h"
#include "daily_table.h"
#include "platform/ui/label.h"
#include "stats/score_stats.h"
#include "ui/ui_bottom.h"

#include <gtest/gtest.h>

namespace {

using daily_table::DailyTable;

UIDaily3& Week(DailyTable& t) {
    return *static_cast<UIDaily3*>(t.Screens().bottom->ui7Day);
}

TEST(UIDaily3Test, BadgesAndRowsFollowTheWindow) {
    DailyTable t("2026-12-21 10:00:00");
    UIDaily3& ui = Week(t);
    ASSERT_EQ(ui.dailyItemList.size(), 7u);
    ASSERT_EQ(ui.dailyHistoryItemList.size(), 7u);
    t.Tap("uiGameBtn");
    t.Step(0.5);
    t.Tap("uiDaily7Btn");
    ASSERT_TRUE(ui.IsShowing());
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(DailyTable::Shown(ui.dailyItemList[static_cast<size_t>(i)]->uiDoneGo)) << i;
        EXPECT_EQ(ui.dailyHistoryItemList[static_cast<size_t>(i)]->uiNo->Text(), std::to_string(i + 1));
        EXPECT_EQ(ui.dailyHistoryItemList[static_cast<size_t>(i)]->uiDate->Text(), "--");
        // Rows 0, 2, 4 and 6 have the background, which gives the list its stripes.
        EXPECT_EQ(DailyTable::Shown(ui.dailyHistoryItemList[static_cast<size_t>(i)]->uiBGGo), i % 2 == 0);
    }
    t.Tap("ui7DayConfirmBtn");
    t.Step(0.5);
    EXPECT_FALSE(ui.IsShowing());

    ScoreStats::Instance().SetTodayScore(880, 100, 200);
    t.Table().Game().Engine().Clock().Advance(86400);
    ScoreStats::Instance().SetTodayScore(1320, 90, 180);
    ui.Show(true);
    EXPECT_TRUE(DailyTable::Shown(ui.dailyItemList[0]->uiDoneGo));
    EXPECT_TRUE(DailyTable::Shown(ui.dailyItemList[1]->uiDoneGo));
    EXPECT_FALSE(DailyTable::Shown(ui.dailyItemList[2]->uiDoneGo));
    // The history runs from the oldest day: row 0 is the 21st with 880, row 1 the 22nd with 1320.
    // The icon belongs to the better score, so only row 1 of these two has it.
    EXPECT_EQ(ui.dailyHistoryItemList[0]->uiDate->Text(), "2026-12-21");
    EXPECT_EQ(ui.dailyHistoryItemList[1]->uiScore->Text(), "1320");
    EXPECT_FALSE(DailyTable::Shown(ui.dailyHistoryItemList[0]->uiIconGo));
    EXPECT_TRUE(DailyTable::Shown(ui.dailyHistoryItemList[1]->uiIconGo));
    // Back closes it, as the menu bar's other screens.
    t.Table().Game().PressBack();
    t.Step(0.5);
    EXPECT_FALSE(ui.IsShowing());
}

} // namespace
