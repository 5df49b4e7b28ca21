/*
 * Checks how the player's settings are loaded, corrected and saved. Most tests plant values in the
 * preferences, save them and restart the game, so that GameSetting has to load them afresh, and
 * then compare its fields with what is expected. Some also read the preferences again to see what
 * was written back. The save before the restart matters, since the values are meant to come from
 * the store.
 */
#include "harness/headless_game.h"
#include "settings/game_setting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class GameSettingTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    // Fetched from the engine on each call, so no reference is held across a Restart().
    platform::Preferences& Prefs() { return game.Engine().Prefs(); }
    harness::HeadlessGame game;
};

TEST_F(GameSettingTest, FreshInstallReadsTheDefaults) {
    const GameSetting& s = GameSetting::Instance();
    EXPECT_EQ(s.hint, 1);
    EXPECT_EQ(s.sound, 1);
    EXPECT_EQ(s.cardMode, 1);
    EXPECT_EQ(s.leftHanded, 0);
    EXPECT_EQ(s.backdrop, "BG01");
    EXPECT_EQ(s.cardback, "Card-Back-BG-01");
    EXPECT_EQ(s.style, 0);
    EXPECT_EQ(s.notify, 1);
    EXPECT_EQ(s.rateNotice, 1);
    EXPECT_EQ(s.inviteNotice, 1);
    EXPECT_EQ(s.newCardbackNotice, 1);
    EXPECT_EQ(s.newInviteCardbackNotice, 1);
    EXPECT_EQ(s.firstPlay, 1);
    EXPECT_EQ(s.language, "");
    EXPECT_EQ(s.orientation, 2);
    EXPECT_EQ(s.winnableOnly, 1) << "a new player gets only winnable deals";
    EXPECT_EQ(s.winSignal, 0);
    EXPECT_FALSE(Prefs().HasKey("hint")) << "loading writes nothing";
}

TEST_F(GameSettingTest, APlayerFromBeforeTheSwitchKeepsTheDealsTheyKnew) {
    struct Case {
        const char* what;
        bool played; // settings stored by an earlier version
        // A stored 0 is a real choice, so absence needs a value of its own; -1 leaves the key
        // unset.
        int stored;  // winnableOnly as stored, -1 for none
        int read;
    };
    const Case cases[] = {
        {"fresh install", false, -1, 1},
        {"earlier player", true, -1, 0},
        {"earlier player who switched it on", true, 1, 1},
        {"new player who switched it off", false, 0, 0},
    };
    for (const Case& c : cases) {
        // The cases share one store, so each begins by emptying it.
        Prefs().DeleteAll();
        if (c.played) {
            // Any earlier setting marks the player as an old one. With it and no winnableOnly the
            // switch reads 0; with an empty store it reads 1.
            Prefs().SetInt("firstPlay", 6);
        }
        if (c.stored >= 0) {
            Prefs().SetInt("winnableOnly", c.stored);
        }
        Prefs().Save();
        game.Restart();
        EXPECT_EQ(GameSetting::Instance().winnableOnly, c.read) << c.what;
    }
}

TEST_F(GameSettingTest, SettersSaveOnlyAChange) {
    GameSetting& s = GameSetting::Instance();
    // A stray stored value shows whether a save (which writes every key) happened.
    Prefs().SetInt("hint", 7);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool saves;
    };
    // The unchanged cases rely on the defaults still being in place, so they must come before the
    // ones that set something new.
    const Case cases[] = {
        {"same card back", [&] { s.SetCardback("Card-Back-BG-01"); }, false},
        {"same backdrop", [&] { s.SetBackdrop("BG01"); }, false},
        {"same language", [&] { s.SetLanguage(""); }, false},
        {"same face", [&] { s.SetCardFront(0); }, false},
        {"same orientation", [&] { s.SetOrientation(2); }, false},
        {"new card back", [&] { s.SetCardback("Card-Back-BG-07"); }, true},
        {"new backdrop", [&] { s.SetBackdrop("/home/me/BG/cat.png"); }, true},
        {"new language", [&] { s.SetLanguage("French"); }, true},
        {"new face", [&] { s.SetCardFront(1); }, true},
        {"new orientation", [&] { s.SetOrientation(1); }, true},
    };
    for (const Case& c : cases) {
        // Planted again for each case, because a save overwrites it with the hint held in memory,
        // which is 1. Reading 7 afterwards means nothing was saved.
        Prefs().SetInt("hint", 7);
        c.set();
        EXPECT_EQ(Prefs().GetInt("hint"), c.saves ? 1 : 7) << c.what;
    }
}

// A damaged store (edited by hand, written by a broken build) must not reach the screens: each value is
// read back in range, logged, and written back corrected, while the other keys keep what they held.
TEST_F(GameSettingTest, DamagedValuesAreReadBackInRangeAndWrittenBack) {
    struct IntCase {
        const char* key;
        int stored;
        int read;
    };
    // The replacement is not simply the fresh-install default: hint 7 becomes 0 although a new
    // player gets 1. firstPlay is pulled to the nearest limit, so 0 becomes 1 and 2147483647
    // becomes 6, while cardMode 2 is refused although it lies between the accepted 1 and 3.
    const IntCase ints[] = {
        {"style", 7, 0},
        {"style", -1, 0},
        {"style", 1, 1},
        {"cardMode", 0, 1},
        {"cardMode", -3, 1},
        {"cardMode", 2, 1},
        {"cardMode", 3, 3},
        {"cardMode", 2147483647, 1},
        {"hint", 7, 0},
        {"hint", -2147483647 - 1, 0},
        {"sound", 9, 1},
        {"sound", 0, 0},
        {"leftHanded", 2, 0},
        {"notify", -1, 0},
        {"googleSigned", 5, 0},
        {"orientation", 3, 2},
        {"orientation", -1, 2},
        {"orientation", 1, 1},
        {"rateNotice", 4, 1},
        {"rateNotice", 10, 10},
        {"firstPlay", 0, 1},
        {"firstPlay", 2147483647, 6},
        {"firstPlay", -5, 1},
        {"inviteNotice", 3, 1},
        {"newCardbackNotice", -1, 1},
        {"newInviteCardbackNotice", 2, 1},
        {"timeMoves", 9, 1},
        {"scoring", -9, 1},
        {"winnableOnly", 2, 0},
        {"winSignal", -1, 0},
    };
    // Maps a preference key to the field loaded from it, so one loop can serve the whole table.
    const auto field = [](const GameSetting& s, const std::string& key) {
        const std::map<std::string, int> values = {
            {"style", s.style},
            {"cardMode", s.cardMode},
            {"hint", s.hint},
            {"sound", s.sound},
            {"leftHanded", s.leftHanded},
            {"notify", s.notify},
            {"googleSigned", s.googleSigned},
            {"orientation", s.orientation},
            {"rateNotice", s.rateNotice},
            {"firstPlay", s.firstPlay},
            {"inviteNotice", s.inviteNotice},
            {"newCardbackNotice", s.newCardbackNotice},
            {"newInviteCardbackNotice", s.newInviteCardbackNotice},
            {"timeMoves", s.timeMoves},
            {"scoring", s.scoring},
            {"winnableOnly", s.winnableOnly},
            {"winSignal", s.winSignal},
        };
        // at() throws for a key that is not listed, so a new row above with a new key needs an
        // entry here too.
        return values.at(key);
    };
    for (const IntCase& c : ints) {
        Prefs().DeleteAll();
        // A sound value beside the damaged one shows that the correction does not wipe the rest of
        // the store.
        Prefs().SetString("language", "French");
        Prefs().SetInt(c.key, c.stored);
        Prefs().Save();
        game.Restart();
        EXPECT_EQ(field(GameSetting::Instance(), c.key), c.read) << c.key << " " << c.stored;
        // Nothing has been set since the restart, so the corrected value was stored by loading
        // alone.
        EXPECT_EQ(Prefs().GetInt(c.key), c.read) << c.key << " " << c.stored << " is written back";
        EXPECT_EQ(GameSetting::Instance().language, "French") << "the other keys are kept";
    }

    struct TextCase {
        const char* key;
        std::string stored;
        std::string read;
    };
    // The first text is 16 * 1,048,576 characters long. Overlong and empty names fall back to the
    // default, which for the language is the empty string, and a daily notice that is not a date
    // is cleared.
    const TextCase texts[] = {
        {"cardback", std::string(16 << 20, 'x'), "Card-Back-BG-01"},
        {"cardback", "", "Card-Back-BG-01"},
        {"cardback", "Card-Back-BG-07", "Card-Back-BG-07"},
        {"language", std::string(1000, 'y'), ""},
        {"backdrop", "", "BG01"},
        {"backdrop", std::string(5000, '/'), "BG01"},
        {"lastDailyNotice", "yesterday", ""},
        {"lastDailyNotice", "03/07/2024", "03/07/2024"},
    };
    // Any key not named here reads lastDailyNotice, so a new text key needs its own branch.
    const auto text = [](const GameSetting& s, const std::string& key) {
        return key == "cardback"   ? s.cardback
               : key == "language" ? s.language
               : key == "backdrop" ? s.backdrop
                                   : s.lastDailyNotice;
    };
    for (const TextCase& c : texts) {
        Prefs().DeleteAll();
        Prefs().SetString(c.key, c.stored);
        Prefs().Save();
        game.Restart();
        // The message gives the length and not the text, which may run to millions of characters.
        EXPECT_EQ(text(GameSetting::Instance(), c.key), c.read) << c.key << " of " << c.stored.size();
        EXPECT_EQ(Prefs().GetString(c.key), c.read) << c.key << " of " << c.stored.size();
    }
}

TEST_F(GameSettingTest, ValuesSurviveARestart) {
    GameSetting& s = GameSetting::Instance();
    // Assigning a field changes memory only; the explicit Save() below is what stores these three.
    s.cardMode = 3;
    s.inviteNotice = 0;
    s.lastDailyNotice = "03/07/2024";
    s.Save();
    // The setter saves by itself, so no Save() follows before the restart.
    s.SetBackdrop("/data/BG/my picture.png");
    game.Restart();
    const GameSetting& again = GameSetting::Instance();
    EXPECT_EQ(again.cardMode, 3);
    EXPECT_EQ(again.inviteNotice, 0);
    EXPECT_EQ(again.lastDailyNotice, "03/07/2024");
    EXPECT_EQ(again.backdrop, "/data/BG/my picture.png");
    // A setting nobody touched still comes back with its default.
    EXPECT_EQ(again.hint, 1);
}

} // namespace
