#include "flow/game_control.h"
#include "flow/solvable_data.h"
#include "harness/table_harness.h"
#include "platform/ui/label.h"
#include "settings/game_setting.h"
#include "stats/winnable_stats.h"
#include "ui/ui_game_win.h"
#include "ui/ui_statistics.h"
#include "won_games.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class WinnableStatsTest : public testing::Test {
protected:
    void SetUp() override {
        table.Boot();
        // Proven deals come from the tables, read in the first frames.
        for (int i = 0; i < 100 && !SolvableData::Instance().Loaded(); ++i) {
            table.Game().Step();
        }
    }
    void Close() {
        table.Game().StepSeconds(1.1);
        table.Game().Engine().Scenes().FindObjectOfType<UIGameWin>(true)->OnConfrimBtn();
    }
    // What the statistics screen shows in its winnable-deals row: all, draw one, draw three.
    std::array<std::string, 3> Shown() {
        UIStatistics* screen = table.Game().Engine().Scenes().FindObjectOfType<UIStatistics>(true);
        screen->SetStats();
        return {screen->uiTotalWinnableWon->Text(), screen->uiDraw1WinnableWon->Text(),
                screen->uiDraw3WinnableWon->Text()};
    }
    harness::TableHarness table;
};

// Only proven deals count, a win and a game given up alike, each in its draw mode; a reset clears them.
TEST_F(WinnableStatsTest, TheStatisticsShowTheShareWonOfProvenDeals) {
    EXPECT_EQ(Shown(), (std::array<std::string, 3>{"-", "-", "-"}));
    won_games::WinNormal(table, 700, 120, 400);
    ASSERT_GT(table.Control().DealNumber(), 0);
    Close();
    EXPECT_EQ(Shown(), (std::array<std::string, 3>{"100%", "100%", "-"}));

    // A proven deal of draw three given up for a new deal is a loss of draw three.
    GameSetting::Instance().cardMode = 3;
    table.Control().StartNewGame();
    won_games::WaitForDeal(table);
    table.PressStock();
    table.Control().StartNewGame();
    won_games::WaitForDeal(table);
    EXPECT_EQ(Shown(), (std::array<std::string, 3>{"50%", "100%", "0%"}));

    // Games of other deals leave the row alone; the proven draw-three deal they replace is one more loss,
    // as the lifetime statistics count it.
    GameSetting::Instance().winnableOnly = 0;
    GameSetting::Instance().cardMode = 1;
    won_games::WinNormal(table, 700, 120, 400);
    Close();
    EXPECT_EQ(WinnableStats::Instance().Played(0), 3);
    EXPECT_EQ(Shown(), (std::array<std::string, 3>{"33.33%", "100%", "0%"}));

    WinnableStats::Instance().ResetData();
    EXPECT_EQ(Shown(), (std::array<std::string, 3>{"-", "-", "-"}));
}

} // namespace
