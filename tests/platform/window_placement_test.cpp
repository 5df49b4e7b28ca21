/*
 * Checks that a window placement survives being written as text and read back, and that malformed
 * or out-of-range text yields no placement at all.
 */
#include "platform/display/window_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::WindowPlacement;

TEST(WindowPlacementTest, ReadsBackWhatItWrites) {
    // The negative x must survive, since a window can stand on a monitor left of the main one.
    const WindowPlacement placement{-1200, 40, 1280, 720, true};
    const auto back = WindowPlacement::Parse(placement.Format());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Format(), "-1200,40,1280,720,1");
    EXPECT_TRUE(back->fullScreen);
}

TEST(WindowPlacementTest, RefusesDamagedOrAbsurdText) {
    // Stray spaces, missing or extra fields and a flag other than 0 or 1 each refuse the whole
    // text.
    for (const std::string text : {"", "1,2,3,4", "1,2,800,600,0,9", "a,2,800,600,0", "1,2,800,600,2",
                                   "1,2,100,600,0", "1,2,800,20000,0", "999999,2,800,600,0", "1,,800,600,0",
                                   "1,2,800,600,0 ", "1, 2,800,600,0", "1,2,800,600,"}) {
        EXPECT_FALSE(WindowPlacement::Parse(text).has_value()) << '"' << text << '"';
    }
}

} // namespace
