/*
 * Runs short text scripts on a headless engine and checks their effects: the frames their commands
 * run on, the gestures and keys the engine recognises, the files written and the exit code. A test
 * loads a script, steps the engine until the script finishes or the game is asked to quit, then
 * reads what was recorded. Input is recorded by a component in the scene and script progress by a
 * "note" command that the fixture registers. Both recorders and the runner live on the current
 * engine, so a restart has to be followed by making them anew.
 */
#include "platform/script/script_runner.h"

#include "harness/headless_game.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/ui/ui_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Gesture;

// Keeps what the engine's input recognised, frame by frame.
class InputLog : public platform::Component {
public:
    // The frame is kept beside the gesture so that tests can measure how many frames lie between
    // two of them.
    struct Entry {
        std::int64_t frame;
        Gesture gesture;
    };
    std::vector<Entry> gestures;
    std::vector<std::int64_t> backFrames;
    // The keys of keyboard play read, in order.
    std::vector<platform::Key> keys;

protected:
    // Copies the input's state in every Update, so a test can look at the whole run afterwards
    // instead of checking after each Step.
    void Update() override {
        const platform::Input& input = platform::Engine::Current().GetInput();
        for (const Gesture& g : input.Gestures()) {
            gestures.push_back({platform::Time::FrameCount(), g});
        }
        if (input.GetKeyDown(platform::Key::back)) {
            backFrames.push_back(platform::Time::FrameCount());
        }
        // Walks the key values by number, so it relies on the tested keys lying between 1 and
        // ctrlZ. Keys that go down in the same frame are logged in the order of their values, not
        // of their pressing.
        for (int k = 1; k <= static_cast<int>(platform::Key::ctrlZ); ++k) {
            if (input.GetKeyDown(static_cast<platform::Key>(k))) {
                keys.push_back(static_cast<platform::Key>(k));
            }
        }
    }
};

class ScriptRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        MakeRunner();
    }

    // A new script runner (with the input log) on the running engine; the game's own "note" command notes
    // the frame it ran on and its words, and "note fail" reports trouble.
    void MakeRunner() {
        // Called again on the same engine, this adds a second pair of objects and points the
        // members at the new ones, so the log read by the test starts empty.
        log = game.Engine().Scenes().CreateObject("log")->AddComponent<InputLog>();
        runner = game.Engine().Scenes().CreateObject("script")->AddComponent<platform::ScriptRunner>();
        notes.clear();
        runner->RegisterCommand("note",
                                [this](std::vector<std::string> args, bool* ok) -> platform::FrameTask {
                                    // The call is noted before its result is set, so even "note
                                    // fail" leaves an entry.
                                    notes.emplace_back(platform::Time::FrameCount(), args);
                                    *ok = args.empty() || args[0] != "fail";
                                    // Makes the lambda a coroutine, as a FrameTask needs. It
                                    // awaits nothing, so the command itself takes no frames. The
                                    // words are passed by value and so belong to the coroutine.
                                    co_return;
                                });
    }

    // A fresh engine (only one may run at a time) with a new runner on it.
    void Restart() {
        // The restart must come first: log and runner point into the old engine until MakeRunner
        // replaces them.
        game.Restart();
        MakeRunner();
    }

    // Runs frames until the script ends (or stops the game), at most ten seconds.
    void RunScript() {
        // A failed script never counts as finished, so the quit request is what ends the loop for
        // it. Running out of frames is not reported here; callers check Finished or the quit
        // request themselves.
        for (int i = 0; i < 600 && !runner->Finished() && !game.Engine().QuitRequested(); ++i) {
            game.Step();
        }
    }

    std::vector<Gesture::Type> GestureTypes() const {
        std::vector<Gesture::Type> types;
        for (const InputLog::Entry& e : log->gestures) {
            types.push_back(e.gesture.type);
        }
        return types;
    }

    harness::HeadlessGame game;
    // Both pointers are owned by the scene, not by the fixture.
    InputLog* log = nullptr;
    platform::ScriptRunner* runner = nullptr;
    // The frame each "note" ran on, with the words after the command's name.
    std::vector<std::pair<std::int64_t, std::vector<std::string>>> notes;
};

// The script also covers loose spacing: two spaces between words give no empty word, and an
// indented line is read like any other.
TEST_F(ScriptRunnerTest, RunsItsLinesInOrderSkippingCommentsAndWaitsAsTold) {
    ASSERT_TRUE(runner->Load("# a comment\n"
                             "\n"
                             "note a\n"
                             "frames 3\n"
                             "note b  c\n"
                             "   wait 0.5\n"
                             "note d\n"));
    RunScript();
    EXPECT_TRUE(runner->Finished());
    EXPECT_FALSE(runner->Failed());
    EXPECT_FALSE(game.Engine().QuitRequested()) << "a script ends without closing the game unless told";
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1].second, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(notes[1].first - notes[0].first, 3);
    EXPECT_EQ(notes[2].first - notes[1].first, 30) << "half a second at 60 frames a second";
}

TEST_F(ScriptRunnerTest, AnUnknownCommandIsRefusedAtLoad) {
    std::vector<std::string> errors;
    // The sink writes to a local vector, so the previous one is put back before the first ASSERT,
    // which could leave the test early.
    auto previous = platform::Log::SetSink([&](platform::Log::Level level, std::string_view text) {
        if (level == platform::Log::Level::error) {
            errors.emplace_back(text);
        }
    });
    EXPECT_FALSE(runner->Load("note a\n\njump 3\n"));
    platform::Log::SetSink(std::move(previous));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line 3"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("jump"), std::string::npos) << errors[0];
}

TEST_F(ScriptRunnerTest, AFailingLineStopsTheScriptAndTheGameWithStatusTwo) {
    // Every script loads, since its command names are known. Wrong arguments, such as a negative
    // wait, a word for a number or a missing count, are found only when the line runs.
    const char* const scripts[] = {
        "note a\nnote fail\nnote never\n", "note a\nwait -1\nnote never\n",
        "note a\nwait soon\nnote never\n", "note a\ntap 1\nnote never\n",
        "note a\nkey home\nnote never\n",  "note a\nframes\nnote never\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        // The script before has asked its engine to quit, so each one needs a fresh engine.
        Restart();
        ASSERT_TRUE(runner->Load(script));
        RunScript();
        EXPECT_TRUE(runner->Failed());
        EXPECT_FALSE(runner->Finished());
        EXPECT_TRUE(game.Engine().QuitRequested());
        EXPECT_EQ(game.Engine().ExitCode(), 2);
        // Nothing after the failing line may run. The notes "a" and "fail" are allowed here.
        for (const auto& [frame, words] : notes) {
            EXPECT_TRUE(words.empty() || words[0] != "never");
        }
    }
}

TEST_F(ScriptRunnerTest, TapDragAndBackReachTheInputAsAPlayersWould) {
    ASSERT_TRUE(runner->Load("tap 0 0\n"
                             "drag -100 0 100 0\n"
                             "key back\n"));
    RunScript();
    ASSERT_TRUE(runner->Finished());
    const std::vector<Gesture::Type> types = GestureTypes();
    using T = Gesture::Type;
    // A tap, then a drag whose ten steps of 20 units each move it at once.
    std::vector<T> expected{T::press, T::tap, T::release, T::press, T::dragStart};
    // The drag covers 200 units, so ten moves of 20 follow the dragStart.
    expected.insert(expected.end(), 10, T::drag);
    expected.insert(expected.end(), {T::dragEnd, T::release});
    EXPECT_EQ(types, expected);
    // The tap presses on one frame and lets go on the next, at the screen's centre.
    ASSERT_GE(log->gestures.size(), 2u);
    // The tap is recognised on the frame of the release, so the distance from press to tap is the
    // length of the touch.
    EXPECT_EQ(log->gestures[1].frame - log->gestures[0].frame, 1);
    EXPECT_FLOAT_EQ(log->gestures[0].gesture.x, 360);
    EXPECT_FLOAT_EQ(log->gestures[0].gesture.y, 640);
    EXPECT_EQ(log->backFrames.size(), 1u);
}

TEST_F(ScriptRunnerTest, KeyCommandsPressTheKeysOfKeyboardPlay) {
    ASSERT_TRUE(runner->Load("key up\nkey down\nkey left\nkey right\nkey tab\nkey shift+tab\nkey enter\n"
                             "key space\nkey f1\nkey a\nkey d\nkey h\nkey n\nkey u\nkey ctrl+z\n"));
    RunScript();
    ASSERT_TRUE(runner->Finished());
    using K = platform::Key;
    // Shift+tab and ctrl+z arrive as single keys of their own. Comparing the whole list also shows
    // that shift+tab does not log a plain tab as well.
    const std::vector<K> expected{K::up, K::down, K::left, K::right, K::tab, K::backTab, K::enter, K::space,
                                  K::f1, K::a,    K::d,    K::h,     K::n,   K::u,       K::ctrlZ};
    EXPECT_EQ(log->keys, expected);
}

TEST_F(ScriptRunnerTest, QuitAndTheEndOfAQuittingScriptCloseTheGameAsAPlayerWould) {
    for (const bool quitCommand : {true, false}) {
        SCOPED_TRACE(quitCommand ? "quit" : "end of script");
        Restart();
        // The first script has frames left after "quit", so it is the command that closes the
        // game. The second simply runs out.
        ASSERT_TRUE(runner->Load(quitCommand ? "frames 2\nquit\nframes 100\n" : "frames 2\n"));
        // Off in the "quit" case, so that only the command can be what ended the game there.
        runner->SetQuitAtEnd(!quitCommand);
        RunScript();
        EXPECT_TRUE(game.Engine().QuitRequested());
        // Separates this ending from a failed script, which exits with 2.
        EXPECT_EQ(game.Engine().ExitCode(), 0);
        EXPECT_TRUE(game.Engine().Paused()) << "sent to the background first, so the game saves";
        EXPECT_FALSE(runner->Failed());
    }
}

TEST_F(ScriptRunnerTest, ScreenshotAndFrameTimesWriteTheirFiles) {
    const std::string folder = game.DataPath() + "/out";
    // The folder is made beforehand because a screenshot into a missing one fails, as the script's
    // last line shows. That line comes last so that both files are written before the script
    // stops.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(runner->Load("frames 2\nscreenshot " + folder + "/shot.png\nframetimes " + folder +
                             "/times.txt\n" + "screenshot /nonexistent-folder/shot.png\n"));
    RunScript();
    EXPECT_TRUE(std::filesystem::exists(folder + "/shot.png"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/times.txt"));
    EXPECT_TRUE(runner->Failed()) << "a screenshot that cannot be written fails the script";
}

TEST_F(ScriptRunnerTest, PointsArePlacedAsTheScenesUiRootPlacesThem) {
    // The landscape design shown in a portrait window (the player's orientation setting): the root fits it
    // inside the window, which the window's shape alone would not tell.
    auto* root = game.Engine().Scenes().CreateObject("UI Root")->AddComponent<platform::UiRoot>();
    root->manualWidth = 1280;
    root->manualHeight = 720;
    game.Step();
    MakeRunner();
    ASSERT_TRUE(runner->Load("tap 100 -100\n"));
    RunScript();
    ASSERT_FALSE(log->gestures.empty());
    // The 1280 units of width fit into 720 pixels, so 100 units are 56.25 pixels and the tap lands
    // at 416.25, 696.25. Without the root, 100 units in this window would be 100 pixels.
    EXPECT_FLOAT_EQ(log->gestures[0].gesture.x, 360 + 100 * 720.0f / 1280);
    EXPECT_FLOAT_EQ(log->gestures[0].gesture.y, 640 + 100 * 720.0f / 1280);
}

// The mapping is a static function of the point and the window's size, so no engine is started.
TEST(ScriptRunnerMappingTest, WithoutARootUiUnitsFitTheDesignToTheWindow) {
    struct Case {
        float x, y;
        int width, height;
        float px, py;
    };
    // UI units count from the centre with y upwards, pixels from a corner with y downwards. The
    // design is 720 x 1280 in a portrait window and 1280 x 720 in a landscape one. In a 360 x 640
    // window a unit is half a pixel, so 100, 100 gives 180 + 50 = 230 and 320 - 50 = 270.
    const Case cases[] = {
        {0, 0, 720, 1280, 360, 640},     {100, 100, 720, 1280, 460, 540}, {0, 0, 1280, 720, 640, 360},
        {100, -50, 1280, 720, 740, 410}, {100, 100, 360, 640, 230, 270},  {-360, 640, 720, 1280, 0, 0},
    };
    for (const Case& c : cases) {
        const platform::Vec3 at = platform::ScriptRunner::UiToScreen(c.x, c.y, c.width, c.height);
        EXPECT_FLOAT_EQ(at.x, c.px) << c.x << " " << c.y << " in " << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(at.y, c.py) << c.x << " " << c.y << " in " << c.width << "x" << c.height;
    }
}

} // namespace
