/*
 * Drives tweens through a headless game one frame at a time and checks where they put an object,
 * when they stop and what they call. Time advances through game.Step, and a frame lasts 1/60 s, so
 * a duration of 0.2 s is 12 steps and expectations can name the exact frame. The fixture starts
 * the engine and makes one scene object; a test adds a tween to it, sets its fields, steps, then
 * reads the object's property next to the tween's Factor and Enabled. The engine's animation count
 * serves as a second witness, since a tween that has ended or been stopped must drop out of it.
 */
#include "harness/headless_game.h"
#include "platform/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/tween/animation_system.h"
#include "platform/tween/tween_alpha.h"
#include "platform/tween/tween_position.h"
#include "platform/tween/tween_rotation.h"
#include "platform/tween/tween_scale.h"
#include "platform/ui/widget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Ends chosen so that from + (to - from) * 1 is not exactly `to` in floats.
const Vec3 kFrom{0.1f, 0.7f, -3.3f};
const Vec3 kTo{12.345f, -0.9f, 7.77f};

class TweenTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        object = game.Engine().Scenes().CreateObject("Card");
    }
    // Counts what the animation system currently holds, clip players as well as tweens, so a test
    // expecting an absolute number must account for whatever it started earlier.
    size_t Registered() { return game.Engine().Animations().Count(); }
    // Sets only the ends and the duration; style, delay and curve keep their defaults. An added
    // tween runs forward by itself, so callers that just step after this see it move without a
    // Play call.
    TweenPosition* AddPosition(float duration) {
        auto* tween = object->AddComponent<TweenPosition>();
        tween->from = kFrom;
        tween->to = kTo;
        tween->duration = duration;
        return tween;
    }

    harness::HeadlessGame game;
    // Not owned here: the scene creates and destroys it. Some tests point it at a new object for
    // each case.
    SceneObject* object = nullptr;
};

TEST_F(TweenTest, LandsExactlyOnTheEndOnTheFirstStepThatReachesTheDuration) {
    struct Case {
        // In seconds.
        float duration;
        // Frames up to and including the one that finishes. For 0.33 s, 19 frames give 0.317 s,
        // still short, and 20 give 0.333 s.
        int steps;
    };
    // 0.33 s is 19.8 frames, so the 20th step finishes it; 0 finishes on the very next step.
    const Case cases[] = {{0.2f, 12}, {0.25f, 15}, {0.33f, 20}, {0.1f, 6}, {0.0f, 1}};
    for (const Case& c : cases) {
        for (const bool forward : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "duration " << c.duration << (forward ? " forward" : " reverse"));
            TweenPosition* tween = AddPosition(c.duration);
            int finished = 0;
            tween->AddOnFinished([&] { ++finished; });
            // Play must come before the reset, because ResetToBeginning picks the starting end
            // from the direction: factor 0 going forward, factor 1 in reverse.
            tween->Play(forward);
            tween->ResetToBeginning();
            const Vec3 end = forward ? kTo : kFrom;

            // Stops one frame short of the end. With duration 0 this asks for no frames at all, so
            // the checks below see the start that the reset applied.
            game.Step(c.steps - 1);
            EXPECT_TRUE(tween->Enabled());
            EXPECT_NE(object->LocalPosition(), end);
            EXPECT_EQ(finished, 0);

            game.Step();
            EXPECT_EQ(object->LocalPosition(), end);
            // Factor is measured from `from` whichever way the tween plays, so a reverse run ends
            // at 0 and not at 1.
            EXPECT_EQ(tween->Factor(), forward ? 1.0f : 0.0f);
            EXPECT_FALSE(tween->Enabled());
            EXPECT_EQ(finished, 1);
            EXPECT_EQ(Registered(), 0u);

            game.Step(3);
            EXPECT_EQ(finished, 1) << "a finished tween stays finished";
            // Both directions and all durations share one object, so the old tween has to go
            // before the next run adds its own, or two would be attached to it.
            game.Engine().Scenes().Destroy(tween);
            game.Step();
        }
    }
}

TEST_F(TweenTest, EachKindDrivesItsPropertyThroughTheMiddleToTheExactEnd) {
    auto* widget = object->AddComponent<Widget>();
    struct Case {
        const char* kind;
        // Held as a function so that the tween starts when its case is reached, not while the
        // table is being built; each case then gets its own 12 frames.
        std::function<Tweener*()> begin;
        std::function<bool(float t)> at; // whether the property shows the value for factor t
    };
    // Tolerance for the midpoint, where rounding is expected. The ends are compared with == after
    // the loop.
    auto near = [](const Vec3& a, const Vec3& b) { return (a - b).Length() < 1e-4f; };
    const Case cases[] = {
        {"position", [&] { return TweenPosition::Begin(object, 0.2f, kTo); },
         [&](float t) { return near(object->LocalPosition(), Vec3::Lerp({}, kTo, t)); }},
        {"scale", [&] { return TweenScale::Begin(object, 0.2f, kTo); },
         [&](float t) {
             return near(object->LocalScale(), Vec3::Lerp({1, 1, 1}, kTo, t));
         }},
        {"rotation", [&] { return TweenRotation::Begin(object, 0.2f, kTo); },
         [&](float t) { return near(object->LocalRotation(), Vec3::Lerp({}, kTo, t)); }},
        {"alpha", [&] { return TweenAlpha::Begin(object, 0.2f, 0.3f); },
         [&](float t) { return std::abs(widget->Alpha() - (1 + (0.3f - 1) * t)) < 1e-5f; }},
    };
    // Begin starts from the current value, and each case touches a different property, so the
    // starts are the untouched defaults: zero position and rotation, scale 1, alpha 1. Halfway,
    // after 6 of 12 frames, alpha is 1 + (0.3 - 1) * 0.5 = 0.65.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Tweener* tween = c.begin();
        game.Step(6);
        EXPECT_NEAR(tween->Factor(), 0.5f, 1e-4f);
        EXPECT_TRUE(c.at(0.5f));
        game.Step(6);
        EXPECT_TRUE(c.at(1.0f));
        EXPECT_FALSE(tween->Enabled());
    }
    // Checked after all four runs, so this also shows that a later tween left the properties of
    // the earlier ones alone.
    EXPECT_EQ(object->LocalPosition(), kTo);
    EXPECT_EQ(object->LocalScale(), kTo);
    EXPECT_EQ(object->LocalRotation(), kTo);
    EXPECT_EQ(widget->Alpha(), 0.3f);
}

TEST_F(TweenTest, DelayHoldsTheStartThenTheRunTakesItsFullDuration) {
    TweenPosition* tween = AddPosition(0.2f);
    tween->delay = 0.1f;
    // Applies kFrom at once. The object was created elsewhere, so the position check during the
    // delay relies on this call.
    tween->ResetToBeginning();
    tween->PlayForward();

    game.Step(6);
    EXPECT_EQ(object->LocalPosition(), kFrom);
    EXPECT_EQ(tween->Factor(), 0.0f);
    game.Step();
    EXPECT_GT(tween->Factor(), 0.0f);
    // Frame 17 in all: 6 of delay and 11 of the 12 that the run needs, so the tween must still be
    // enabled.
    game.Step(10);
    EXPECT_TRUE(tween->Enabled());
    game.Step();
    EXPECT_EQ(object->LocalPosition(), kTo) << "0.1 s delay + 0.2 s run ends on step 18";
    EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenTest, IgnoreTimeScaleRunsWhileGameTimeIsStopped) {
    TweenPosition* scaled = TweenPosition::Begin(object, 0.2f, kTo);
    SceneObject* other = game.Engine().Scenes().CreateObject("Menu");
    auto* unscaled = other->AddComponent<TweenPosition>();
    unscaled->ignoreTimeScale = true;
    unscaled->duration = 0.2f;
    unscaled->to = kTo;

    // Frames still pass at scale 0, but they add no game time: the scaled tween stays at factor 0
    // while the other one completes its 12 frames.
    Time::SetTimeScale(0);
    game.Step(12);
    EXPECT_EQ(other->LocalPosition(), kTo);
    EXPECT_FALSE(unscaled->Enabled());
    EXPECT_EQ(scaled->Factor(), 0.0f);
    EXPECT_TRUE(scaled->Enabled()) << "paused by the time scale, still playing";

    Time::SetTimeScale(1);
    // A full 12 frames are needed here, as the scaled tween gained nothing while time was stopped.
    game.Step(12);
    EXPECT_EQ(object->LocalPosition(), kTo);
}

TEST_F(TweenTest, FinishedCallbacksMayRestartThisTweenOrStartAnother) {
    TweenPosition* tween = AddPosition(0.2f);
    SceneObject* panel = game.Engine().Scenes().CreateObject("Panel");
    auto* widget = panel->AddComponent<Widget>();
    std::vector<std::string> calls;
    // The second argument makes this callback fire for the first finish only, which is why "once"
    // appears a single time although the tween finishes twice.
    tween->AddOnFinished([&] { calls.push_back("once"); }, true);
    tween->AddOnFinished([&] {
        calls.push_back(tween->PlaysForward() ? "forward done" : "reverse done");
        // PlaysForward still reports the direction that has just ended, so it must be read before
        // PlayReverse changes it.
        if (tween->PlaysForward()) {
            tween->PlayReverse();
        } else {
            TweenAlpha::Begin(panel, 0.25f, 0.0f);
        }
    });

    game.Step(12);
    EXPECT_EQ(object->LocalPosition(), kTo);
    EXPECT_TRUE(tween->Enabled()) << "restarted by its callback";
    // The reverse run takes the same 12 frames as the forward one: after 11 it is short of kFrom,
    // and the next step lands on it.
    game.Step(11);
    EXPECT_NE(object->LocalPosition(), kFrom);
    game.Step();
    EXPECT_EQ(object->LocalPosition(), kFrom);
    EXPECT_FALSE(tween->Enabled());
    game.Step(15);
    EXPECT_EQ(widget->Alpha(), 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "forward done", "reverse done"}));
    EXPECT_EQ(Registered(), 0u);

    // Without this the remaining callback would add another entry when the forward run ends and
    // start the reverse again.
    tween->ClearOnFinished();
    tween->PlayForward();
    game.Step(12);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, BeginReusesTheComponentAndStartsFromWhereTheObjectIs) {
    TweenPosition* first = TweenPosition::Begin(object, 0.2f, kTo);
    // Taken after the first Begin, so the tween is already included and any growth would mean that
    // a second one was added.
    const size_t components = object->ComponentCount();
    game.Step(6);
    const Vec3 midway = object->LocalPosition();

    const Vec3 target{-50, 20, 0};
    TweenPosition* second = TweenPosition::Begin(object, 0.25f, target);
    EXPECT_EQ(second, first);
    EXPECT_EQ(object->ComponentCount(), components);
    EXPECT_EQ(second->from, midway);
    EXPECT_EQ(object->LocalPosition(), midway) << "no jump when a move is redirected";
    EXPECT_EQ(second->Factor(), 0.0f);
    // The redirected move takes its whole new duration, 0.25 s or 15 frames, and does not subtract
    // the 6 frames already spent.
    game.Step(15);
    EXPECT_EQ(object->LocalPosition(), target);
    EXPECT_EQ(Registered(), 0u);
}

TEST_F(TweenTest, StoppingInAnyWayLeavesNoRegistration) {
    struct Case {
        const char* how;
        std::function<void(TweenPosition*)> stop;
        bool resumes; // re-enabling carries on from where it paused
    };
    const Case cases[] = {
        {"disable", [](TweenPosition* t) { t->SetEnabled(false); }, true},
        {"deactivate", [](TweenPosition* t) { t->Object()->SetActive(false); }, true},
        {"destroy component", [&](TweenPosition* t) { game.Engine().Scenes().Destroy(t); }, false},
        {"destroy object", [&](TweenPosition* t) { game.Engine().Scenes().Destroy(t->Object()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case needs its own object, since the stops leave it inactive or destroyed.
        object = game.Engine().Scenes().CreateObject("Card");
        TweenPosition* tween = TweenPosition::Begin(object, 0.2f, kTo);
        game.Step(3);
        ASSERT_EQ(Registered(), 1u);
        c.stop(tween);
        game.Step();
        EXPECT_EQ(Registered(), 0u);
        if (c.resumes) {
            // The tween may be read only in the resuming cases; in the other two it has been
            // destroyed by now.
            const float paused = tween->Factor();
            game.Step(3);
            EXPECT_EQ(tween->Factor(), paused);
            // Undoes both kinds of pause, so one of these two calls changes nothing in either
            // case. The 9 frames that follow complete the 3 played before the stop: 3 + 9 = 12.
            tween->SetEnabled(true);
            object->SetActive(true);
            game.Step(9);
            EXPECT_EQ(object->LocalPosition(), kTo);
            game.Engine().Scenes().Destroy(object);
        }
        game.Step(20);
    }
}

TEST_F(TweenTest, LoopAndPingPongKeepGoingWithoutFinishing) {
    struct Case {
        Tweener::Style style;
        int steps;
        float factor;
        bool forward;
    };
    // 0.25 s runs of 15 frames.
    const Case cases[] = {
        {Tweener::Style::loop, 22, 7.0f / 15, true},
        {Tweener::Style::pingPong, 22, 8.0f / 15, false},
        {Tweener::Style::pingPong, 37, 7.0f / 15, true},
    };
    // After 22 frames, 7 lie beyond the first run of 15: a loop shows 7/15 again, while ping-pong
    // has come back from 1 to 8/15. After 37 frames ping-pong has spent 30 on going there and
    // back, and is 7 into its next forward run.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "steps " << c.steps);
        object = game.Engine().Scenes().CreateObject("Blink");
        TweenPosition* tween = AddPosition(0.25f);
        tween->style = c.style;
        int finished = 0;
        tween->AddOnFinished([&] { ++finished; });
        game.Step(c.steps);
        EXPECT_NEAR(tween->Factor(), c.factor, 1e-4f);
        EXPECT_EQ(tween->PlaysForward(), c.forward);
        EXPECT_TRUE(tween->Enabled());
        EXPECT_EQ(finished, 0);
        game.Engine().Scenes().Destroy(object);
        game.Step();
    }
}

// The picture settles once what runs to an end has ended, although a blinking loop goes on.
TEST_F(TweenTest, OnlyAnimationsThatEndKeepThePictureSettling) {
    // The library is shared by the whole process, so it is emptied here and again at the end to
    // keep these clips away from other tests.
    AnimationLibrary::Shared().Clear();
    AnimationClip pulse("AM_Pulse", AnimationClip::WrapMode::loop);
    pulse.AddTrack("", AnimationClip::Property::alpha, {{0, 0}, {0.5f, 1}});
    // No wrap mode is given, and the default one ends: this clip counts as ending, unlike the
    // looping one.
    AnimationClip open("AM_Open");
    open.AddTrack("", AnimationClip::Property::alpha, {{0, 0}, {0.1f, 1}});
    AnimationLibrary::Shared().Register(std::move(pulse));
    AnimationLibrary::Shared().Register(std::move(open));
    object->AddComponent<Widget>();
    TweenPosition* blink = AddPosition(0.25f);
    blink->style = Tweener::Style::pingPong;
    SceneObject* clipObject = game.Engine().Scenes().CreateObject("Dialog");
    clipObject->AddComponent<Widget>();
    Animation* looping = clipObject->AddComponent<Animation>();
    ASSERT_TRUE(looping->Play("AM_Pulse"));
    SceneObject* flyer = game.Engine().Scenes().CreateObject("Flyer");
    auto* flight = flyer->AddComponent<TweenPosition>();
    flight->to = kTo;
    flight->duration = 0.2f;
    SceneObject* opener = game.Engine().Scenes().CreateObject("Box");
    opener->AddComponent<Widget>();
    ASSERT_TRUE(opener->AddComponent<Animation>()->Play("AM_Open"));
    game.Step();
    EXPECT_EQ(game.Engine().Animations().Count(), 4u);
    EXPECT_EQ(game.Engine().Animations().EndingCount(), 2u) << "the flight and the opening clip";
    // 13 frames in all. The flight needs 12 and the opening clip's last key, at 0.1 s, is 6 frames
    // in, which leaves the ping-pong tween and the looping clip.
    game.Step(12); // 0.2 s: both have ended
    EXPECT_EQ(game.Engine().Animations().Count(), 2u);
    EXPECT_EQ(game.Engine().Animations().EndingCount(), 0u);
    AnimationLibrary::Shared().Clear();
}

TEST_F(TweenTest, SampleAndResetApplyAtOnceThroughTheCurve) {
    auto* widget = object->AddComponent<Widget>();
    auto* tween = object->AddComponent<TweenAlpha>();
    tween->SetEnabled(false);
    tween->from = 0;
    tween->to = 1;
    struct Case {
        Tweener::Curve curve;
        float atQuarter;
        float atHalf;
    };
    // With ends 0 and 1 the alpha is the curve's own output. At t = 0.25, easeIn gives t * t =
    // 0.0625, easeOut 1 - 0.75 * 0.75 = 0.4375, and easeInOut 3t² - 2t³ = 0.1875 - 0.03125 =
    // 0.15625.
    const Case cases[] = {
        {Tweener::Curve::linear, 0.25f, 0.5f},
        {Tweener::Curve::easeIn, 0.0625f, 0.25f},
        {Tweener::Curve::easeOut, 0.4375f, 0.75f},
        {Tweener::Curve::easeInOut, 0.15625f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        tween->curve = c.curve;
        tween->Sample(0.25f);
        EXPECT_FLOAT_EQ(widget->Alpha(), c.atQuarter);
        tween->Sample(0.5f);
        EXPECT_FLOAT_EQ(widget->Alpha(), c.atHalf);
        // Factor is the position before the curve: easeIn shows alpha 0.25 here while Factor stays
        // 0.5.
        EXPECT_EQ(tween->Factor(), 0.5f);
        tween->Sample(7.0f);
        EXPECT_EQ(widget->Alpha(), 1.0f) << "clamped";
    }

    // No frame is stepped in this test, so the values below come straight from ResetToBeginning.
    tween->Play(false);
    tween->ResetToBeginning();
    EXPECT_EQ(tween->Factor(), 1.0f);
    EXPECT_EQ(widget->Alpha(), 1.0f);
    tween->Play(true);
    tween->ResetToBeginning();
    EXPECT_EQ(tween->Factor(), 0.0f);
    EXPECT_EQ(widget->Alpha(), 0.0f);
}

TEST_F(TweenTest, AlphaWithoutWidgetWarnsOnceAndDoesNothing) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local `warnings`, so the previous one must be put back
    // before this test returns.
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::warning) {
            warnings.emplace_back(text);
        }
    });
    TweenAlpha* tween = TweenAlpha::Begin(object, 0.1f, 0.0f);
    // 6 frames cover the whole 0.1 s. With no widget the tween still runs out and disables itself,
    // and its value stays at 1 although the target was 0.
    game.Step(6);
    Log::SetSink(std::move(previous));
    EXPECT_EQ(tween->Value(), 1.0f);
    EXPECT_FALSE(tween->Enabled());
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace
} // namespace platform
