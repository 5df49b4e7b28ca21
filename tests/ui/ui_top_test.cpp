/*
 * Plays one move on a laid-out table and checks that the top bar shows its score, move count and
 * running clock.
 */
#include "harness/table_harness.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/label.h"
#include "stats/stats.h"
#include "ui/ui_top.h"

#include <gtest/gtest.h>

namespace {

TEST(UITopTest, ShowsScoreMovesAndClockAfterAMove) {
    harness::TableHarness table;
    table.Start();
    table.Lay({{7, "AS+"}, {8, "5H+"}});
    table.TapCard("AS");
    // Long enough for the clock to pass a full second; a shorter step could leave it at 00:00.
    table.Game().StepSeconds(2.2);
    const UITop* top = table.Game().Engine().Scenes().FindObjectOfType<UITop>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->uiScore->Text(), "10");
    EXPECT_EQ(top->uiMoves->Text(), "1");
    EXPECT_EQ(top->uiTime->Text(), Stats::Instance().Time());
    EXPECT_NE(top->uiTime->Text(), "00:00") << "the clock runs from the first move";
}

} // namespace
