#include "platform/engine.h"

#include "platform/android/null_android_bridge.h"
#include "platform/log.h"
#include "platform/notify/desktop_notification_plugin.h"
#include "platform/static_state.h"
#include "platform/time/time.h"

#include <cassert>
#include <chrono>
#include <filesystem>
#include <utility>

namespace platform {

namespace {
Engine* current = nullptr;
} // namespace

Engine::Engine(std::unique_ptr<Backend> backend, EngineOptions options)
    : backend_(std::move(backend)), options_(std::move(options)),
      clock_(backend_->IsHeadless() ? WallClock::Source::virtualTime : WallClock::Source::system),
      android_(std::make_unique<NullAndroidBridge>()),
      notifications_(std::make_unique<DesktopNotificationPlugin>()) {
    assert(current == nullptr && "one engine at a time");
    // File URLs are built from these folders, so they must not depend on the working directory.
    std::error_code ec;
    for (std::string* path : {&options_.dataPath, &options_.streamingAssetsPath}) {
        if (!path->empty()) {
            *path = std::filesystem::absolute(*path, ec).lexically_normal().string();
        }
    }
    current = this;
    Time::Reset();
    StaticState::ResetAll();
    scenes_ = std::make_unique<SceneManager>(tasks_);
    if (!options_.dataPath.empty()) {
        std::filesystem::create_directories(options_.dataPath, ec);
        if (!prefs_.Open(options_.dataPath + "/" + options_.preferencesFile)) {
            Log::Error("the preferences store could not be opened; settings will not be kept");
        }
    }
}

Engine::~Engine() {
    // Components may still write preferences or stop tasks while they go.
    scenes_->Shutdown();
    scenes_.reset();
    prefs_.Close();
    current = nullptr;
    StaticState::ResetAll();
}

Engine& Engine::Current() {
    assert(current != nullptr);
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

const DrawList& Engine::BuildDrawList() {
    drawList_.Clear();
    if (drawSource_) {
        drawSource_(drawList_);
    } else {
        const ScreenSize size = backend_->Size();
        renderer_.Build(*scenes_, drawList_, size.width, size.height);
    }
    return drawList_;
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    scenes_->BroadcastPause(paused);
}

void Engine::Frame() {
    const double seconds = backend_->WaitForNextFrame(targetFrameRate_);
    const auto workStart = std::chrono::steady_clock::now();
    const Backend::Events events = backend_->PollEvents(input_);
    if (events.quit) {
        // Closing the window ends the app the way a phone does: it goes to the background first, so the
        // game saves what the player would want back.
        SetPaused(true);
        quitRequested_ = true;
    }
    if (events.pauseChange != 0) {
        SetPaused(events.pauseChange > 0);
    }
    input_.BeginFrame();
    Time::BeginFrame(seconds);
    fetch_.CompletePending(backend_.get());
    const ScreenSize size = backend_->Size();
    uiEvents_.Process(input_.Gestures(), *scenes_, size.width, size.height);

    scenes_->RunStarts();
    while (Time::NextFixedStep()) {
        scenes_->RunFixedUpdate();
        tasks_.ResumeFixedStep();
    }
    scenes_->RunUpdate();
    tasks_.ResumeDue();
    scenes_->RunLateUpdate();
    animations_.Step();
    scenes_->EndOfFrame();

    if (scenes_->Dirty()) {
        scenes_->ClearDirty();
        backend_->Present(BuildDrawList());
        ++drawnFrames_;
        if (firstPresentUnixNanos_ == 0) {
            firstPresentUnixNanos_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
        }
        constexpr size_t kMaxFrameTimes = 100'000;
        if (frameTimes_.size() < kMaxFrameTimes) {
            frameTimes_.push_back(
                std::chrono::duration<float>(std::chrono::steady_clock::now() - workStart).count());
        }
    }
}

std::vector<float> Engine::TakeFrameTimes() {
    return std::exchange(frameTimes_, {});
}

int Engine::Run(std::int64_t maxFrames) {
    for (std::int64_t frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) {
        Frame();
    }
    return exitCode_;
}

} // namespace platform
