/*
 * Covers the figures of the game in play: score, moves and a clock that can stop and go on. The
 * clock keeps a banked total plus a running stretch; the first move starts the stretch, while
 * pausing or banking adds it to the total. Time passes only when a test advances the engine clock,
 * so expected seconds are exact. The win bonus and the stored form are tested by loading a state
 * from JSON, which leaves the clock stopped.
 */
#include "harness/headless_game.h"
#include "stats/stats.h"

#include <gtest/gtest.h>

namespace {

class StatsTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        // None of these tests restarts the game, so one pointer taken after the start serves the
        // whole test.
        stats = &Stats::Instance();
    }

    void Wait(double seconds) { game.Engine().Clock().Advance(seconds); }

    harness::HeadlessGame game;
    Stats* stats = nullptr;
};

TEST_F(StatsTest, AFreshGameShowsNothingAndTheClockWaitsForTheFirstMove) {
    EXPECT_EQ(stats->Score(), 0);
    EXPECT_EQ(stats->Moves(), 0);
    EXPECT_TRUE(stats->IsPaused());
    // These 30 seconds come before the first move and must not count: the 75 after it alone give
    // 01:15.
    Wait(30);
    EXPECT_EQ(stats->Time(), "00:00");
    stats->AddMoves();
    EXPECT_FALSE(stats->IsPaused());
    Wait(75);
    EXPECT_EQ(stats->Time(), "01:15");
    EXPECT_EQ(Stats::saveDataName(), "Stats");
}

TEST_F(StatsTest, ScoreChangesAndTheirFloor) {
    EXPECT_EQ(stats->Move2Site(), 10);
    EXPECT_EQ(stats->FlipCard(), 5);
    EXPECT_EQ(stats->DrawCard(), 5);
    EXPECT_EQ(stats->Score(), 20);
    stats->MinusScore(15);
    EXPECT_EQ(stats->Score(), 5);
    // The full change of -10 is returned although only 5 points are left to take; the score itself
    // stops at 0.
    EXPECT_EQ(stats->MoveOutSite(), -10);
    EXPECT_EQ(stats->Score(), 0);
    stats->MinusScore(3);
    EXPECT_EQ(stats->Score(), 0);
}

TEST_F(StatsTest, PausingBanksTheRunningStretchOnce) {
    stats->AddMoves();
    Wait(40);
    stats->Pause();
    EXPECT_EQ(stats->TimeElapse(), 40);
    Wait(100);
    // A second pause finds no running stretch, so the 100 seconds since the first are not added.
    stats->Pause();
    EXPECT_EQ(stats->TimeElapse(), 40);
    EXPECT_EQ(stats->Time(), "00:00"); // never produced while running
    // The next move starts the clock again.
    stats->AddMoves();
    Wait(20);
    // 40 banked seconds plus 20 running ones make a minute.
    EXPECT_EQ(stats->Time(), "01:00");
    stats->Pause();
    Wait(20);
    EXPECT_EQ(stats->Time(), "01:00");
    EXPECT_EQ(stats->Moves(), 2);
}

// A save during play banks the time so far and the clock runs on; a stopped clock stays stopped.
TEST_F(StatsTest, BankingKeepsTheClockRunning) {
    stats->Bank();
    EXPECT_TRUE(stats->IsPaused());
    EXPECT_EQ(stats->TimeElapse(), 0);
    stats->AddMoves();
    Wait(40);
    stats->Bank();
    EXPECT_EQ(stats->TimeElapse(), 40);
    EXPECT_FALSE(stats->IsPaused());
    Wait(25);
    // Only the 25 seconds since the last bank are added to the 40. Counting from the first move
    // again would give 105.
    stats->Bank();
    EXPECT_EQ(stats->TimeElapse(), 65);
    EXPECT_EQ(stats->Time(), "01:05");
    Wait(5);
    stats->Pause();
    EXPECT_EQ(stats->TimeElapse(), 70) << "nothing counted twice";
    stats->Bank();
    Wait(30);
    stats->Bank();
    EXPECT_TRUE(stats->IsPaused());
    EXPECT_EQ(stats->TimeElapse(), 70);
}

TEST_F(StatsTest, ClockText) {
    // The hours appear from 3600 seconds on; 3725 is 1 hour, 2 minutes and 5 seconds.
    const std::pair<int, const char*> cases[] = {{0, "00:00"},       {75, "01:15"},      {3599, "59:59"},
                                                 {3600, "01:00:00"}, {3725, "01:02:05"}, {7265, "02:01:05"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Stats::FormatClock(seconds), text) << seconds;
    }
}

TEST_F(StatsTest, WinBonus) {
    struct Case {
        int time;
        int moves;
        int bonus;
    };
    // No time or no moves means no bonus. A slow game can still earn one, as 400 seconds with 26
    // moves gives 600, while 301 seconds with 53 moves gives nothing.
    const Case cases[] = {{100, 120, 240}, {60, 52, 700}, {400, 26, 600},
                          {0, 10, 0},      {10, 0, 0},    {301, 53, 0}};
    for (const Case& c : cases) {
        // Loading replaces the whole state, so the cases do not add up; the 7 shows that the bonus
        // goes on top of the score.
        ASSERT_TRUE(stats->FromJsonString("{\"score\":7,\"moves\":" + std::to_string(c.moves) +
                                          ",\"timeElapse\":" + std::to_string(c.time) + "}"));
        stats->SetWin();
        EXPECT_EQ(stats->Score(), 7 + c.bonus) << c.time << " s, " << c.moves << " moves";
    }
}

TEST_F(StatsTest, StoredForm) {
    ASSERT_TRUE(stats->FromJsonString(R"({"score":10,"moves":3,"timeElapse":75})"));
    EXPECT_EQ(stats->Score(), 10);
    EXPECT_EQ(stats->Moves(), 3);
    EXPECT_EQ(stats->Time(), "01:15");
    Wait(50);
    EXPECT_EQ(stats->Time(), "01:15");
    EXPECT_TRUE(stats->IsPaused());
    EXPECT_EQ(stats->ToJsonString(), R"({"score":10,"moves":3,"timeElapse":75})");

    // Fields left out are read as 0 and do not keep the 10 and 75 loaded before.
    ASSERT_TRUE(stats->FromJsonString(R"({"moves":4})"));
    EXPECT_EQ(stats->Score(), 0);
    EXPECT_EQ(stats->TimeElapse(), 0);
    EXPECT_FALSE(stats->FromJsonString("[1,2]"));
    EXPECT_FALSE(stats->FromJsonString("{\"score\":"));
    // Both rejected texts leave the earlier state alone, so the 4 moves are still there.
    EXPECT_EQ(stats->Moves(), 4);
}

TEST_F(StatsTest, ResetStartsAfresh) {
    stats->Move2Site();
    stats->AddMoves();
    Wait(10);
    stats->Pause();
    stats->Reset();
    EXPECT_EQ(stats->Score(), 0);
    EXPECT_EQ(stats->Moves(), 0);
    EXPECT_EQ(stats->TimeElapse(), 0);
    EXPECT_TRUE(stats->IsPaused());
    EXPECT_EQ(stats->Time(), "00:00");
}

} // namespace
