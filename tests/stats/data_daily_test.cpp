#include "harness/headless_game.h"
#include "stats/data_daily.h"

#include <gtest/gtest.h>

namespace {

class DataDailyTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    DataDaily& Daily() { return *DataDaily::Instance(); }
    platform::Preferences& Prefs() { return game.Engine().Prefs(); }
    harness::HeadlessGame game;
};

TEST_F(DataDailyTest, LookingAtAMonthCreatesItsRecord) {
    Daily();
    EXPECT_EQ(Prefs().GetString("allTimeCrown"), "0");
    EXPECT_FALSE(Prefs().HasKey("2024_3"));
    EXPECT_EQ(Daily().GetCompleteCount(2024, 3), 0);
    EXPECT_EQ(Prefs().GetString("2024_3"), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(DataDaily::GetKeyName(2024, 12), "2024_12");
    EXPECT_EQ(DataDaily::GetKeyName(2025, 1), "2025_1");
}

TEST_F(DataDailyTest, AReplayedDayKeepsTheLatestScoreAndOneCrown) {
    EXPECT_TRUE(Daily().TopScoreInMonth(2024, 3, 1));
    Daily().SetTodayScore(2024, 3, 5, 1320);
    Daily().SetTodayScore(2024, 3, 5, 880);
    Daily().SetTodayScore(2024, 3, 3, 1000);
    EXPECT_EQ(Daily().GetScore(2024, 3, 5), 880);
    EXPECT_EQ(Daily().allTimeCrown, 2);
    EXPECT_EQ(Daily().GetCompleteCount(2024, 3), 2);
    EXPECT_FALSE(Daily().TopScoreInMonth(2024, 3, 1000)) << "a tie is not a top score";
    EXPECT_TRUE(Daily().TopScoreInMonth(2024, 3, 1001));
    EXPECT_FALSE(Daily().Solved(2024, 4, 30));

    game.Restart();
    EXPECT_EQ(Daily().allTimeCrown, 2);
    EXPECT_EQ(Daily().GetScore(2024, 3, 3), 1000);
    EXPECT_EQ(Daily().showingMonth, 0);
}

TEST_F(DataDailyTest, DamagedMonthReadsAsUnsolved) {
    Prefs().SetString("2024_2", "[1,2");
    EXPECT_EQ(Daily().GetCompleteCount(2024, 2), 0);
    EXPECT_FALSE(Daily().Solved(2024, 2, 31));
}

} // namespace
