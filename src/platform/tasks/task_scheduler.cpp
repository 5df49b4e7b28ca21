/*
 * Keeps a TaskRoot for each started task and resumes its leaf coroutine when the recorded wait is
 * over. Start runs a task at once; later ResumeDue handles frame, time and predicate waits, and
 * ResumeFixedStep handles fixed-step waits. Stopping only sets a flag, and Collect destroys
 * finished or cancelled tasks once depth_ shows that no coroutine is on the call stack.
 */
#include "platform/tasks/task_scheduler.h"

#include "platform/time/time.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
// Summed clock values can land just short of a target (ten times 0.1 gives 0.9999999999999999);
// without this slack such a wait would last a frame longer.
constexpr double kWaitEpsilon = 1e-9;
} // namespace

TaskScheduler::~TaskScheduler() {
    for (auto& root : roots_) {
        root->cancelled = true;
    }
    Collect();
}

std::uint64_t TaskScheduler::Start(const Component* owner, FrameTask task) {
    if (!task.Valid() || task.Done()) {
        return 0;
    }
    auto root = std::make_unique<TaskRoot>();
    root->id = nextId_++;
    root->scheduler = this;
    root->owner = owner;
    root->leaf = FrameTask::Handle(task.Release());
    root->task = FrameTask(root->leaf);
    root->leaf.promise().root = root.get();
    // The root lives on the heap, so this reference holds even if the task starts others and
    // roots_ reallocates. It is listed before it runs so that a Stop for its owner during the
    // first stretch finds it.
    TaskRoot& started = *root;
    roots_.push_back(std::move(root));
    Resume(started);
    return started.done ? 0 : started.id;
}

void TaskScheduler::Stop(std::uint64_t id) {
    for (auto& root : roots_) {
        if (root->id == id) {
            // Only marked, because the task may be the one calling; destroying its frame here
            // would pull it from under the running code.
            root->cancelled = true;
        }
    }
}

void TaskScheduler::StopAllOwnedBy(const Component* owner) {
    for (auto& root : roots_) {
        if (root->owner == owner) {
            root->cancelled = true;
        }
    }
}

bool TaskScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(roots_.begin(), roots_.end(),
                       [id](const auto& root) { return root->id == id && !root->done && !root->cancelled; });
}

size_t TaskScheduler::Count() const {
    return static_cast<size_t>(std::count_if(
        roots_.begin(), roots_.end(), [](const auto& root) { return !root->done && !root->cancelled; }));
}

bool TaskScheduler::IsDue(const TaskRoot& root) const {
    const TaskWait& wait = root.wait;
    switch (wait.kind) {
    case TaskWait::Kind::frame:
        return Time::FrameCount() >= wait.frame;
    case TaskWait::Kind::gameTime:
        return Time::FrameCount() > root.startFrame && Time::GameTime() + kWaitEpsilon >= wait.time;
    case TaskWait::Kind::realTime:
        return Time::FrameCount() > root.startFrame && Time::RealTime() + kWaitEpsilon >= wait.time;
    case TaskWait::Kind::fixedStep:
        // ResumeFixedStep alone resumes these, right after a step.
        return false;
    case TaskWait::Kind::until:
        return Time::FrameCount() > root.startFrame && (!wait.until || wait.until());
    }
    return false;
}

double TaskScheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& root : roots_) {
        if (root->done || root->cancelled) {
            continue;
        }
        const TaskWait& wait = root->wait;
        switch (wait.kind) {
        case TaskWait::Kind::realTime:
            soonest = std::min(soonest, wait.time - Time::RealTime());
            break;
        case TaskWait::Kind::gameTime:
            // Game time stands still at scale 0: such a wait ends only when the scale changes, which
            // takes a frame that something else asked for.
            if (Time::TimeScale() > 0) {
                // Game seconds become real ones: 1 game second left at scale 0.5 takes 2 real
                // seconds.
                soonest = std::min(soonest, (wait.time - Time::GameTime()) / Time::TimeScale());
            }
            break;
        default:
            return 0;
        }
    }
    // An overdue wait gives a negative difference, which counts as due now.
    return std::max(soonest, 0.0);
}

void TaskScheduler::Resume(TaskRoot& root) {
    root.running = true;
    // Resumes nest when a running task starts another. A counter, unlike a flag, still blocks
    // Collect after the inner one returns (2 back to 1).
    ++depth_;
    root.leaf.resume();
    --depth_;
    root.running = false;
}

void TaskScheduler::ResumeDue() {
    // Tasks started during this pass are appended; they ran up to their first wait already.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        // Indexed afresh each time, since a resumed task may append to roots_ and invalidate
        // iterators.
        TaskRoot& root = *roots_[i];
        if (!root.done && !root.cancelled && !root.running && IsDue(root)) {
            Resume(root);
        }
    }
    if (depth_ == 0) {
        Collect();
    }
}

void TaskScheduler::ResumeFixedStep() {
    ++fixedSteps_;
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        TaskRoot& root = *roots_[i];
        // A task that waited at count 7 resumes when the count is 8. If it waits again during this
        // pass it records 8, so it runs once per step.
        if (!root.done && !root.cancelled && !root.running && root.wait.kind == TaskWait::Kind::fixedStep &&
            fixedSteps_ > root.wait.fixedSteps) {
            Resume(root);
        }
    }
}

void TaskScheduler::Collect() {
    if (depth_ != 0) {
        return;
    }
    // Destroying a coroutine can run destructors that stop other tasks, so take the dead ones out first.
    std::vector<std::unique_ptr<TaskRoot>> dead;
    // The stable partition keeps the survivors in start order, which is also the order they are
    // resumed in.
    auto keep = std::stable_partition(roots_.begin(), roots_.end(),
                                      [](const auto& root) { return !root->done && !root->cancelled; });
    std::move(keep, roots_.end(), std::back_inserter(dead));
    roots_.erase(keep, roots_.end());
    dead.clear();
}

} // namespace platform
