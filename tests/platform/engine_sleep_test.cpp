#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_manager.h"
#include "platform/tasks/frame_task.h"
#include "platform/time/time.h"
#include "platform/tween/tween_position.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using platform::Engine;
using platform::FrameTask;
using platform::Time;

constexpr double kFrame = platform::HeadlessBackend::kFrameSeconds;

// A headless window whose idle waits really pass: an idle wait lasts all it was allowed (no input comes),
// in virtual time. It notes what the engine allowed before each frame.
class SleepingBackend : public platform::HeadlessBackend {
public:
    std::vector<double> allowed;
    bool visible = true;

    FrameWait WaitForNextFrame(int /*targetFrameRate*/, double idleSeconds) override {
        allowed.push_back(idleSeconds);
        if (idleSeconds > kFrame) {
            return {idleSeconds, idleSeconds - kFrame, true};
        }
        return {kFrame, 0};
    }
    bool Visible() const override { return visible; }
    void Wake() override { ++wakes; }
    std::atomic<int> wakes{0};
};

// Waits in game time and notes when it woke, and counts fixed steps.
class Sleeper : public platform::Component {
public:
    std::vector<double> wokeAt;
    std::vector<float> deltaAtWake;
    std::vector<int> stepsAtWake;
    int fixedSteps = 0;

    FrameTask Wait(double seconds) {
        co_await platform::WaitSeconds(seconds);
        wokeAt.push_back(Time::GameTime());
        deltaAtWake.push_back(Time::DeltaTime());
        stepsAtWake.push_back(fixedSteps);
    }
    // Waits, then changes the scene.
    FrameTask WaitThen(double seconds, std::function<void()> change) {
        co_await platform::WaitSeconds(seconds);
        change();
    }
    FrameTask Frames() {
        while (true) {
            co_await platform::NextFrame();
        }
    }

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

class EngineSleepTest : public testing::Test {
public:
    void SetUp() override {
        auto owned = std::make_unique<SleepingBackend>();
        backend = owned.get();
        engine = std::make_unique<Engine>(std::move(owned), platform::EngineOptions{});
        object = engine->Scenes().CreateObject("sleeper");
        sleeper = object->AddComponent<Sleeper>();
        engine->Run(3); // started and drawn
        backend->allowed.clear();
    }
    void TearDown() override { engine.reset(); }

    SleepingBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
    platform::SceneObject* object = nullptr;
    Sleeper* sleeper = nullptr;
};

TEST_F(EngineSleepTest, GameTimeWaitsEndOnTimeAcrossSleeps) {
    const double start = Time::GameTime();
    sleeper->fixedSteps = 0;
    sleeper->StartTask(sleeper->Wait(2.5));
    engine->Run(10);
    ASSERT_EQ(sleeper->wokeAt.size(), 1u);
    // Woken within a frame of the due time, by a few long sleeps instead of 150 frames.
    EXPECT_GE(sleeper->wokeAt[0] - start, 2.5 - 1e-9);
    EXPECT_LT(sleeper->wokeAt[0] - start, 2.5 + 2 * kFrame);
    // Each sleep is at most the longest the engine allows; what starts on waking starts smoothly.
    for (double allowed : backend->allowed) {
        EXPECT_LE(allowed, Engine::kLongestSleepSeconds);
    }
    EXPECT_LE(sleeper->deltaAtWake[0], kFrame + 1e-6);
    // Fixed steps follow the game clock over a short sleep, and skip all but the last third of a second
    // of a long one.
    EXPECT_GE(sleeper->stepsAtWake[0], 3);
    EXPECT_LE(sleeper->stepsAtWake[0],
              3 * static_cast<int>(Time::kMaximumDeltaTime / Time::kFixedDeltaTime + 2));
}

TEST_F(EngineSleepTest, WhatMovesOrWaitsForFramesKeepsTheEngineAwake) {
    struct Case {
        const char* what;
        void (*begin)(EngineSleepTest&);
    };
    const Case cases[] = {
        {"a frame task", [](EngineSleepTest& t) { t.sleeper->StartTask(t.sleeper->Frames()); }},
        {"a tween",
         [](EngineSleepTest& t) {
             platform::TweenPosition::Begin(t.object, 5.0f, {100, 0, 0});
         }},
        {"a held pointer",
         [](EngineSleepTest& t) {
             t.engine->GetInput().InjectPointer({platform::PointerSample::Type::down, 0, 10, 10});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        engine->Run(5);
        ASSERT_FALSE(backend->allowed.empty());
        EXPECT_GT(backend->allowed.back(), 0) << "idle before";
        c.begin(*this);
        backend->allowed.clear();
        engine->Run(30);
        // The first wait was settled before; from then on every frame comes at the usual rate.
        for (size_t i = 1; i < backend->allowed.size(); ++i) {
            EXPECT_EQ(backend->allowed[i], 0);
        }
    }
}

// An idle game's clock: a timer wakes the engine, the frame draws its change, and the engine sleeps again
// at once, one wake-up a tick. A timer that changes the tree's structure still gets the frame after.
TEST_F(EngineSleepTest, ATimersChangeIsDrawnInTheFrameItWakesAndTheEngineSleepsOn) {
    struct Case {
        const char* what;
        bool structural;
        void (*change)(EngineSleepTest&);
    };
    const Case cases[] = {
        {"a move", false, [](EngineSleepTest& t) { t.object->SetLocalPosition({5, 5}); }},
        {"a new object", true, [](EngineSleepTest& t) { t.engine->Scenes().CreateObject("new"); }},
        {"an object switched off", true, [](EngineSleepTest& t) { t.object->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        engine->Run(5);
        const auto drawn = engine->DrawnFrames();
        sleeper->StartTask(sleeper->WaitThen(2.5, [this, &c] { c.change(*this); }));
        backend->allowed.clear();
        // Sleeps up to the due time (the first wait was settled before the task began).
        engine->Run(1);
        while (backend->allowed.back() > kFrame && engine->DrawnFrames() == drawn) {
            engine->Run(1);
        }
        ASSERT_EQ(engine->DrawnFrames(), drawn + 1);
        engine->Run(1);
        if (c.structural) {
            EXPECT_EQ(backend->allowed.back(), 0) << "the frame after the change";
            engine->Run(1);
        }
        EXPECT_GT(backend->allowed.back(), kFrame) << "asleep again";
        EXPECT_EQ(engine->DrawnFrames(), drawn + 1);
    }
}

// A worker thread with a result for the game wakes a sleeping engine: the wait in progress ends (Wake) and
// the next frame is not put off, then the engine sleeps again.
TEST_F(EngineSleepTest, ARequestFromAnotherThreadEndsTheSleep) {
    engine->Run(5);
    ASSERT_GT(backend->allowed.back(), 0) << "idle before";
    std::thread worker([this] { engine->RequestFrameFromAnyThread(); });
    worker.join();
    EXPECT_EQ(backend->wakes, 1);
    backend->allowed.clear();
    engine->Run(1);
    ASSERT_EQ(backend->allowed.size(), 1u);
    EXPECT_EQ(backend->allowed[0], 0);
    engine->Run(3);
    EXPECT_GT(backend->allowed.back(), 0) << "asleep again once the request was served";
}

TEST_F(EngineSleepTest, AHiddenWindowIsNotDrawnUntilItShowsAgain) {
    backend->visible = false;
    const auto drawn = engine->DrawnFrames();
    object->SetLocalPosition({5, 5});
    engine->Run(5);
    EXPECT_EQ(engine->DrawnFrames(), drawn);
    EXPECT_GT(backend->allowed.back(), 0) << "a hidden change does not keep the engine awake";
    backend->visible = true;
    engine->Run(2);
    EXPECT_EQ(engine->DrawnFrames(), drawn + 1);
}

} // namespace
