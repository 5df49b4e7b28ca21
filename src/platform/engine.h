#pragma once

#include "platform/android/android_bridge.h"
#include "platform/backend.h"
#include "platform/input/input.h"
#include "platform/localization/localization.h"
#include "platform/messenger/message_hub.h"
#include "platform/notify/notification_plugin.h"
#include "platform/render/draw_list.h"
#include "platform/resources/resources.h"
#include "platform/resources/web_fetch.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/system/system_shell.h"
#include "platform/tasks/task_scheduler.h"
#include "platform/time/wall_clock.h"
#include "platform/tween/animation_system.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_renderer.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Where the engine keeps and finds its files.
struct EngineOptions {
    // The persistent data folder: the preferences file and the players' pictures live here.
    std::string dataPath;
    // The installed data folder (deal tables, sounds, localisation).
    std::string streamingAssetsPath;
    // The preferences file's name inside dataPath.
    std::string preferencesFile = "preferences.sqlite";
};

// Runs the game: owns the services and drives one frame at a time in a fixed order (input, fixed steps,
// Update, frame tasks, LateUpdate, animations, end-of-frame destruction, drawing when something changed).
// When nothing moves (no animation, input, drag, frame-by-frame task or fresh drawing) it sleeps until
// input arrives or the next task is due instead of running empty frames. There is one engine at a time,
// reached through Engine::Current().
class Engine {
public:
    Engine(std::unique_ptr<Backend> backend, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; only valid while one exists.
    static Engine& Current();
    static bool Exists();

    Backend& GetBackend() { return *backend_; }
    SceneManager& Scenes() { return *scenes_; }
    TaskScheduler& Tasks() { return tasks_; }
    Input& GetInput() { return input_; }
    WallClock& Clock() { return clock_; }
    MessageHub& Messenger() { return messenger_; }
    Preferences& Prefs() { return prefs_; }
    Resources& GetResources() { return resources_; }
    WebFetch& Fetch() { return fetch_; }
    Localization& GetLocalization() { return localization_; }
    AnimationSystem& Animations() { return animations_; }
    AndroidBridge& Android() { return *android_; }
    NotificationPlugin& Notifications() { return *notifications_; }
    // Links, clipboard and the machine's names; refuses everything until a backend's shell is set.
    SystemShell& Shell() { return *shell_; }
    void SetShell(std::unique_ptr<SystemShell> shell) { shell_ = std::move(shell); }
    const EngineOptions& Options() const { return options_; }

    // Replaces the Android bridge (tests install a recording one) or the notification plug-in.
    void SetAndroidBridge(std::unique_ptr<AndroidBridge> bridge) { android_ = std::move(bridge); }
    void SetNotifications(std::unique_ptr<NotificationPlugin> plugin) { notifications_ = std::move(plugin); }

    // Sends gestures to the colliders under the pointer.
    UiEventSystem& UiEvents() { return uiEvents_; }
    // Draws the scene's widgets; the default draw source.
    UiRenderer& Renderer() { return renderer_; }
    // Replaces what fills the draw list (tests and tools); by default the UI renderer draws the scene.
    void SetDrawSource(std::function<void(DrawList&)> source) { drawSource_ = std::move(source); }
    const DrawList& LastDrawList() const { return drawList_; }
    // Builds the draw list now, whether or not anything changed.
    const DrawList& BuildDrawList();
    // Frames actually drawn so far; an idle scene adds none.
    std::int64_t DrawnFrames() const { return drawnFrames_; }
    // The work time of each frame that drew since the last call, in seconds (from the end of the wait to
    // the end of drawing), for frame-time measurements; at most the last 100,000 are kept.
    std::vector<float> TakeFrameTimes();
    // When the first frame was presented, in nanoseconds of the system clock since 1970; 0 before it.
    std::int64_t FirstPresentUnixNanos() const { return firstPresentUnixNanos_; }

    // Runs one frame, waiting for it to be due first.
    void Frame();
    // Asks for the next frame at the usual rate even if nothing else needs it: for a component that
    // watches something over time in its Update. Holds for one frame; ask again each frame.
    void RequestFrame() { frameRequested_ = true; }
    // The same from any thread: a worker that has a result for the game wakes a sleeping engine, and the
    // next frame runs at once.
    void RequestFrameFromAnyThread();
    // The longest the engine sleeps at a time when nothing is due; a safety net for watchers that did not
    // ask for frames.
    static constexpr double kLongestSleepSeconds = 1.0;
    // Runs frames until Quit or the window closes (or maxFrames frames ran, when not negative).
    int Run(std::int64_t maxFrames = -1);
    // Ends Run after this frame; the code becomes the process's exit status.
    void Quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }

    // The screen orientation the game last set (portrait until it sets one). Phones turn the picture; the
    // desktop only keeps the value.
    ScreenOrientation GetScreenOrientation() const { return screenOrientation_; }
    void SetScreenOrientation(ScreenOrientation orientation) { screenOrientation_ = orientation; }

    // Sends the application to the background (true) or back (false): components hear OnApplicationPause.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

private:
    // How long the wait before the next frame may last: 0 for a frame at the usual rate.
    double IdleSeconds(bool moving) const;

    std::unique_ptr<Backend> backend_;
    EngineOptions options_;
    TaskScheduler tasks_;
    std::unique_ptr<SceneManager> scenes_;
    Input input_;
    WallClock clock_;
    MessageHub messenger_;
    Preferences prefs_;
    Resources resources_;
    WebFetch fetch_;
    Localization localization_;
    AnimationSystem animations_;
    UiEventSystem uiEvents_;
    UiRenderer renderer_;
    std::unique_ptr<AndroidBridge> android_;
    std::unique_ptr<NotificationPlugin> notifications_;
    std::unique_ptr<SystemShell> shell_;
    std::function<void(DrawList&)> drawSource_;
    DrawList drawList_;
    std::int64_t drawnFrames_ = 0;
    std::vector<float> frameTimes_;
    std::int64_t firstPresentUnixNanos_ = 0;
    int targetFrameRate_ = 60;
    ScreenOrientation screenOrientation_ = ScreenOrientation::portrait;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    bool paused_ = false;
    bool frameRequested_ = false;
    std::atomic<bool> frameRequestedElsewhere_{false};
    double idleSeconds_ = 0;
};

} // namespace platform
