#include "flow/game_control.h"
#include "flow/ui_hint.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/scene/scene_object.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_game_tip_box.h"

#include <gtest/gtest.h>

namespace {

class UIBottomTest : public testing::Test {
protected:
    UIBottom* Bottom() { return table.Screens().bottom; }
    harness::TableHarness table;
};

TEST_F(UIBottomTest, HintAndUndoButtonsCallTheController) {
    table.Start();
    table.Lay({{7, "AS+"}, {8, "5H+"}});
    menu_taps::Tap(table, "uiHintBtn");
    EXPECT_TRUE(table.Control().uiHint->IsShowing()) << "the ace is shown its foundation";
    table.Game().StepSeconds(3);
    ASSERT_FALSE(table.Control().AutoPlaying());

    table.TapCard("AS");
    table.Settle();
    ASSERT_EQ(table.HistoryCount(), 1);
    menu_taps::Tap(table, "uiUndoBtn");
    table.Settle();
    EXPECT_EQ(table.HistoryCount(), 0);
    EXPECT_EQ(table.Describe(7), "AS+");
}

TEST_F(UIBottomTest, TheGameButtonIsIgnoredWhileTheGamePlaysItself) {
    table.Boot();
    table.Control().SetAutoPlaying(true);
    menu_taps::Tap(table, "uiGameBtn");
    table.Game().Step();
    EXPECT_FALSE(Bottom()->uiGameTipBox->IsShowing());
    table.Control().SetAutoPlaying(false);
}

TEST_F(UIBottomTest, TheHandleSlidesTheBarAwayAndBack) {
    table.Boot();
    platform::SceneObject* bar = Bottom()->uiBackGroundGo;
    const float expandedY = bar->LocalPosition().y;
    const float handleY = Bottom()->uiUpDownBtn->LocalPosition().y;
    EXPECT_TRUE(Bottom()->uiDailyTipGo->ActiveSelf()) << "today's challenge is unsolved";

    menu_taps::Tap(table, "uiUpDownBtn");
    table.Settle();
    EXPECT_TRUE(Bottom()->IsCollapse());
    EXPECT_LT(bar->LocalPosition().y, expandedY - 100);
    EXPECT_LT(Bottom()->uiUpDownBtn->LocalPosition().y, handleY - 100) << "the handle follows the bar";
    menu_taps::Tap(table, "uiUpDownBtn");
    table.Settle();
    EXPECT_FALSE(Bottom()->IsCollapse());
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, expandedY);
}

} // namespace
