/*
 * Wins games on chosen dates and checks what is announced and stored, across restarts on the same
 * store. StartOn boots or reboots the app and then sets the clock, won_games plays the win, and
 * Close leaves the win screen so that the next step can begin. The first test follows the
 * seven-day crown from day to day; the second compares the stored strings exactly, so a change in
 * their format shows up here.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "settings/game_setting.h"
#include "stats/total_stats.h"
#include "ui/ui_game_win.h"
#include "ui/won_games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WinRecordTest : public testing::Test {
protected:
    // Starts the app (again, on the same store) with the wall clock at a local time.
    void StartOn(const std::string& when) {
        // Only the first call boots; later ones restart the same table, so the records of earlier
        // steps are there to be read again.
        if (started_) {
            table.Reboot();
        } else {
            table.Boot();
            started_ = true;
        }
        // Set after the start, because the clock belongs to the engine that the start brings up.
        table.Game().Engine().Clock().SetLocal(*platform::DateTime::Parse(when));
    }
    // Waits out the marks of the bests and closes the win screen as the player does.
    void Close() {
        table.Game().StepSeconds(1.1);
        table.Game().Engine().Scenes().FindObjectOfType<UIGameWin>(true)->OnConfrimBtn();
    }
    platform::Preferences& Prefs() { return table.Game().Engine().Prefs(); }
    harness::TableHarness table;

private:
    bool started_ = false;
};

// The number heard is the day's place in its window, counted from 0. The window opened on the 10th
// gives 6 on the 16th, its seventh day, so the 17th opens a new one at 0.
TEST_F(WinRecordTest, TheSevenDayCrownFollowsTheWindowAcrossAppStarts) {
    struct Step {
        const char* day;
        const char* heard; // empty: no announcement
    };
    const Step steps[] = {
        {"2024-03-07", "7day 0"}, {"2024-03-07", ""},       // a second win the same day
        {"2024-03-08", "7day 1"}, {"2024-03-10", "7day 0"}, // the 9th was missed: a new window
        {"2024-03-11", "7day 1"}, {"2024-03-12", "7day 2"}, {"2024-03-13", "7day 3"},
        {"2024-03-14", "7day 4"}, {"2024-03-15", "7day 5"}, {"2024-03-16", "7day 6"},
        {"2024-03-17", "7day 0"}, // the eighth day of a full window
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.day);
        StartOn(std::string(step.day) + " 10:00:00");
        // Made before the win so that it hears this step's announcement, and new for each step so
        // that none carries over.
        won_games::Announcements heard;
        won_games::WinNormal(table, 700, 120, 400);
        Close();
        const std::vector<std::string> expected = std::string(step.heard).empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{step.heard};
        EXPECT_EQ(heard.Take(), expected);
    }
}

// Two wins and one loss are spread over the two draw modes, so the strings also show which record
// each game went to.
TEST_F(WinRecordTest, StoredRecordsKeepTheirFormsInAReopenedStore) {
    StartOn("2024-03-07 10:00:00");
    won_games::WinNormal(table, 1320, 95, 402);
    Close();
    // Sends the daily win to the draw-three statistics; the mode goes back to 1 before the game
    // that is given up.
    GameSetting::Instance().cardMode = 3;
    won_games::WinDaily(table, *platform::DateTime::Parse("2024-03-05"), 880, 130, 402);
    Close();
    GameSetting::Instance().cardMode = 1;
    // A begun game given up for a new deal is a loss.
    table.Control().StartNewGame();
    won_games::WaitForDeal(table);
    // This draw is what makes the game a begun one. Giving it up takes the rate from 1 win in 1
    // game, 100%, to 1 in 2, 50%.
    table.PressStock();
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().WinPercentage(), "100%");
    table.Control().StartNewGame();
    won_games::WaitForDeal(table);
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().WinPercentage(), "50%");

    // Restarts before reading, so the strings come from the reopened store. The loss raises
    // gamePlayed to 2 and ends the streak but leaves the bests of the win alone.
    StartOn("2024-03-07 10:30:00");
    EXPECT_EQ(Prefs().GetString("draw1ModelStats"),
              R"({"gamePlayed":2,"gameWon":1,"winningStreak":0,"lastGameResult":false,"bestMoves":95,)"
              R"("bestScore":1320,"bestTime":402,"cumulativeScore":1320})");
    EXPECT_EQ(Prefs().GetString("draw3ModelStats"),
              R"({"gamePlayed":1,"gameWon":1,"winningStreak":1,"lastGameResult":true,"bestMoves":130,)"
              R"("bestScore":880,"bestTime":402,"cumulativeScore":880})");
    EXPECT_EQ(Prefs().GetString("scoreDataList"),
              R"([{"score":880,"moves":130,"time":402,"date":"2024-3-7"},)"
              R"({"score":1320,"moves":95,"time":402,"date":"2024-3-7"}])");
    // The window runs seven days from the 7th to the 13th. Its first day holds the normal win's
    // 1320, and the other six are zero entries that already carry their dates.
    std::string status = R"([{"score":1320,"moves":0,"time":0,"date":"2024-3-7"})";
    for (int day = 8; day <= 13; ++day) {
        status += R"(,{"score":0,"moves":0,"time":0,"date":"2024-3-)" + std::to_string(day) + "\"}";
    }
    EXPECT_EQ(Prefs().GetString("day7Status"), status + "]");
    // One number per day of March. The daily win stands fifth, under the date of its deal, the
    // 5th, although it was played on the 7th.
    EXPECT_EQ(Prefs().GetString("2024_3"),
              "[0,0,0,0,880,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(Prefs().GetString("allTimeCrown"), "1");
}

} // namespace
