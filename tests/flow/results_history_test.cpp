// The results history as the table fills it: every game won or given up for another deal is one row,
// with the figures, draw mode, kind and deal it had.
#include "flow/game_control.h"
#include "flow/solvable_data.h"
#include "harness/table_harness.h"
#include "settings/game_setting.h"
#include "stats/game_history.h"
#include "stats/total_stats.h"
#include "ui/won_games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ResultsHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        table.Boot();
        table.Game().Engine().Clock().SetLocal(*platform::DateTime::Parse("2026-12-22 09:00:00"));
        SolvableData& tables = SolvableData::Instance();
        for (int i = 0; i < 100 && !tables.Loaded(); ++i) {
            table.Game().Step();
        }
        ASSERT_TRUE(tables.Loaded());
    }
    const std::vector<GameHistory::Game>& Games() { return GameHistory::Instance().Games(); }
    // Deals an ordinary game (a proven deal, as a new player gets) and makes one move in it, three
    // seconds in; returns the deal's number.
    int DealAndPlay() {
        table.Control().StartNewGame();
        won_games::WaitForDeal(table);
        table.Settle();
        table.PressStock();
        table.Game().StepSeconds(3);
        EXPECT_GT(table.Control().DealNumber(), 0);
        return table.Control().DealNumber();
    }
    harness::TableHarness table;
};

TEST_F(ResultsHistoryTest, AGivenUpGameIsARowWithItsFigures) {
    const int dealt = DealAndPlay();
    ASSERT_TRUE(Games().empty()) << "a game under way is not in the history";
    table.Control().StartNewGame();
    won_games::WaitForDeal(table);
    ASSERT_EQ(Games().size(), 1u);
    const GameHistory::Game& lost = Games()[0];
    EXPECT_FALSE(lost.won);
    EXPECT_EQ(lost.drawMode, 1);
    EXPECT_FALSE(lost.daily);
    EXPECT_EQ(lost.deal, dealt);
    EXPECT_EQ(lost.moves, 1);
    EXPECT_GE(lost.time, 3);
    EXPECT_EQ(lost.local.substr(0, 10), "2026-12-22");
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().gamePlayed, 1) << "the statistics count the same game";

    // A daily game over a game with moves gives that one up too; the daily game, won, is a daily row.
    table.PressStock();
    table.Game().StepSeconds(1);
    won_games::WinDaily(table, *platform::DateTime::Parse("2026-12-20"), 880, 130, 402);
    ASSERT_EQ(Games().size(), 3u);
    EXPECT_FALSE(Games()[1].won);
    EXPECT_FALSE(Games()[1].daily);
    EXPECT_TRUE(Games()[2].won);
    EXPECT_TRUE(Games()[2].daily);
    EXPECT_EQ(Games()[2].score, 880);
    EXPECT_EQ(Games()[2].moves, 130);
    EXPECT_EQ(Games()[2].time, 402);
}

TEST_F(ResultsHistoryTest, AWinIsARowInItsDrawMode) {
    GameSetting::Instance().cardMode = 3;
    won_games::WinNormal(table, 1320, 95, 402);
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_TRUE(Games()[0].won);
    EXPECT_EQ(Games()[0].drawMode, 3);
    EXPECT_EQ(Games()[0].deal, table.Control().DealNumber());
    EXPECT_EQ(Games()[0].score, 1320);
    EXPECT_EQ(TotalStats::Instance().GetDraw3Stats().gameWon, 1);
    table.Control().StartNewGame();
    won_games::WaitForDeal(table);
    EXPECT_EQ(Games().size(), 1u) << "a won game is not given up again";
}

TEST_F(ResultsHistoryTest, AResumedGameKeepsItsDealNumber) {
    const int dealt = DealAndPlay();
    table.Game().Engine().SetPaused(true);
    table.Reboot();
    table.Game().Step(2);
    table.Settle();
    ASSERT_FALSE(table.Control().GameInit()) << "the game resumes";
    EXPECT_EQ(table.Control().DealNumber(), dealt);
    // Dealt as usual, from no proven table: the next game names no deal.
    GameSetting::Instance().winnableOnly = 0;
    SolvableData::Instance().roundList.clear();
    table.Control().StartNewGame();
    won_games::WaitForDeal(table);
    ASSERT_EQ(Games().size(), 1u);
    EXPECT_EQ(Games()[0].deal, dealt);
    table.PressStock();
    table.Control().StartNewGame();
    won_games::WaitForDeal(table);
    ASSERT_EQ(Games().size(), 2u);
    EXPECT_EQ(Games()[1].deal, 0);
}

} // namespace
