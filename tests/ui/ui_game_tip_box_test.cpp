#include "core/utils.h"
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/notify/recording_notification_plugin.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "stats/total_stats.h"
#include "table/card_slot.h"
#include "ui/ui_control.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_message_box_ny.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class UIGameTipBoxTest : public testing::Test {
protected:
    void SetUp() override { table.Boot(); }
    UIGameTipBox* Box() { return table.Game().Engine().Scenes().FindObjectOfType<UIGameTipBox>(true); }
    void OpenBox() {
        menu_taps::Tap(table, "uiGameBtn");
        table.Game().StepSeconds(0.5);
        ASSERT_TRUE(Box()->IsShowing());
    }
    harness::TableHarness table;
};

TEST_F(UIGameTipBoxTest, TheGameButtonOpensTheBoxAndNewGameDeals) {
    EXPECT_FALSE(Box()->IsShowing());
    OpenBox();
    EXPECT_TRUE(table.Played("main_menu_slide_in-wav"));
    EXPECT_FALSE(Box()->uiRestartBtn->IsEnabled()) << "no game to restart before the first deal";

    menu_taps::Tap(table, "uiNewGameBtn");
    menu_taps::StepUntilFree(table);
    table.Settle();
    EXPECT_FALSE(Box()->IsShowing());
    EXPECT_FALSE(table.Control().GameInit());
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(table.Pile(7 + column)->Count(), column + 1) << "column " << column;
    }
    EXPECT_EQ(table.Pile(6)->Count(), 24);
    EXPECT_EQ(table.CheckInvariant(), "");
}

TEST_F(UIGameTipBoxTest, RestartIsOnlyOfferedWhileAGameIsUnderWay) {
    OpenBox();
    menu_taps::Tap(table, "uiNewGameBtn");
    menu_taps::StepUntilFree(table);
    table.Settle();
    OpenBox();
    EXPECT_TRUE(Box()->uiRestartBtn->IsEnabled());
    menu_taps::Tap(table, "uiCancelBtn");
    table.Settle();

    // Every card on its foundation: the game is won.
    std::map<int, std::string> piles;
    const std::string suits = "DHSC";
    for (int s = 0; s < 4; ++s) {
        for (const char rank : std::string("A23456789TJQK")) {
            piles[s] += std::string(1, rank) + suits[s] + "+ ";
        }
    }
    table.Lay(piles);
    ASSERT_TRUE(table.Control().CheckGameWin());
    // The win screen, after the cards' flight that a tap ends, covers the menu bar until it is closed.
    menu_taps::Tap(table, "uiCelebrationCatcher");
    table.Game().StepSeconds(1.1);
    menu_taps::Tap(table, "uiCloseBtn");
    OpenBox();
    EXPECT_FALSE(Box()->uiRestartBtn->IsEnabled());
    menu_taps::Tap(table, "uiRestartBtn");
    table.Settle();
    EXPECT_TRUE(Box()->IsShowing()) << "a disabled restart leaves the box open";
}

TEST_F(UIGameTipBoxTest, CancelTheBackgroundAndTheGameButtonCloseTheBox) {
    for (const std::string closer : {"uiCancelBtn", "uiBackground", "uiGameBtn"}) {
        OpenBox();
        if (closer == "uiBackground") {
            // Its centre lies under the box, so a corner of the screen is tapped.
            table.Game().Tap(30, 700);
        } else {
            menu_taps::Tap(table, closer);
        }
        table.Game().StepSeconds(0.3);
        EXPECT_TRUE(Box()->IsShowing()) << closer << ": still visible while closing";
        table.Game().StepSeconds(0.3);
        EXPECT_FALSE(Box()->IsShowing()) << closer;
        EXPECT_TRUE(table.Control().GameInit()) << closer << " deals nothing";
    }
}

} // namespace

namespace {

TEST_F(UIGameTipBoxTest, BackKeyClosesTheOpenBoxAndDoesNothingElse) {
    auto plugin = std::make_unique<platform::RecordingNotificationPlugin>();
    auto* reminders = plugin.get();
    table.Game().Engine().SetNotifications(std::move(plugin));
    OpenBox();
    table.Game().PressBack();
    table.Game().StepSeconds(0.6);
    EXPECT_FALSE(Box()->IsShowing());
    EXPECT_TRUE(reminders->History().empty()) << "no reminder when the key only closed the box";
}

// New Game and then Restart within two frames (the box still on screen, closing) once ran the restart
// beside the deal and left cards in two piles. The closing box takes no taps, and the controller runs one
// table operation at a time.
TEST_F(UIGameTipBoxTest, NewGameThenRestartAtOnceRunsOnlyTheDeal) {
    OpenBox();
    menu_taps::Tap(table, "uiNewGameBtn");
    menu_taps::StepUntilFree(table);
    table.Settle();
    for (int frames : {0, 1, 2}) {
        OpenBox();
        menu_taps::Tap(table, "uiNewGameBtn");
        table.Game().Step(frames);
        menu_taps::Tap(table, "uiRestartBtn");
        menu_taps::StepUntilFree(table);
        table.Settle();
        EXPECT_EQ(table.CheckInvariant(), "") << frames << " frames apart";
        EXPECT_FALSE(Box()->IsShowing());
    }
    // The same through the controller, which the menu, the win screen and the scripts all reach.
    table.Control().StartNewGame();
    table.Game().Step();
    table.Control().RestartGame();
    table.Control().StartNewGame();
    menu_taps::StepUntilFree(table);
    table.Settle();
    EXPECT_EQ(table.CheckInvariant(), "");
    EXPECT_FALSE(table.Control().TableOperationRunning());
}

} // namespace

namespace {

// New Game counts the game under way as lost; with moves made, the player is asked first, and No leaves
// the table, the statistics and the save as they were. A game without moves is replaced unasked.
TEST_F(UIGameTipBoxTest, NewGameAsksBeforeGivingUpAGameWithMoves) {
    UIMessageBoxNY* question = table.Screens().uiMessageBoxNY;
    auto newGame = [&] {
        OpenBox();
        menu_taps::Tap(table, "uiNewGameBtn");
        table.Game().StepSeconds(0.4);
    };
    auto played = [] { return TotalStats::Instance().GetDraw1Stats().gamePlayed; };
    newGame();
    menu_taps::StepUntilFree(table);
    table.Settle();
    EXPECT_FALSE(question->Object()->ActiveSelf()) << "no game to give up";
    newGame();
    menu_taps::StepUntilFree(table);
    table.Settle();
    EXPECT_FALSE(question->Object()->ActiveSelf()) << "a game without moves is replaced unasked";
    const int before = played();

    table.PressStock();
    table.Settle();
    ASSERT_GT(table.Moves(), 0);
    std::vector<std::string> piles;
    for (int pile = 0; pile < 14; ++pile) {
        piles.push_back(table.Describe(pile));
    }
    newGame();
    ASSERT_TRUE(question->Object()->ActiveSelf());
    EXPECT_EQ(question->uiText->Text(), Utils::GetLocalizationValue(GameControl::GIVE_UP_GAME_TIP));
    EXPECT_FALSE(table.Control().TableOperationRunning()) << "nothing is dealt before the answer";
    menu_taps::Tap(table, "uiCancel");
    table.Settle();
    for (int pile = 0; pile < 14; ++pile) {
        EXPECT_EQ(table.Describe(pile), piles[pile]) << "No keeps pile " << pile;
    }
    EXPECT_EQ(played(), before) << "No counts no loss";
    EXPECT_GT(table.Moves(), 0);

    newGame();
    ASSERT_TRUE(question->Object()->ActiveSelf());
    menu_taps::Tap(table, "uiConfirm");
    menu_taps::StepUntilFree(table);
    table.Settle();
    EXPECT_EQ(played(), before + 1) << "Yes gives the game up as lost";
    EXPECT_EQ(table.Moves(), 0);
    EXPECT_EQ(table.CheckInvariant(), "");

    // A daily game asks the same.
    table.PressStock();
    table.Settle();
    table.Control().RequestDailyGame(table.Game().Engine().Clock().Now());
    table.Game().StepSeconds(0.4);
    ASSERT_TRUE(question->Object()->ActiveSelf());
    menu_taps::Tap(table, "uiCancel");
    table.Settle();
    EXPECT_EQ(table.Control().GetGameType(), GameControl::GameType::normal);
    EXPECT_EQ(played(), before + 1);
}

} // namespace
