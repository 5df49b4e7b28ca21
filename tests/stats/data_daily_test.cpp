/*
 * Drives the daily score records through a headless game, then checks both the live object and the
 * raw preference text behind it. A month is one stored list with a slot per day, and the crown
 * count sits under a key of its own. A month is read when a test asks for it, while a changed
 * crown count is saved and picked up by a restart.
 */
#include "harness/headless_game.h"
#include "stats/data_daily.h"

#include <gtest/gtest.h>

namespace {

class DataDailyTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    DataDaily& Daily() { return DataDaily::Instance(); }
    platform::Preferences& Prefs() { return game.Engine().Prefs(); }
    harness::HeadlessGame game;
};

TEST_F(DataDailyTest, LookingAtAMonthCreatesItsRecord) {
    Daily();
    EXPECT_EQ(Prefs().GetString("allTimeCrown"), "0");
    EXPECT_FALSE(Prefs().HasKey("2024_3"));
    // Asking for the count is what writes the empty month; the check before it shows that creating
    // the object does not.
    EXPECT_EQ(Daily().GetCompleteCount(2024, 3), 0);
    EXPECT_EQ(Prefs().GetString("2024_3"), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(DataDaily::GetKeyName(2024, 12), "2024_12");
    EXPECT_EQ(DataDaily::GetKeyName(2025, 1), "2025_1");
}

TEST_F(DataDailyTest, AReplayedDayKeepsItsBestScoreAndOneCrown) {
    EXPECT_TRUE(Daily().TopScoreInMonth(2024, 3, 1));
    Daily().SetTodayScore(2024, 3, 5, 1320);
    // A weaker replay must not throw the day's best away; a stronger one raises it.
    Daily().SetTodayScore(2024, 3, 5, 880);
    EXPECT_EQ(Daily().GetScore(2024, 3, 5), 1320);
    Daily().SetTodayScore(2024, 3, 3, 1000);
    Daily().SetTodayScore(2024, 3, 3, 1100);
    EXPECT_EQ(Daily().GetScore(2024, 3, 3), 1100);
    // Days 5 and 3 were each scored twice, but only the first score of a day adds a crown, which
    // gives 2 and not 4.
    EXPECT_EQ(Daily().allTimeCrown, 2) << "replays count no new crown";
    EXPECT_EQ(Daily().GetCompleteCount(2024, 3), 2);
    EXPECT_FALSE(Daily().TopScoreInMonth(2024, 3, 1320)) << "a tie is not a top score";
    EXPECT_TRUE(Daily().TopScoreInMonth(2024, 3, 1321));
    EXPECT_FALSE(Daily().Solved(2024, 4, 30));

    game.Restart();
    EXPECT_EQ(Daily().allTimeCrown, 2);
    EXPECT_EQ(Daily().GetScore(2024, 3, 5), 1320);
    EXPECT_EQ(Daily().GetScore(2024, 3, 3), 1100);
    // The slot is the day minus one, so day 3 is the third figure and day 5 the fifth.
    EXPECT_EQ(Prefs().GetString("2024_3"),
              "[0,0,1100,0,1320,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(Daily().showingMonth, 0);
}

TEST_F(DataDailyTest, DamagedMonthReadsAsUnsolved) {
    // The list is cut off before its closing bracket. Day 31, which February lacks, must still get
    // a plain false.
    Prefs().SetString("2024_2", "[1,2");
    EXPECT_EQ(Daily().GetCompleteCount(2024, 2), 0);
    EXPECT_FALSE(Daily().Solved(2024, 2, 31));
}

// Stored figures out of range are held in range when read and written back.
TEST_F(DataDailyTest, ExtremeStoredFiguresAreHeldInRange) {
    const struct {
        const char* crowns;
        int read;
    } crownCases[] = {{"2147483647", 1000000000}, {"-4", 0}, {"12", 12}, {"lots", 0}};
    for (const auto& c : crownCases) {
        Prefs().SetString("allTimeCrown", c.crowns);
        Prefs().Save();
        game.Restart();
        EXPECT_EQ(Daily().allTimeCrown, c.read) << c.crowns;
        EXPECT_EQ(Prefs().GetString("allTimeCrown"), std::to_string(c.read)) << c.crowns;
    }
    // One above the int range, a negative, a text and a good figure, in a list far shorter than a
    // month. Two of them stay above zero, hence the count of 2.
    Prefs().SetString("2024_2", "[2147483648,-5,\"x\",7]");
    EXPECT_EQ(Daily().GetScore(2024, 2, 1), 1000000000);
    EXPECT_EQ(Daily().GetScore(2024, 2, 2), 0);
    EXPECT_EQ(Daily().GetScore(2024, 2, 4), 7);
    EXPECT_EQ(Daily().GetCompleteCount(2024, 2), 2);
    EXPECT_EQ(Prefs().GetString("2024_2").substr(0, 17), "[1000000000,0,0,7");
    // The same ceiling holds for a score set during play, not just for stored ones.
    Daily().SetTodayScore(2024, 2, 9, 2147483647);
    EXPECT_EQ(Daily().GetScore(2024, 2, 9), 1000000000);
}

} // namespace
