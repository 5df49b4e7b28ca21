/*
 * Runs the start-up scene in a headless game up to the moment the table scene appears. The tests
 * register both scenes, load the first and step frames, using the presence of GameControl as the
 * sign that the table has loaded. They check the order in which the managers appear and how long
 * the splash holds, the language of its caption, and the calls made to the publisher's SDK through
 * a recording Android bridge. Language, stored preferences and the bridge are set up before the
 * scene is loaded, because start-up reads them.
 */
#include "bridges/orvane_sdk.h"
#include "bridges/umeng_params.h"
#include "flow/game_control.h"
#include "flow/solvable_data.h"
#include "harness/headless_game.h"
#include "platform/android/recording_android_bridge.h"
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
    // The baseline is taken after the scene's first two frames, so the limits below measure from
    // here and not from the load itself.
    const std::int64_t firstFrame = platform::Time::FrameCount();
    const double firstTime = platform::Time::GameTime();
    game.Step(2);
    EXPECT_NE(scenes.FindObjectOfType<SoundManager>(true), nullptr);

    std::int64_t loadFrame = -1;
    double loadTime = 0;
    // Capped at 600 frames so that a table that never loads fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 600 && loadFrame < 0; ++i) {
        game.Step();
        if (scenes.FindObjectOfType<GameControl>(true) != nullptr) {
            loadFrame = platform::Time::FrameCount();
            loadTime = platform::Time::GameTime();
        }
    }
    ASSERT_GE(loadFrame, 0) << "the table scene never loaded";
    // Both a minimum time and a minimum number of frames must pass before the table loads.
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
    // The stored choice wins over the device's language; an empty choice falls back to the device,
    // so French with nothing chosen shows the French caption.
    const Case cases[] = {{"French", "", "Chargement…"},
                          {"French", "English", "Loading…"},
                          {"English", "German", "Wird geladen…"}};
    for (const Case& c : cases) {
        harness::HeadlessGame game;
        game.Start();
        // The header's language names are the same words that the device and the preference use,
        // which is how a column is picked.
        game.Engine().GetLocalization().LoadCsv("KEY,English,French,German\n"
                                                "Loading,Loading…,Chargement…,Wird geladen…\n");
        game.Engine().GetBackend().SetSystemLanguage(c.device);
        game.Engine().Prefs().SetString("language", c.chosen);
        platform::SceneManager& scenes = game.Engine().Scenes();
        TableScene::Register(scenes);
        StartScene::Register(scenes);
        ASSERT_TRUE(scenes.LoadScene(StartScene::kSceneName));
        // A single frame only: a caption that was corrected later would fail here.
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

// On a phone the publisher's SDK is started (its onCreate, then its debug switch, on the UI thread) once,
// behind the splash and before any online parameter is asked for.
TEST(LoginSceneTest, ThePublishersSdkStartsOnceBeforeItsParametersAreRead) {
    harness::HeadlessGame game;
    game.Start();
    auto bridge = std::make_unique<platform::RecordingAndroidBridge>();
    // The engine takes ownership of the bridge below, so a plain pointer is kept to read the
    // recorded calls afterwards.
    platform::RecordingAndroidBridge* android = bridge.get();
    const platform::JavaObject activity{7, "android.app.Activity"};
    // Answers are scripted in advance: the activity is what onCreate must receive, and the
    // parameter text is what must end up in UmengParams.
    android->SetAnswer("currentActivity", activity);
    android->SetAnswer("getOnlineParam", std::string("{pop_type=2}"));
    game.Engine().SetAndroidBridge(std::move(bridge));
    platform::SceneManager& scenes = game.Engine().Scenes();
    TableScene::Register(scenes);
    StartScene::Register(scenes);
    ASSERT_TRUE(scenes.LoadScene(StartScene::kSceneName));
    for (int i = 0; i < 600 && scenes.FindObjectOfType<GameControl>(true) == nullptr; ++i) {
        game.Step();
    }
    std::vector<std::string> sdkCalls;
    for (const auto& call : android->Calls()) {
        // Only static calls on the SDK's class are collected, so other bridge traffic cannot
        // disturb the order checked below.
        if (call.kind == platform::RecordingAndroidBridge::RecordedCall::Kind::staticCall &&
            call.className == OrvaneSdk::kSdkClass) {
            sdkCalls.push_back(call.name);
            if (call.name == "onCreate") {
                EXPECT_EQ(call.args, (std::vector<platform::JavaValue>{activity}));
            }
            if (call.name == "setDebug") {
                EXPECT_EQ(call.args, (std::vector<platform::JavaValue>{true}));
            }
        }
    }
    // Guards the three indexed reads that follow; further parameter requests after them are
    // allowed.
    ASSERT_GE(sdkCalls.size(), 3u);
    EXPECT_EQ(sdkCalls[0], "onCreate");
    EXPECT_EQ(sdkCalls[1], "setDebug");
    EXPECT_EQ(sdkCalls[2], "getOnlineParam");
    // Counted over all recorded calls, so a second start at any point up to the table scene would
    // show.
    EXPECT_EQ(android->CountCalls("onCreate"), 1u);
    // The text {pop_type=2} has been parsed and its number stored in the field of the same name.
    EXPECT_EQ(UmengParams::Instance().pop_type, 2);
}

} // namespace
