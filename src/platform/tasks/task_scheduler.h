#pragma once

#include "platform/scene/handle.h"
#include "platform/tasks/frame_task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Component;
class TaskScheduler;

// One running top-level task: who owns it, what it waits for and which coroutine of its chain to resume.
struct TaskRoot {
    std::uint64_t id = 0;
    TaskScheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    FrameTask task;
    FrameTask::Handle leaf;
    TaskWait wait;
    std::int64_t startFrame = 0;
    bool done = false;
    bool cancelled = false;
    bool running = false;
};

// Runs frame tasks: starts them, resumes them when their wait is over, and drops those whose owner is gone.
class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task at once up to its first wait. Returns its id, or 0 when it finished already.
    std::uint64_t Start(const Component* owner, FrameTask task);
    void Stop(std::uint64_t id);
    void StopAllOwnedBy(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    size_t Count() const;

    // Resumes every task whose frame, time or predicate wait is over (the frame's task phase).
    void ResumeDue();
    // Resumes the tasks waiting for a fixed step; called right after each fixed step.
    void ResumeFixedStep();
    // Real seconds from now until the first task is due: 0 when one waits for a frame, a fixed step or a
    // condition (those need every frame), infinity when none waits at all.
    double SecondsUntilDue() const;
    // Destroys the coroutines of stopped tasks; safe only while no task is running.
    void Collect();
    // Number of fixed steps run so far, read by WaitFixedStep.
    std::int64_t FixedStepCount() const { return fixedSteps_; }

private:
    void Resume(TaskRoot& root);
    bool IsDue(const TaskRoot& root) const;

    std::vector<std::unique_ptr<TaskRoot>> roots_;
    std::uint64_t nextId_ = 1;
    std::int64_t fixedSteps_ = 0;
    int depth_ = 0;
};

} // namespace platform
