/*
 * Checks that the record of moves, the score and the move counter stay in step. A record's score
 * follows from its two pile indices and its turn flag, and adding the record passes the points and
 * one move to the statistics. Undo takes the last record back but counts as a move itself. The
 * history and the statistics are shared objects, so a test that compares exact totals must start
 * from known values.
 */
#include "harness/table_harness.h"
#include "stats/stats.h"
#include "table/card_base.h"
#include "table/move_history.h"

#include <gtest/gtest.h>

namespace {

class MoveHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        table.Start();
        history = &MoveHistory::Instance();
        stats = &Stats::Instance();
    }

    harness::TableHarness table;
    MoveHistory* history = nullptr;
    Stats* stats = nullptr;
};

TEST_F(MoveHistoryTest, EachRecordIsScoredByItsPilesAndTurn) {
    struct Case {
        int from;
        int to;
        bool flip;
        int score;
    };
    // Leaving the waste (5) gives 5 and reaching a foundation gives 10, so 5 to 0 gives 15. A
    // turned card adds 5, so 9 to 1 with a turn is also 15. Going from a foundation to a column
    // costs 10, and between foundations nothing changes.
    const Case cases[] = {{9, 0, false, 10}, {5, 0, false, 15}, {5, 9, false, 5}, {0, 9, false, -10},
                          {9, 10, true, 5},  {9, 1, true, 15},  {6, 5, false, 0}, {5, 6, false, 5},
                          {0, 1, false, 0},  {9, 10, false, 0}};
    for (const Case& c : cases) {
        history->Clear();
        stats->Reset();
        // Starting at 50 keeps the -10 case clear of the floor at zero: it ends at 40.
        stats->FromJsonString(R"({"score":50})");
        history->Add(Move::CreateMove(c.from, c.to, 1, c.flip, 0, false));
        ASSERT_EQ(history->Count(), 1);
        EXPECT_EQ(history->Get().back().score, c.score) << c.from << "->" << c.to;
        EXPECT_EQ(stats->Score(), 50 + c.score) << c.from << "->" << c.to;
        EXPECT_EQ(stats->Moves(), 1);
        EXPECT_FALSE(stats->IsPaused());
    }
}

TEST_F(MoveHistoryTest, FoundationToColumnAtScoreFiveFloorsTheScoreButRecordsMinusTen) {
    table.Lay({{0, "AS+ 2S+ 3S+ 4S+ 5S+"}, {7, "6H+"}});
    stats->FromJsonString(R"({"score":5,"moves":0,"timeElapse":0})");
    table.DragCardToPile(table.Card("5S"), 7);
    EXPECT_EQ(table.Describe(7), "6H+ 5S+");
    ASSERT_EQ(history->Count(), 1);
    // The record keeps the full -10 although only 5 points could be taken.
    EXPECT_EQ(history->Get().back().score, -10);
    EXPECT_EQ(table.Score(), 0);
    // Undoing a move that cost points gives nothing back.
    table.Undo();
    table.Settle();
    EXPECT_EQ(table.Describe(0), "AS+ 2S+ 3S+ 4S+ 5S+");
    EXPECT_EQ(table.Score(), 0);
}

TEST_F(MoveHistoryTest, ThreeDrawsARecycleADrawAndAWasteMoveGiveSixRecordsAndTen) {
    table.Lay({{6, "4D- 9S- 5H-"}, {7, "5C+"}});
    for (int i = 0; i < 3; ++i) {
        table.PressStock();
        table.Settle();
    }
    // The stock is dealt from the front of its listing, so 4D comes first and ends up at the
    // bottom of the waste.
    EXPECT_EQ(table.Describe(5), "4D+ 9S+ 5H+");
    table.PressStock(); // the empty stock: the waste turns over
    table.Settle();
    EXPECT_EQ(table.Describe(6), "4D- 9S- 5H-");
    table.PressStock();
    table.Settle();
    table.TapCard("4D");
    table.Settle();
    EXPECT_EQ(table.Describe(7), "5C+ 4D+");
    // Three draws, one record for the whole recycle, one draw and the tap make 6.
    EXPECT_EQ(history->Count(), 6);
    // The draws give 0, the recycle from waste to stock gives 5 and the move from waste to column
    // another 5.
    EXPECT_EQ(table.Score(), 10);
    EXPECT_EQ(table.Moves(), 6);
}

TEST_F(MoveHistoryTest, PopOnAnEmptyHistoryCountsNothing) {
    EXPECT_FALSE(history->Pop().has_value());
    EXPECT_EQ(stats->Moves(), 0);
    table.Undo();
    EXPECT_EQ(stats->Moves(), 0);
}

TEST_F(MoveHistoryTest, OnlyCardOfAColumnToAFoundationRecordsNoTurn) {
    table.Lay({{9, "AH+"}});
    table.TapCard("AH");
    ASSERT_EQ(history->Count(), 1);
    // No card lay under the ace, so nothing turns and the score is 10 instead of 15.
    EXPECT_FALSE(history->Get().back().flip);
    EXPECT_EQ(history->Get().back().score, 10);
}

TEST_F(MoveHistoryTest, UndoOfATapThatTurnedACardTurnsItBack) {
    table.Lay({{7, "9C+"}, {8, "2D- 8H+"}});
    table.TapCard("8H");
    table.Settle();
    EXPECT_EQ(table.Score(), 5);
    EXPECT_TRUE(table.Card("2D")->IsFlip());
    table.Undo();
    table.Settle();
    EXPECT_EQ(table.Describe(8), "2D- 8H+");
    EXPECT_FALSE(table.Card("2D")->clickable);
    // The 5 points for turning 2D are taken back, while the undo counts as the second move.
    EXPECT_EQ(table.Score(), 0);
    EXPECT_EQ(table.Moves(), 2);
}

TEST_F(MoveHistoryTest, JsonFormRoundTrips) {
    history->Add(Move::CreateMove(6, 5, 3, false, 0, true));
    history->Add(Move::CreateMove(9, 0, 1, true, 0, false));
    const std::string text = history->ToJsonString();
    EXPECT_EQ(text, R"([{"from":6,"to":5,"count":3,"flip":false,"score":0,"reverse":true},)"
                    R"({"from":9,"to":0,"count":1,"flip":true,"score":15,"reverse":false}])");
    history->Clear();
    ASSERT_TRUE(history->FromJsonString(text));
    ASSERT_EQ(history->Count(), 2);
    // 10 for the foundation plus 5 for the turned card, although CreateMove was given 0.
    EXPECT_EQ(history->Get()[1].score, 15);
    EXPECT_TRUE(history->Get()[0].reverse);
    // An object is not a list of records: loading fails and the two records loaded before stay.
    EXPECT_FALSE(history->FromJsonString("{\"from\":1}"));
    EXPECT_EQ(history->Count(), 2);
}

} // namespace
