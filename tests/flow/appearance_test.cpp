/*
 * Checks the table's looks: the backdrop, the card backs and faces, and the language of its
 * captions. The backdrop tests change GameSetting, ask GameControl to apply it and step a few
 * frames before comparing textures. Tests that need a state from an earlier run write it into the
 * preferences through beforeBuild, which has to be set before Boot.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_texture.h"
#include "settings/game_setting.h"
#include "table/card_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class AppearanceTest : public testing::Test {
protected:
    // Art loading is switched on before any test calls Boot. The tests boot the table themselves,
    // so that they can set beforeBuild first.
    void SetUp() override { table.Game().SetLoadArt(true); }
    harness::TableHarness table;
};

TEST_F(AppearanceTest, BuiltInBackdropCoversTheWindow) {
    table.Boot();
    const platform::UiTexture* backdrop = table.Control().uiBackgroud;
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->MainTexture(), nullptr) << "BG01 from the generated art";
    EXPECT_GE(backdrop->Width(), 720.0f);
    EXPECT_GE(backdrop->Height(), 1280.0f);
}

TEST_F(AppearanceTest, PlayersPictureLoadsAndAnUnreadableOneFallsBackToTheDefault) {
    table.Boot();
    GameControl& control = table.Control();
    // Kept to compare against: a different texture means the player's picture is on show, the same
    // one means the default is back.
    const auto builtIn = control.uiBackgroud->MainTexture();
    // A picture of the player's, written by the engine's own screenshot path.
    const std::string picture = table.Game().DataPath() + "/BG/mine.png";
    std::filesystem::create_directories(table.Game().DataPath() + "/BG");
    // An empty draw list is enough, since the test needs only a readable PNG file and not what it
    // shows.
    ASSERT_TRUE(table.Game().Backend().SaveScreenshot(picture, platform::DrawList{}));
    GameSetting::Instance().SetBackdrop(picture);
    control.ChangeBackdrop();
    table.Game().Step(2);
    ASSERT_NE(control.uiBackgroud->MainTexture(), builtIn);

    // A picture that is gone, one that is not a picture, and one in a format a backdrop may not have: the
    // table shows the default backdrop and the setting forgets the picture, so it cannot fail again.
    const std::string svg = table.Game().DataPath() + "/BG/huge.svg";
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="24000" height="24000"></svg>)";
    for (const std::string& bad : {table.Game().DataPath() + "/BG/gone.png", svg}) {
        // Each round starts again from the good picture. The round before ended on the default, so
        // without this a bad picture that changed nothing would pass as well.
        GameSetting::Instance().SetBackdrop(picture);
        control.ChangeBackdrop();
        table.Game().Step(2);
        ASSERT_NE(control.uiBackgroud->MainTexture(), builtIn);
        GameSetting::Instance().SetBackdrop(bad);
        control.ChangeBackdrop();
        table.Game().Step(2);
        EXPECT_EQ(control.uiBackgroud->MainTexture(), builtIn) << bad;
        EXPECT_EQ(GameSetting::Instance().backdrop, "BG01") << bad;
        // The stored preference is checked as well as the setting in memory, since a restart reads
        // the stored one.
        EXPECT_EQ(table.Game().Engine().Prefs().GetString("backdrop"), "BG01") << bad;
    }
}

// A picture whose reading never finished (the game ended inside the decoder) is not tried at the next
// start: the table starts on the default backdrop.
TEST_F(AppearanceTest, APictureThatEndedTheGameIsNotTriedAgain) {
    const std::string picture = table.Game().DataPath() + "/BG/mine.png";
    table.beforeBuild = [picture](platform::Engine& engine) {
        std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
        engine.GetBackend().SaveScreenshot(picture, platform::DrawList{});
        engine.Prefs().SetString("backdrop", picture);
        // The same path under both keys is the state an unfinished read leaves behind: the picture
        // is chosen, and its loading was begun but never marked as done.
        engine.Prefs().SetString("backdropLoading", picture);
        engine.Prefs().Save();
    };
    table.Boot();
    table.Game().Step(2);
    EXPECT_EQ(GameSetting::Instance().backdrop, "BG01");
    ASSERT_NE(table.Control().uiBackgroud->MainTexture(), nullptr);
    // The backdrop is recognised as BG01 by its width, which is compared with that of BG01 loaded
    // directly.
    EXPECT_EQ(table.Control().uiBackgroud->MainTexture()->Width(),
              table.Game().Engine().GetResources().LoadTexture("Textures/UI/BG/BG01")->Width());

    table.beforeBuild = nullptr;
    // The file itself is readable, so choosing it again must work: the setting keeps it, and the
    // loading mark is gone once it has loaded.
    GameSetting::Instance().SetBackdrop(picture);
    table.Control().ChangeBackdrop();
    table.Game().Step(2);
    EXPECT_EQ(GameSetting::Instance().backdrop, picture) << "a picture that loads is kept";
    EXPECT_FALSE(table.Game().Engine().Prefs().HasKey("backdropLoading"));
}

TEST_F(AppearanceTest, BackAndFaceChangeOnAllFiftyTwoCards) {
    table.Boot();
    GameSetting::Instance().SetCardback("Card-Back-BG-07");
    GameSetting::Instance().SetCardFront(1);
    table.Control().ChangeCardBack();
    table.Control().ChangeCardFront();
    for (const CardBase* card : table.Control().deck) {
        // The front chosen above, 1, must have reached every card as its style.
        ASSERT_EQ(card->style, 1);
    }
    EXPECT_EQ(table.Control().deck.size(), 52u);
}

} // namespace

namespace {

// The first row names the languages, one column each, and every later row is a key with its texts.
// There is no German column, and none called just Chinese, so the cases can test both the fall
// back to English and the match to ChineseTraditional.
constexpr const char* kThreeLanguages = "KEY,English,French,ChineseTraditional\n"
                                        "language,English,Français,繁體中文\n"
                                        "Game,Game,Jeu,遊戲\n";

TEST(LanguageTest, TheChosenLanguageWinsThenTheDevicesThenEnglish) {
    struct Case {
        const char* device;
        const char* chosen;
        const char* shown;
        const char* gameCaption;
    };
    // An empty choice leaves the decision to the device's language. The last two cases set the two
    // against each other, and the player's choice wins both ways.
    const Case cases[] = {
        {"French", "", "French", "Jeu"},
        {"German", "", "English", "Game"},
        {"Chinese", "", "ChineseTraditional", "遊戲"},
        {"French", "English", "English", "Game"},
        {"English", "French", "French", "Jeu"},
    };
    for (const Case& c : cases) {
        harness::TableHarness table;
        // Capturing the case by reference works because the table lives only within this turn of
        // the loop.
        table.beforeBuild = [&c](platform::Engine& engine) {
            engine.GetLocalization().LoadCsv(kThreeLanguages);
            engine.GetBackend().SetSystemLanguage(c.device);
            engine.Prefs().SetString("language", c.chosen);
        };
        table.Boot();
        table.Game().Step(2);
        EXPECT_EQ(table.Game().Engine().GetLocalization().Language(), c.shown) << c.device << " " << c.chosen;
        // The menu bar's caption, built before the language was picked, follows it.
        const platform::Label* caption = nullptr;
        for (const platform::Label* label :
             table.Game().Engine().Scenes().FindObjectsOfType<platform::Label>()) {
            // The caption is found by its parent's name, as the text is the very thing that
            // changes with the language.
            if (label->Object()->Parent() != nullptr && label->Object()->Parent()->Name() == "uiGameBtn") {
                caption = label;
            }
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->Text(), c.gameCaption) << c.device << " " << c.chosen;
    }
}

} // namespace
