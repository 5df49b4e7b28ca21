#include "platform/localization/localization.h"
#include "ui/ui_constant_string.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The shipped table: every text the game names has a row, and every language translates every row.
namespace {

std::string ShippedTable() {
    const char* data = std::getenv("SOLITAIRE_TEST_DATA");
    std::ifstream in(std::string(data != nullptr ? data : "data") + "/Localization.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LocalizationTableTest, EveryKeyTheGameNamesIsTranslatedIntoEveryLanguage) {
    platform::Localization table;
    ASSERT_TRUE(table.LoadCsv(ShippedTable()));
    ASSERT_FALSE(table.Languages().empty());
    EXPECT_EQ(table.Languages().front(), "English");
    std::vector<std::string> keys = {
        UIConstantString::RATE_3_STAR_TIP,        UIConstantString::RATE_5_STAR_TIP,
        UIConstantString::DAILY_SOLVED,           UIConstantString::DAILY_UNSOLVED,
        UIConstantString::NOTIFICATION_UNFINISH,  UIConstantString::NOTIFICATION_DAILY_GAME,
        UIConstantString::STATS_RESET_TIP,        UIConstantString::GAME_NAME,
        UIConstantString::INVITE_TITLE,           UIConstantString::INVITE_FRIENDS_MESSAGE,
        UIConstantString::DAILY_CHALLENGE_NO_NET, UIConstantString::QUIT_GAME,
        UIConstantString::APPLY_BACKDROP};
    keys.insert(keys.end(), UIConstantString::INVITE_MESSAGE.begin(), UIConstantString::INVITE_MESSAGE.end());
    keys.insert(keys.end(), UIConstantString::NOTIFICATION_BACK2GAME.begin(),
                UIConstantString::NOTIFICATION_BACK2GAME.end());
    // The captions of the bars, boxes and screens.
    for (const char* caption : {"Score",      "Moves",  "Time",      "Options",       "Daily",
                                "Game",       "Hint",   "Undo",      "New Game",      "Restart",
                                "Statistics", "7 Days", "Cancel",    "Auto Complete", "OK",
                                "Yes",        "No",     "Solitaire", "Loading",       "Congratulations!",
                                "New Record", "Close",  "Reset"}) {
        keys.emplace_back(caption);
    }
    for (const std::string& language : table.Languages()) {
        ASSERT_TRUE(table.SetLanguage(language));
        EXPECT_NE(table.DisplayName(language), "") << language;
        for (const std::string& key : keys) {
            EXPECT_TRUE(table.Has(key)) << key;
            EXPECT_NE(table.Get(key), "") << language << ": " << key;
        }
    }
}

} // namespace
