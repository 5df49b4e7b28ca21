#include "harness/headless_game.h"
#include "settings/game_setting.h"

#include <gtest/gtest.h>

namespace {

class GameSettingTest : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    platform::Preferences& Prefs() { return game.Engine().Prefs(); }
    harness::HeadlessGame game;
};

TEST_F(GameSettingTest, FreshInstallReadsTheDefaults) {
    const GameSetting& s = *GameSetting::Instance();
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
    EXPECT_FALSE(Prefs().HasKey("hint")) << "loading writes nothing";
}

TEST_F(GameSettingTest, SettersSaveOnlyAChange) {
    GameSetting& s = *GameSetting::Instance();
    // A stray stored value shows whether a save (which writes every key) happened.
    Prefs().SetInt("hint", 7);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool saves;
    };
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
        Prefs().SetInt("hint", 7);
        c.set();
        EXPECT_EQ(Prefs().GetInt("hint"), c.saves ? 1 : 7) << c.what;
    }
}

TEST_F(GameSettingTest, ValuesSurviveARestart) {
    GameSetting& s = *GameSetting::Instance();
    s.cardMode = 3;
    s.inviteNotice = 0;
    s.lastDailyNotice = "03/07/2024";
    s.Save();
    s.SetBackdrop("/data/BG/my picture.png");
    game.Restart();
    const GameSetting& again = *GameSetting::Instance();
    EXPECT_EQ(again.cardMode, 3);
    EXPECT_EQ(again.inviteNotice, 0);
    EXPECT_EQ(again.lastDailyNotice, "03/07/2024");
    EXPECT_EQ(again.backdrop, "/data/BG/my picture.png");
    EXPECT_EQ(again.hint, 1);
}

} // namespace
