/*
 * Checks the lifetime records, kept separately for draw 1 and draw 3 and combined on request into
 * a total. A finished game goes in through one call that updates the counts, streak and bests of
 * its mode and stores them as JSON. In the bests, 0 stands for none yet, which affects the
 * new-best checks, the total and the texts shown. Damaged or extreme records are saved and then
 * read through a restart.
 */
#include "harness/headless_game.h"
#include "stats/total_stats.h"

#include <gtest/gtest.h>

namespace {

class TotalStatsTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    TotalStats& Totals() { return TotalStats::Instance(); }
    harness::HeadlessGame game;
};

TEST_F(TotalStatsTest, FreshRecordsAreStoredAtStart) {
    Totals();
    // Stored texts are compared whole, so the order of the fields matters as much as their values.
    const std::string zero =
        R"({"gamePlayed":0,"gameWon":0,"winningStreak":0,"lastGameResult":false,"bestMoves":0,)"
        R"("bestScore":0,"bestTime":0,"cumulativeScore":0})";
    EXPECT_EQ(game.Engine().Prefs().GetString("draw1ModelStats"), zero);
    EXPECT_EQ(game.Engine().Prefs().GetString("draw3ModelStats"), zero);
    const TotalStats::Stats total = Totals().GetTotalStats();
    // With no games played there is nothing to divide by, and a best time of 0 is shown as dashes,
    // not as 00:00.
    EXPECT_EQ(total.WinPercentage(), "0%");
    EXPECT_EQ(total.BestTime(), "--:--");
}

TEST_F(TotalStatsTest, FirstWinSetsEveryBestAndATieIsNotNew) {
    // Nothing is recorded yet, so any positive figure is a new best; a score of 0 is not.
    EXPECT_TRUE(Totals().IsNewBestMoves(1, 120));
    EXPECT_TRUE(Totals().IsNewBestTime(1, 300));
    EXPECT_TRUE(Totals().IsNewBestScore(1, 700));
    EXPECT_FALSE(Totals().IsNewBestScore(1, 0));
    // The arguments are draw mode, won, score, moves and time in seconds.
    Totals().SetGameStats(1, true, 700, 120, 300);
    EXPECT_FALSE(Totals().IsNewBestMoves(1, 120));
    EXPECT_FALSE(Totals().IsNewBestTime(1, 300));
    EXPECT_FALSE(Totals().IsNewBestScore(1, 700));
    EXPECT_TRUE(Totals().IsNewBestMoves(3, 500)) << "the modes keep apart";
    const auto& d1 = Totals().GetDraw1Stats();
    EXPECT_EQ(d1.bestMoves, 120);
    EXPECT_EQ(d1.bestTime, 300);
    EXPECT_EQ(d1.bestScore, 700);
}

TEST_F(TotalStatsTest, StreakCountsTheCurrentRunOfWins) {
    // Each pair is a result and the streak expected right after it; the loss in the middle sends
    // the run back to 0.
    const std::pair<bool, int> games[] = {{true, 1}, {true, 2}, {false, 0}, {true, 1}, {true, 2}, {true, 3}};
    for (const auto& [won, streak] : games) {
        Totals().SetGameStats(3, won, won ? 100 : 0, won ? 90 : 0, won ? 200 : 0);
        EXPECT_EQ(Totals().GetDraw3Stats().winningStreak, streak);
    }
    EXPECT_EQ(Totals().GetDraw1Stats().winningStreak, 0);
    EXPECT_EQ(Totals().GetTotalStats().winningStreak, 3);
    Totals().ResetData();
    EXPECT_EQ(Totals().GetDraw3Stats().winningStreak, 0);
}

TEST_F(TotalStatsTest, LossLowersThePercentageAndKeepsTheBests) {
    Totals().SetGameStats(1, true, 500, 100, 240);
    // A loss is passed with zeros. Fewer moves and less time are better, so taking these as
    // results would wipe out the bests of 100 and 240.
    Totals().SetGameStats(1, false, 0, 0, 0);
    Totals().SetGameStats(1, false, 0, 0, 0);
    const auto& d1 = Totals().GetDraw1Stats();
    EXPECT_EQ(d1.gamePlayed, 3);
    EXPECT_EQ(d1.WinPercentage(), "33.33%");
    EXPECT_EQ(d1.bestMoves, 100);
    EXPECT_EQ(d1.bestTime, 240);
    EXPECT_EQ(d1.BestTime(), "04:00");
    EXPECT_FALSE(d1.lastGameResult);
}

TEST_F(TotalStatsTest, PercentagesAndTimesAsShown) {
    struct Case {
        int played, won;
        const char* percent;
    };
    // At most two decimals are shown and zeros at the end are dropped: 1 of 8 is 12.5%, and 2 of 3
    // rounds to 66.67%.
    for (const Case& c : {Case{3, 1, "33.33%"}, Case{3, 2, "66.67%"}, Case{8, 1, "12.5%"}, Case{4, 4, "100%"},
                          Case{7, 0, "0%"}, Case{0, 0, "0%"}}) {
        TotalStats::Stats s;
        s.gamePlayed = c.played;
        s.gameWon = c.won;
        EXPECT_EQ(s.WinPercentage(), c.percent) << c.won << " of " << c.played;
    }
    TotalStats::Stats s;
    s.bestTime = 3725;
    // Minutes are not carried into hours here: 3725 is 62 times 60 plus 5. The clock of the
    // running game shows hours instead.
    EXPECT_EQ(s.BestTime(), "62:05");
    s.bestTime = 180;
    EXPECT_EQ(s.BestTime(), "03:00");
}

TEST_F(TotalStatsTest, TotalTakesTheBestsThatExist) {
    Totals().SetGameStats(1, true, 1320, 95, 187);
    Totals().SetGameStats(3, false, 0, 0, 0);
    TotalStats::Stats total = Totals().GetTotalStats();
    // Draw 3 has only a loss, so its bests are still 0. A plain minimum of the two modes would
    // return that 0 in place of 95.
    EXPECT_EQ(total.bestMoves, 95);
    EXPECT_EQ(total.bestTime, 187);
    Totals().SetGameStats(3, true, 900, 130, 150);
    total = Totals().GetTotalStats();
    // Each best is chosen on its own: moves and score come from draw 1, the time of 150 from draw
    // 3. Only the counts and scores add up, as in 1320 + 900 = 2220.
    EXPECT_EQ(total.bestMoves, 95);
    EXPECT_EQ(total.bestTime, 150);
    EXPECT_EQ(total.bestScore, 1320);
    EXPECT_EQ(total.gamePlayed, 3);
    EXPECT_EQ(total.cumulativeScore, 2220);
}

TEST_F(TotalStatsTest, RecordsSurviveARestartAndDamageFallsBack) {
    Totals().SetGameStats(1, true, 500, 100, 240);
    game.Engine().Prefs().SetString("draw3ModelStats", "{not json");
    // Saved before the restart so that the damaged text is what the next start reads.
    game.Engine().Prefs().Save();
    game.Restart();
    EXPECT_EQ(Totals().GetDraw1Stats().gameWon, 1);
    // Only the damaged mode falls back to zeros; draw 1 keeps its win.
    EXPECT_EQ(Totals().GetDraw3Stats().gamePlayed, 0);
    EXPECT_EQ(game.Engine().Prefs().GetString("draw3ModelStats"), "{not json")
        << "kept until the next change";
}

} // namespace

namespace {

// Extreme stored figures (a hand-edited store) are held in range when read, written back, and the next
// game's arithmetic cannot overflow.
TEST_F(TotalStatsTest, ExtremeStoredFiguresAreHeldInRange) {
    struct Case {
        const char* stored;
        TotalStats::Stats read;
    };
    // The last case has figures that are each in range but do not fit together: 9 wins in 3 games
    // are cut to 3, and the streak of 12 to those 3 wins.
    const Case cases[] = {
        {R"({"gamePlayed":2147483647,"gameWon":2147483647,"winningStreak":2147483647,"lastGameResult":true,)"
         R"("bestMoves":2147483647,"bestScore":2147483647,"bestTime":2147483647,"cumulativeScore":2147483647})",
         {1000000000, 1000000000, 1000000000, true, 1000000000, 1000000000, 1000000000, 1000000000}},
        {R"({"gamePlayed":-5,"gameWon":-1,"winningStreak":-3,"lastGameResult":false,)"
         R"("bestMoves":-1,"bestScore":-2147483648,"bestTime":-60,"cumulativeScore":-7})",
         {0, 0, 0, false, 0, 0, 0, 0}},
        {R"({"gamePlayed":3,"gameWon":9,"winningStreak":12,"lastGameResult":true,)"
         R"("bestMoves":90,"bestScore":700,"bestTime":200,"cumulativeScore":900})",
         {3, 3, 3, true, 90, 700, 200, 900}},
    };
    for (const Case& c : cases) {
        game.Engine().Prefs().SetString(TotalStats::kDraw1Key, c.stored);
        // Both modes get the same figures, so the total has to add two records at the ceiling:
        // 2,000,000,000, which still fits below the int limit of 2,147,483,647.
        game.Engine().Prefs().SetString(TotalStats::kDraw3Key, c.stored);
        game.Engine().Prefs().Save();
        game.Restart();
        const TotalStats::Stats& s = Totals().GetDraw1Stats();
        // Comparing the JSON texts covers every stored field in one check.
        EXPECT_EQ(platform::ToJson(s), platform::ToJson(c.read)) << c.stored;
        EXPECT_EQ(game.Engine().Prefs().GetString(TotalStats::kDraw1Key), platform::ToJson(c.read))
            << "written back";
        const TotalStats::Stats total = Totals().GetTotalStats();
        EXPECT_GE(total.gamePlayed, 0);
        EXPECT_GE(total.cumulativeScore, 0);
        // A game with the largest int as its score, added to a record that may already be full. An
        // overflow would show as a figure lower than before; one that stays at the ceiling is
        // accepted.
        Totals().SetGameStats(1, true, 2147483647, 5, 5);
        EXPECT_GE(Totals().GetDraw1Stats().gamePlayed, c.read.gamePlayed);
        EXPECT_GE(Totals().GetDraw1Stats().cumulativeScore, c.read.cumulativeScore);
        // Wins may not pass games played, even when both counts are at the ceiling.
        EXPECT_LE(Totals().GetDraw1Stats().gameWon, Totals().GetDraw1Stats().gamePlayed);
    }
}

} // namespace
