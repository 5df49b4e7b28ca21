#include "platform/engine.h"

#include "platform/android/null_android_bridge.h"
#include "platform/log.h"
#include "platform/notify/desktop_notification_plugin.h"
#include "platform/static_state.h"
#include "platform/system/null_system_shell.h"
#include "platform/time/time.h"

#include <algorithm>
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
      notifications_(std::make_unique<DesktopNotificationPlugin>()),
      shell_(std::make_unique<NullSystemShell>()) {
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

double Engine::IdleSeconds(bool moving) const {
    if (moving || frameRequested_ || frameRequestedElsewhere_.load() || animations_.Count() > 0 ||
        input_.PointerHeld() || input_.AnyInputThisFrame() || fetch_.HasPending() || quitRequested_ ||
        targetFrameRate_ <= 0) {
        return 0;
    }
    const double due = std::min(tasks_.SecondsUntilDue(), kLongestSleepSeconds);
    // A sleep shorter than a frame is just a frame.
    return due > 1.0 / targetFrameRate_ ? due : 0;
}

void Engine::RequestFrameFromAnyThread() {
    // The flag covers a request made before the sleep begins, the wake one made during it.
    frameRequestedElsewhere_.store(true);
    backend_->Wake();
}

void Engine::Frame() {
    // A request from another thread that came after the last frame's look ends this wait at once.
    const double idle = frameRequestedElsewhere_.exchange(false) ? 0 : idleSeconds_;
    const Backend::FrameWait wait = backend_->WaitForNextFrame(targetFrameRate_, idle);
    frameRequested_ = false;
    const std::uint64_t structure = scenes_->StructureVersion();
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
    Time::BeginFrame(wait.seconds, wait.idleSeconds);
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
    // An animation that ends in this step still wants the next frame, for whoever waits on its end.
    const bool animated = animations_.Count() > 0;
    animations_.Step();
    scenes_->EndOfFrame();

    // A picture a sprite was drawn without is decoded (and its decode woke this frame): it is drawn now.
    if (resources_.AwaitedPicturesArrived()) {
        scenes_->MarkDirty();
    }
    // Nobody sees a minimised or hidden window: what changed is drawn once it shows again.
    const bool draws = scenes_->Dirty() && backend_->Visible();
    if (draws) {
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
    // A frame that drew asks for one more: whatever reacts a frame after a change gets its frame. Not so a
    // frame that slept until a timer was due and left the tree as it was (nothing added, enabled or
    // removed, no input): its change (the clock's next second) is drawn now, and a second frame would
    // double the wake-ups of an idle game. Whatever still waits for time or frames keeps its own.
    const bool timerOnly =
        wait.timeUp && !input_.AnyInputThisFrame() && scenes_->StructureVersion() == structure;
    idleSeconds_ = IdleSeconds((draws && !timerOnly) || animated);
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
