/*
 * Follows a win from the last card through the flying cards to the win screen. Win brings a table
 * to the start of the celebration, and the tests then let it run out or cut it short. They check
 * the order that matters: statistics and saved game are dealt with as the flight starts, the win
 * screen waits for its end, and the cards are back on their piles when it shows.
 */
#include "flow/game_control.h"
#include "flow/win_celebration.h"
#include "harness/table_harness.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "settings/game_setting.h"
#include "stats/total_stats.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_game_win.h"
#include "ui/ui_message_box_ny.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Drags the last card home and runs frames until the celebration starts.
void Win(harness::TableHarness& table) {
    // The king of clubs is the missing card and pile 3 its foundation.
    table.Lay(harness::TableHarness::OneMoveFromWin());
    table.DragCardToPile(table.Card("KC"), 3);
    // At most 120 frames, so a celebration that does not start fails the assertion below instead
    // of hanging. That assertion ends this helper, not the test calling it.
    for (int i = 0; i < 120 && !table.Screens().Celebrating(); ++i) {
        table.Game().Step();
    }
    ASSERT_TRUE(table.Screens().Celebrating());
}

bool WinScreenShowing(harness::TableHarness& table) {
    return table.Screens().uiGameWin->IsShowing();
}

TEST(WinCelebrationTest, TheWinIsRecordedBeforeTheCardsFlyAndTheScreenFollowsThem) {
    harness::TableHarness table;
    table.Start();
    // The win is measured as a difference from this count, not as a fixed total.
    const int wonBefore = TotalStats::Instance().GetTotalStats().gameWon;
    Win(table);
    EXPECT_EQ(TotalStats::Instance().GetTotalStats().gameWon, wonBefore + 1) << "recorded as it starts";
    // Passes when the key is missing and also when it holds empty text.
    EXPECT_FALSE(table.Game().Engine().Prefs().HasKey("SaveHistory_CardMode") &&
                 !table.Game().Engine().Prefs().GetString("SaveHistory_CardMode").empty())
        << "the saved game is cleared with the record";
    EXPECT_FALSE(WinScreenShowing(table));
    EXPECT_TRUE(table.Screens().CoversTable()) << "the table's keys wait";

    CardBase* king = table.Card("KD");
    // A foundation's cards rest on its place.
    const platform::Vec3 home = table.Pile(0)->GetPosition();
    table.Game().StepSeconds(0.6);
    EXPECT_NE(king->GetPosition().x, home.x) << "the kings left first";
    EXPECT_NE(king->GetPosition().y, home.y);
    EXPECT_EQ(table.Pile(0)->Count(), 13) << "only the card objects fly; the piles keep their cards";

    // The frame limit ends the wait if the celebration does not stop by itself.
    for (int i = 0; i < 200 && table.Screens().Celebrating(); ++i) {
        table.Game().Step();
    }
    // The small allowance covers the last frame, which may step past the set duration.
    EXPECT_LE(table.Control().celebration->Elapsed(), WinCelebration::kSeconds + 0.05f);
    EXPECT_TRUE(WinScreenShowing(table));
    EXPECT_FLOAT_EQ(king->GetPosition().x, home.x) << "the cards are put back for the screen to hide";
    EXPECT_FLOAT_EQ(king->GetPosition().y, home.y);
    EXPECT_FALSE(table.Control().celebration->uiTapCatcher->ActiveSelf());
}

// Each input would do something else on an open table, such as draw, open the menu or ask about
// quitting. Here it may end the flight and nothing more.
TEST(WinCelebrationTest, ATapOrAKeyEndsItAtOnceAndReachesNothingElse) {
    struct Case {
        const char* what;
        std::function<void(harness::TableHarness&)> end;
    };
    const Case cases[] = {
        {"a tap", [](harness::TableHarness& t) { t.TapObject("uiCelebrationCatcher"); }},
        {"a tap on the menu bar", [](harness::TableHarness& t) { t.TapObject("uiGameBtn"); }},
        {"Enter", [](harness::TableHarness& t) { t.Game().PressKey(platform::Key::enter); }},
        {"D", [](harness::TableHarness& t) { t.Game().PressKey(platform::Key::d); }},
        {"Back", [](harness::TableHarness& t) { t.Game().PressBack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table per input, since ending the celebration uses it up.
        harness::TableHarness table;
        table.Start();
        Win(table);
        // Puts the input in mid-flight, so the king's position at the end shows that a cut-short
        // flight also brings the cards home.
        table.Game().StepSeconds(0.3);
        c.end(table);
        table.Game().Step();
        EXPECT_FALSE(table.Screens().Celebrating());
        EXPECT_TRUE(WinScreenShowing(table));
        EXPECT_FALSE(table.Screens().uiMessageBoxNY->Object()->ActiveInHierarchy()) << "no quit question";
        EXPECT_FALSE(table.Screens().bottom->DialogOpen()) << "no menu opened under it";
        EXPECT_FLOAT_EQ(table.Card("KD")->GetPosition().x, table.Pile(0)->GetPosition().x);
    }
}

} // namespace
