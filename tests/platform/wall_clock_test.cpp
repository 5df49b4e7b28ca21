/*
 * Checks that date text is parsed strictly and that the game's clock advances with the frames it
 * runs and can be set or moved by hand.
 */
#include "harness/headless_game.h"
#include "platform/time/wall_clock.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;
using platform::WallClock;

TEST(WallClockTest, ParsesOnlyRealDates) {
    // Leap years count, so 29 February passes for 2024 and fails for 2025. The time may be left
    // out whole but not in part.
    const std::pair<const char*, bool> cases[] = {
        {"2024-03-07 09:05:00", true},  {"2024-02-29 23:59:59", true},  {"2024-03-07", true},
        {"2025-02-29 00:00:00", false}, {"2024-13-01 00:00:00", false}, {"2024-03-07 24:00:00", false},
        {"2024-03-07 10:00", false},    {"yesterday", false},           {"2024-03-07 10:00:00x", false}};
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(DateTime::Parse(text).has_value(), valid) << text;
    }
    // 7 March 2024 was a Thursday.
    EXPECT_EQ(DateTime::Parse("2024-03-07 09:05:00")->dayOfWeek, 4);
}

TEST(WallClockTest, VirtualClockRunsWithTheEngineAndCanBeSetAndMoved) {
    harness::HeadlessGame game;
    game.Start();
    WallClock& clock = game.Engine().Clock();
    // Two seconds before midnight, so the three seconds stepped below must also carry into the
    // next day.
    clock.SetLocal(*DateTime::Parse("2024-03-07 23:59:58"));
    EXPECT_EQ(clock.Now().ToString(), "2024-03-07 23:59:58");
    game.StepSeconds(3);
    EXPECT_EQ(clock.Now().ToString(), "2024-03-08 00:00:01");
    clock.Advance(86400);
    EXPECT_EQ(clock.Now().ToString(), "2024-03-09 00:00:01");
    EXPECT_EQ(clock.UnixSeconds(), WallClock::FromLocal(*DateTime::Parse("2024-03-09 00:00:01")) / 1000);
}

} // namespace
