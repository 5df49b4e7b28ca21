#pragma once

#include "platform/tasks/coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

struct TaskRoot;

// A routine that runs on the main thread across frames: a C++20 coroutine that waits with
// co_await NextFrame(), WaitSeconds(s), WaitRealSeconds(s), WaitFixedStep(), WaitUntil(pred) or another
// FrameTask. Start one with Component::StartTask; it then belongs to that component.
//
// Beware: a coroutine lambda's captures and reference parameters live outside the coroutine frame, so pass
// values or use a member function whose object outlives the task.
class FrameTask {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // At the end of a nested task, hands control back to the task that awaited it.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    // Runs a task inside the one that awaits it.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskRoot* root = nullptr;
        std::coroutine_handle<> continuation;

        FrameTask get_return_object() { return FrameTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };

    FrameTask() = default;
    explicit FrameTask(Handle handle) : handle_(handle) {}
    FrameTask(FrameTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    FrameTask& operator=(FrameTask&& other) noexcept;
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    ~FrameTask();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it inside the awaiting one; the awaiter resumes when it ends.
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

private:
    Handle handle_;
};

// What a suspended task waits for.
struct TaskWait {
    enum class Kind { frame, gameTime, realTime, fixedStep, until };
    Kind kind = Kind::frame;
    std::int64_t frame = 0;      // resume on or after this frame
    double time = 0;             // game or real time to reach
    std::int64_t fixedSteps = 0; // resume after the fixed-step count passes this
    std::function<bool()> until; // checked from the next frame on
};

// The awaitable behind the wait functions below; targets are fixed when the task suspends.
struct WaitAwaiter {
    TaskWait::Kind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameTask::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
WaitAwaiter NextFrame();
// Resumes on the first frame at which the scaled game time has advanced by seconds (at least one frame).
WaitAwaiter WaitSeconds(double seconds);
// As WaitSeconds, in unscaled time, so it runs on while the game time is paused.
WaitAwaiter WaitRealSeconds(double seconds);
// Resumes right after the next fixed step.
WaitAwaiter WaitFixedStep();
// Resumes on the first later frame at which predicate answers true.
WaitAwaiter WaitUntil(std::function<bool()> predicate);

} // namespace platform
