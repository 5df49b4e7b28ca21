/*
 * Passes control along a chain of nested coroutines and records what a suspended chain waits for.
 * Awaiting a task stores the awaiter as the child's continuation and jumps into the child; at its
 * end the child jumps back, while a coroutine without a continuation marks the shared TaskRoot
 * done. A wait writes its target and the waiting coroutine into that root, then returns to whoever
 * resumed the chain.
 */
#include "platform/tasks/frame_task.h"

#include "platform/log.h"
#include "platform/tasks/task_scheduler.h"
#include "platform/time/time.h"

#include <cassert>
#include <exception>

namespace platform {

// The finished coroutine stays suspended here, so its frame lives until the FrameTask that owns it
// destroys it.
std::coroutine_handle<> FrameTask::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) {
        return promise.continuation;
    }
    if (promise.root != nullptr) {
        promise.root->done = true;
    }
    return std::noop_coroutine();
}

void FrameTask::promise_type::unhandled_exception() noexcept {
    // Game code does not throw across a frame; if it does, the program is in an unknown state.
    Log::Error("a frame task threw an exception");
    std::terminate();
}

FrameTask& FrameTask::operator=(FrameTask&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

FrameTask::~FrameTask() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> FrameTask::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& childPromise = child.promise();
    childPromise.root = parent.promise().root;
    childPromise.continuation = parent;
    // The leaf is not set back when the child ends; the parent's next wait does that.
    if (childPromise.root != nullptr) {
        childPromise.root->leaf = child;
    }
    return child;
}

void WaitAwaiter::await_suspend(FrameTask::Handle handle) noexcept {
    TaskRoot* root = handle.promise().root;
    assert(root != nullptr && "frame tasks run through Component::StartTask");
    root->leaf = handle;
    // Time and predicate waits are compared with this frame, so even a wait of 0 seconds lasts
    // until the next one.
    root->startFrame = Time::FrameCount();
    TaskWait& wait = root->wait;
    wait.kind = kind;
    // The other kinds carry an empty function, which drops the predicate of an earlier wait.
    wait.until = std::move(until);
    switch (kind) {
    case TaskWait::Kind::frame:
        wait.frame = Time::FrameCount() + 1;
        break;
    case TaskWait::Kind::gameTime:
        wait.time = Time::GameTime() + seconds;
        break;
    case TaskWait::Kind::realTime:
        wait.time = Time::RealTime() + seconds;
        break;
    case TaskWait::Kind::fixedStep:
        wait.fixedSteps = root->scheduler->FixedStepCount();
        break;
    case TaskWait::Kind::until:
        break;
    }
}

WaitAwaiter NextFrame() {
    return {TaskWait::Kind::frame, 0, {}};
}
WaitAwaiter WaitSeconds(double seconds) {
    return {TaskWait::Kind::gameTime, seconds, {}};
}
WaitAwaiter WaitRealSeconds(double seconds) {
    return {TaskWait::Kind::realTime, seconds, {}};
}
WaitAwaiter WaitFixedStep() {
    return {TaskWait::Kind::fixedStep, 0, {}};
}
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {TaskWait::Kind::until, 0, std::move(predicate)};
}

} // namespace platform
