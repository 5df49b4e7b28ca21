/*
 * Loads the translation table from the data folder and looks up texts in it through
 * platform::Localization. The first test gathers the keys from the game's constants and from
 * captions written out here, then selects each language the table offers and asks for every key.
 * The second pins two German words. Each test loads a table of its own, so a language selected in
 * one does not carry over to the other.
 */
#include "core/ui_constant_string.h"
#include "flow/game_control.h"
#include "platform/localization/localization.h"
#include "ui/ui_option.h"
#include "ui/ui_picture_drop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The shipped table: every text the game names has a row, and every language translates every row.
namespace {

// Returns the whole file as it stands on disk, since binary mode changes no line ends. A file that
// cannot be opened gives an empty string, so the callers assert on loading before they look
// anything up.
std::string ShippedTable() {
    const char* data = std::getenv("SOLITAIRE_TEST_DATA");
    // Without the variable, the path is relative to the working directory, so the test must then
    // run from the folder that holds "data".
    std::ifstream in(std::string(data != nullptr ? data : "data") + "/Localization.csv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LocalizationTableTest, EveryKeyTheGameNamesIsTranslatedIntoEveryLanguage) {
    platform::Localization table;
    ASSERT_TRUE(table.LoadCsv(ShippedTable()));
    // Calling front() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(table.Languages().empty());
    EXPECT_EQ(table.Languages().front(), "English");
    for (const char* language :
         {"English", "French", "German", "Spanish", "Italian", "Portuguese", "Russian", "Polish", "Turkish",
          "Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"}) {
        // The thirteen names must be present, but the table may hold more; an extra language
        // passes here and is still checked in full by the last loop.
        EXPECT_NE(std::find(table.Languages().begin(), table.Languages().end(), language),
                  table.Languages().end())
            << language;
    }
    // The value of each constant is itself the key, so rewording a constant without changing its
    // row in the table fails this test.
    std::vector<std::string> keys = {
        UIConstantString::RATE_3_STAR_TIP,        UIConstantString::RATE_5_STAR_TIP,
        UIConstantString::DAILY_SOLVED,           UIConstantString::DAILY_UNSOLVED,
        UIConstantString::NOTIFICATION_UNFINISH,  UIConstantString::NOTIFICATION_DAILY_GAME,
        UIConstantString::STATS_RESET_TIP,        UIConstantString::GAME_NAME,
        UIConstantString::INVITE_TITLE,           UIConstantString::INVITE_FRIENDS_MESSAGE,
        UIConstantString::DAILY_CHALLENGE_NO_NET, UIConstantString::QUIT_GAME,
        UIConstantString::APPLY_BACKDROP,         UIConstantString::PROGRESS_NOT_SAVED};
    // These two constants are lists, and each entry needs a row of its own.
    keys.insert(keys.end(), UIConstantString::INVITE_MESSAGE.begin(), UIConstantString::INVITE_MESSAGE.end());
    keys.insert(keys.end(), UIConstantString::NOTIFICATION_BACK2GAME.begin(),
                UIConstantString::NOTIFICATION_BACK2GAME.end());
    // The captions of the bars, boxes and screens.
    for (const char* caption : {"Score",      "Moves",  "Time",      "Options",       "Daily",
                                "Game",       "Hint",   "Undo",      "New Game",      "Restart",
                                "Statistics", "7 Days", "Cancel",    "Auto Complete", "OK",
                                "Yes",        "No",     "Solitaire", "Loading",       "Congratulations!",
                                "New Record", "Close",  "Reset"}) {
        // The captions are copies of the game's texts, so a caption changed there must be changed
        // here too, or the old wording goes on being tested. A caption listed twice would only be
        // looked up twice.
        keys.emplace_back(caption);
    }
    // The options screen, its choosers and its messages.
    for (const char* caption :
         {"Sound", "Draw 3", "Auto Hint", "Left-Handed", "Orientation", "Portrait", "Landscape", "Auto",
          "Backdrop", "Card Back", "Card Face", "Language", "Contact Us", "Invite", "Quit",
          UIOption::DRAW_MODE_NEXT_GAME, UIPictureDrop::PICTURE_ADDED, UIPictureDrop::PICTURE_REFUSED,
          // The rating and invitation prompts.
          "Enjoying Solitaire?", "Tap a star to rate the game.", "Rate Solitaire",
          "If you enjoy the game, please take a moment to rate it.", "Rate", "Later", "Invite Friends",
          "Invite your friends to play Solitaire and unlock new card backs and backdrops.",
          GameControl::kInviteOnClipboard}) {
        keys.emplace_back(caption);
    }
    for (const std::string& language : table.Languages()) {
        // Get answers in the selected language, so a failed switch ends the test; otherwise the
        // texts of the wrong language would be checked under this name.
        ASSERT_TRUE(table.SetLanguage(language));
        EXPECT_NE(table.DisplayName(language), "") << language;
        for (const std::string& key : keys) {
            // The two checks catch different gaps: Has asks for the row, Get for a text in it that
            // is not empty.
            EXPECT_TRUE(table.Has(key)) << key;
            EXPECT_NE(table.Get(key), "") << language << ": " << key;
        }
    }
}

TEST(LocalizationTableTest, GermanMenuWordsSayWhatTheButtonsDo) {
    platform::Localization table;
    ASSERT_TRUE(table.LoadCsv(ShippedTable()));
    ASSERT_TRUE(table.SetLanguage("German"));
    // "Tägliche" is an adjective without its noun, and "Zurück" means Back.
    EXPECT_EQ(table.Get("Daily"), "Tagesspiel");
    // Strings compare byte by byte, so the umlauts must be encoded the same way in this source and
    // in the table.
    EXPECT_EQ(table.Get("Undo"), "Rückgängig");
}

} // namespace
