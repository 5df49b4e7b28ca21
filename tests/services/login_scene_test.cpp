#include "flow/game_control.h"
#include "flow/solvable_data.h"
#include "harness/headless_game.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/ui/label.h"
#include "scenes/start_scene.h"
#include "scenes/table_scene.h"
#include "services/login_scene.h"
#include "settings/sound_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginSceneTest, TheManagersComeFirstAndTheTableOnlyAfterTheSplash) {
    harness::HeadlessGame game;
    game.Start();
    platform::SceneManager& scenes = game.Engine().Scenes();
    TableScene::Register(scenes);
    StartScene::Register(scenes);
    ASSERT_TRUE(scenes.LoadScene(StartScene::kSceneName));
    game.Step(2);
    ASSERT_NE(scenes.FindObjectOfType<LoginScene>(), nullptr);
    EXPECT_NE(scenes.FindObjectOfType<SolvableData>(true), nullptr);
    const std::int64_t firstFrame = platform::Time::FrameCount();
    const double firstTime = platform::Time::GameTime();
    game.Step(2);
    EXPECT_NE(scenes.FindObjectOfType<SoundManager>(true), nullptr);

    std::int64_t loadFrame = -1;
    double loadTime = 0;
    for (int i = 0; i < 600 && loadFrame < 0; ++i) {
        game.Step();
        if (scenes.FindObjectOfType<GameControl>(true) != nullptr) {
            loadFrame = platform::Time::FrameCount();
            loadTime = platform::Time::GameTime();
        }
    }
    ASSERT_GE(loadFrame, 0) << "the table scene never loaded";
    EXPECT_GE(loadTime - firstTime, LoginScene::kSplashSeconds);
    EXPECT_GE(loadFrame - firstFrame, 7);
    // Within a few frames of the splash's end, not much later.
    EXPECT_LT(loadTime - firstTime, LoginScene::kSplashSeconds + 0.25);
    EXPECT_EQ(scenes.FindObjectOfType<LoginScene>(true), nullptr) << "the start-up scene is left for good";
    // The managers survive the scene load.
    EXPECT_NE(scenes.FindObjectOfType<SolvableData>(true), nullptr);
}

TEST(LoginSceneTest, TheSplashSpeaksThePlayersLanguageFromItsFirstFrame) {
    struct Case {
        const char* device;
        const char* chosen;
        const char* caption;
    };
    const Case cases[] = {{"French", "", "Chargement…"},
                          {"French", "English", "Loading…"},
                          {"English", "German", "Wird geladen…"}};
    for (const Case& c : cases) {
        harness::HeadlessGame game;
        game.Start();
        game.Engine().GetLocalization().LoadCsv("KEY,English,French,German\n"
                                                "Loading,Loading…,Chargement…,Wird geladen…\n");
        game.Engine().GetBackend().SetSystemLanguage(c.device);
        game.Engine().Prefs().SetString("language", c.chosen);
        platform::SceneManager& scenes = game.Engine().Scenes();
        TableScene::Register(scenes);
        StartScene::Register(scenes);
        ASSERT_TRUE(scenes.LoadScene(StartScene::kSceneName));
        game.Step();
        const platform::Label* caption = nullptr;
        for (const platform::Label* label : scenes.FindObjectsOfType<platform::Label>()) {
            if (label->Object()->Name() == "Loading") {
                caption = label;
            }
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->Text(), c.caption) << c.device << " " << c.chosen;
    }
}

} // namespace
