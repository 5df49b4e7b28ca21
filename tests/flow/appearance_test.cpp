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

namespace {

class AppearanceTest : public testing::Test {
protected:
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

TEST_F(AppearanceTest, PlayersPictureLoadsAndAnUnreadableOneKeepsTheLast) {
    table.Boot();
    GameControl& control = table.Control();
    const auto builtIn = control.uiBackgroud->MainTexture();
    // A picture of the player's, written by the engine's own screenshot path.
    const std::string picture = table.Game().DataPath() + "/BG/mine.png";
    std::filesystem::create_directories(table.Game().DataPath() + "/BG");
    ASSERT_TRUE(table.Game().Backend().SaveScreenshot(picture, platform::DrawList{}));
    GameSetting::Instance()->SetBackdrop(picture);
    control.ChangeBackdrop();
    table.Game().Step(2);
    ASSERT_NE(control.uiBackgroud->MainTexture(), builtIn);
    const auto mine = control.uiBackgroud->MainTexture();

    GameSetting::Instance()->SetBackdrop(table.Game().DataPath() + "/BG/gone.png");
    control.ChangeBackdrop();
    table.Game().Step(2);
    EXPECT_EQ(control.uiBackgroud->MainTexture(), mine);
}

TEST_F(AppearanceTest, BackAndFaceChangeOnAllFiftyTwoCards) {
    table.Boot();
    GameSetting::Instance()->SetCardback("Card-Back-BG-07");
    GameSetting::Instance()->SetCardFront(1);
    table.Control().ChangeCardBack();
    table.Control().ChangeCardFront();
    for (const CardBase* card : table.Control().deck) {
        ASSERT_EQ(card->style, 1);
    }
    EXPECT_EQ(table.Control().deck.size(), 52u);
}

} // namespace

namespace {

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
    const Case cases[] = {
        {"French", "", "French", "Jeu"},
        {"German", "", "English", "Game"},
        {"Chinese", "", "ChineseTraditional", "遊戲"},
        {"French", "English", "English", "Game"},
        {"English", "French", "French", "Jeu"},
    };
    for (const Case& c : cases) {
        harness::TableHarness table;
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
            if (label->Object()->Parent() != nullptr && label->Object()->Parent()->Name() == "uiGameBtn") {
                caption = label;
            }
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->Text(), c.gameCaption) << c.device << " " << c.chosen;
    }
}

} // namespace
