/*
 * Runs coroutine tasks on a component in a headless game and compares the frame numbers they note
 * with those worked out from each wait. The fixture steps once before a test, so tasks start in
 * frame 1, and a frame lasts a sixtieth of a second. Tasks belong to the component that starts
 * them, so the later tests stop a task or destroy its owner and check that its coroutine frame
 * goes too.
 */
#include "harness/headless_game.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/frame_task.h"
#include "platform/time/time.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::FrameTask;
using platform::Time;

// Kept outside the component because it is read after the owner has been destroyed; SetUp resets
// it for each test.
int sentinelsDestroyed = 0;

// Owns the tasks under test and notes the frame on which each step ran.
class TaskOwner : public platform::Component {
public:
    std::vector<std::int64_t> frames;
    bool flag = false;

    FrameTask Waits() {
        frames.push_back(Time::FrameCount());
        co_await platform::NextFrame();
        frames.push_back(Time::FrameCount());
        co_await platform::WaitSeconds(1.0);
        frames.push_back(Time::FrameCount());
        co_await platform::WaitUntil([this] { return flag; });
        frames.push_back(Time::FrameCount());
    }

    FrameTask Child() {
        co_await platform::WaitSeconds(0.5);
        frames.push_back(Time::FrameCount());
    }

    FrameTask Parent() {
        co_await Child();
        frames.push_back(Time::FrameCount());
        co_await Child();
        frames.push_back(Time::FrameCount());
    }

    FrameTask RealTime() {
        co_await platform::WaitRealSeconds(0.25);
        frames.push_back(Time::FrameCount());
    }

    FrameTask Fixed() {
        co_await platform::WaitFixedStep();
        frames.push_back(Time::FrameCount());
    }

    // A local whose destructor shows that the coroutine frame was really destroyed.
    struct Sentinel {
        ~Sentinel() { ++sentinelsDestroyed; }
    };

    // Notes a frame every half second through Child and never returns, so the sentinel can go only
    // when the coroutine itself is destroyed.
    FrameTask Forever() {
        Sentinel sentinel;
        while (true) {
            co_await Child();
        }
    }
};

class FrameTaskTest : public testing::Test {
protected:
    void SetUp() override {
        sentinelsDestroyed = 0;
        game.Start();
        owner = game.Engine().Scenes().CreateObject("owner")->AddComponent<TaskOwner>();
        game.Step(); // frame 1
    }
    harness::HeadlessGame game;
    TaskOwner* owner = nullptr;
};

TEST_F(FrameTaskTest, WaitsResumeOnTheExpectedFrames) {
    // StartTask runs the body up to its first wait at once, which is why frame 1 is noted before
    // any step.
    owner->StartTask(owner->Waits());
    game.Step(70);
    owner->flag = true;
    game.Step(2);
    // Started in frame 1; next frame 2; one second after frame 2 is frame 62; the predicate turned true
    // before frame 72.
    EXPECT_EQ(owner->frames, (std::vector<std::int64_t>{1, 2, 62, 72}));
}

TEST_F(FrameTaskTest, NestedTasksReturnToTheirParent) {
    const auto id = owner->StartTask(owner->Parent());
    EXPECT_TRUE(owner->IsTaskRunning(id));
    game.Step(60);
    // Half a second is 30 frames, so the children end in frames 31 and 61. Each number appears
    // twice because the parent resumes in the frame its child finishes.
    EXPECT_EQ(owner->frames, (std::vector<std::int64_t>{31, 31, 61, 61}));
    EXPECT_FALSE(owner->IsTaskRunning(id));
}

TEST_F(FrameTaskTest, RealTimeRunsWhileGameTimeIsPaused) {
    Time::SetTimeScale(0);
    owner->StartTask(owner->Child());
    owner->StartTask(owner->RealTime());
    game.Step(100);
    // 0.25 s of real time is 15 frames, from frame 1 to frame 16, whatever the time scale.
    EXPECT_EQ(owner->frames, (std::vector<std::int64_t>{16})) << "only the real-time wait ended";
    Time::SetTimeScale(1);
    game.Step(30);
    // The game clock starts again after frame 101, and the child still needs its full 30 frames,
    // which ends in frame 131.
    EXPECT_EQ(owner->frames, (std::vector<std::int64_t>{16, 131}));
}

TEST_F(FrameTaskTest, FixedStepWaitsForTheNextStep) {
    // 0.02 s steps at 60 frames a second: frame 2 (t = 0.0333) runs the first step.
    owner->StartTask(owner->Fixed());
    game.Step(3);
    ASSERT_EQ(owner->frames.size(), 1u);
    EXPECT_EQ(owner->frames[0], 2);
}

TEST_F(FrameTaskTest, TaskDiesWithItsOwner) {
    // Destroyed while it waits inside a nested task; ASan catches any resume of the freed frame.
    owner->StartTask(owner->Forever());
    // Frame 41 lies between the child's ends in frames 31 and 61, so one entry is noted and the
    // task is suspended inside its second child.
    game.Step(40);
    EXPECT_EQ(owner->frames.size(), 1u);
    game.Engine().Scenes().Destroy(owner->Object());
    // Destruction waits for the next step: until then the task is still counted.
    EXPECT_EQ(game.Engine().Tasks().Count(), 1u);
    game.Step();
    EXPECT_EQ(game.Engine().Tasks().Count(), 0u);
    EXPECT_EQ(sentinelsDestroyed, 1);
    game.Step(100);
}

TEST_F(FrameTaskTest, StoppedTaskRunsNoFurther) {
    const auto id = owner->StartTask(owner->Forever());
    game.Step(40);
    owner->StopTask(id);
    // Left running, the task would have added entries in frames 61, 91 and 121.
    game.Step(100);
    EXPECT_EQ(owner->frames.size(), 1u);
    EXPECT_EQ(sentinelsDestroyed, 1) << "the coroutine frame and its locals are gone";
}

} // namespace
