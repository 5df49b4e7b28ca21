#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/notify/recording_notification_plugin.h"
#include "platform/ui/button.h"
#include "table/card_slot.h"
#include "ui/ui_game_tip_box.h"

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
    // The win screen covers the menu bar until it is closed.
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

} // namespace
