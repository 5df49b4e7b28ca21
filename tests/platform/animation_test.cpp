/*
 * Plays clips in a headless game at 60 frames a second and checks the poses, events and end
 * reports they produce. A test registers a clip in the shared AnimationLibrary, starts it by name
 * on the fixture's Animation component and steps the game, while tracks write to the object, its
 * descendants or a component. The library outlives a single test, so the fixture empties it before
 * and after each one. The engine's count of registered animations shows whether playback was let
 * go.
 */
#include "harness/headless_game.h"
#include "platform/log.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/ui/widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Property = AnimationClip::Property;

// A game component with plain colour fields, driven by custom tracks.
class Tint : public Component {
public:
    float red = 0;
};

class AnimationTest : public testing::Test {
protected:
    void SetUp() override {
        AnimationLibrary::Shared().Clear();
        game.Start();
        object = game.Engine().Scenes().CreateObject("Card");
        widget = object->AddComponent<Widget>();
        animation = object->AddComponent<Animation>();
        // Both listeners append to one log, so a test can check that an event comes before the end
        // of its clip. The prefix tells the two apart.
        animation->AddOnClipEnd([this](const std::string& name) { log.push_back("end " + name); });
        animation->AddOnEvent([this](const std::string& name) { log.push_back(name); });
    }
    void TearDown() override { AnimationLibrary::Shared().Clear(); }
    // How many animations the engine holds: 1 while a clip loops, 0 once it has ended, been
    // stopped or lost its object.
    size_t Registered() { return game.Engine().Animations().Count(); }

    harness::HeadlessGame game;
    SceneObject* object = nullptr;
    Widget* widget = nullptr;
    Animation* animation = nullptr;
    std::vector<std::string> log;
};

TEST_F(AnimationTest, OnceClipLandsOnItsLastKeysAndReportsTheEndOnce) {
    AnimationClip show("AM_Card_Show");
    show.AddTrack("", Property::positionX, {{0, 0.1f}, {0.1f, 5.5f}, {0.33f, 12.345f}})
        .AddTrack("", Property::alpha, {{0, 0}, {0.33f, 0.7f}});
    AnimationLibrary::Shared().Register(std::move(show));
    struct Case {
        float speed;
        int steps; // 0.33 s is 19.8 frames at normal speed
    };
    // At speed 1, 19 frames reach 0.317 s and the 20th passes 0.33 s. At speed 2 a frame counts
    // double, so 9 frames reach 0.3 s and the 10th passes the end. The second round starts from
    // the last pose of the first, which shows that Play goes back to the first keys.
    for (const Case c : {Case{1, 20}, Case{2, 10}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        log.clear();
        animation->speed = c.speed;
        ASSERT_TRUE(animation->Play("AM_Card_Show"));
        EXPECT_EQ(object->LocalPosition().x, 0.1f) << "the first pose is applied at once";
        EXPECT_EQ(widget->Alpha(), 0.0f);

        game.Step(c.steps - 1);
        EXPECT_TRUE(animation->IsPlaying("AM_Card_Show"));
        EXPECT_NE(object->LocalPosition().x, 12.345f);
        EXPECT_TRUE(log.empty());

        game.Step();
        // Compared exactly on purpose: the last frame overshoots to about 0.333 s, so time has to
        // be clamped to 0.33 and the last key's value written as it is, without a blending error.
        EXPECT_EQ(object->LocalPosition().x, 12.345f);
        EXPECT_EQ(widget->Alpha(), 0.7f);
        EXPECT_EQ(animation->Time(), 0.33f);
        EXPECT_FALSE(animation->IsPlaying());
        EXPECT_EQ(Registered(), 0u);
        // Extra frames after the end would show a second report if there were one.
        game.Step(5);
        EXPECT_EQ(log, (std::vector<std::string>{"end AM_Card_Show"}));
    }
}

TEST_F(AnimationTest, EventsFireOnceEachInOrderEvenWhenAFramePassesSeveral) {
    AnimationClip shake("AM_Card_Shake");
    // Added out of order; 0.02 and 0.03 both fall in the second frame.
    shake.AddTrack("", Property::positionX, {{0, 0}, {0.1f, 4}, {0.2f, 0}})
        .AddEvent(0.03f, "b")
        .AddEvent(0.02f, "a")
        .AddEvent(0, "start")
        .AddEvent(0.2f, "OnShakeStop")
        .AddEvent(0.03f, "b2");
    AnimationLibrary::Shared().Register(std::move(shake));
    animation->Play("AM_Card_Shake");
    std::vector<size_t> seenAfter;
    for (int step = 1; step <= 15; ++step) {
        game.Step();
        seenAfter.push_back(log.size());
    }
    // Events are put in order of time, and b stays ahead of b2 because equal times keep the order
    // in which they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "a", "b", "b2", "OnShakeStop", "end AM_Card_Shake"}));
    EXPECT_EQ(seenAfter[0], 1u);
    EXPECT_EQ(seenAfter[1], 4u) << "a, b and b2 in the same frame";
    EXPECT_EQ(seenAfter[10], 4u);
    // 0.2 s is 12 frames, and the entry at index 11 is the log's size after the 12th step.
    EXPECT_EQ(seenAfter[11], 6u) << "the last event, then the end, on the 12th frame";
}

TEST_F(AnimationTest, LoopWrapsTimeAndFiresItsEventsEveryCycle) {
    AnimationClip blink("AM_Blink", AnimationClip::WrapMode::loop);
    blink.AddTrack("", Property::positionX, {{0, 0}, {0.25f, 10}}).AddEvent(0.1f, "tick");
    AnimationLibrary::Shared().Register(std::move(blink));
    animation->Play("AM_Blink");

    game.Step(20); // 0.333 s: one wrap
    // 20 frames are 0.333 s, less one cycle of 0.25 s leaves 0.083 s, a third of the way to 10.
    EXPECT_NEAR(animation->Time(), 1.0f / 12, 1e-4f);
    EXPECT_NEAR(object->LocalPosition().x, 10.0f / 3, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"tick"}));

    game.Step(20); // 0.667 s: ticks at 0.1, 0.35 and 0.6
    EXPECT_NEAR(animation->Time(), 1.0f / 6, 1e-4f);
    // A wrap does not count as an end, so the log holds ticks alone after two wraps.
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "tick"}));
    EXPECT_TRUE(animation->IsPlaying("AM_Blink"));
    EXPECT_EQ(Registered(), 1u);
}

TEST_F(AnimationTest, UnknownClipIsRefusedWithAWarning) {
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::warning) {
            warnings.emplace_back(text);
        }
    });
    const bool played = animation->Play("AM_Nope");
    // The sink refers to the local list of warnings, so the earlier sink goes back before any
    // check can leave the test.
    Log::SetSink(std::move(previous));
    EXPECT_FALSE(played);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(Registered(), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("AM_Nope"), std::string::npos);
    EXPECT_EQ(AnimationLibrary::Shared().Find("AM_Nope"), nullptr);
}

TEST_F(AnimationTest, TracksReachDescendantsAndGameComponents) {
    SceneObject* shadow = object->CreateChild("Panel")->CreateChild("Shadow");
    auto* shadowWidget = shadow->AddComponent<Widget>();
    SceneObject* badge = object->Find("Panel")->CreateChild("Badge");
    auto* tint = object->AddComponent<Tint>();
    AnimationClip close("AM_BoxClose");
    // Paths start at the animated object, and an empty path is the object itself. No child is
    // called Missing, so that track has no target, and the other tracks must play regardless.
    close.AddTrack("Panel/Shadow", Property::alpha, {{0, 1}, {0.5f, 0}})
        .AddTrack("Panel/Shadow", Property::colorG, {{0, 1}, {0.5f, 0.2f}})
        .AddTrack("Panel", Property::scaleY, {{0, 1}, {0.25f, 2}, {0.5f, 0.5f}})
        .AddTrack("Panel/Badge", Property::active, {{0, 0}, {0.25f, 1}})
        .AddTrack("Panel/Missing", Property::positionX, {{0, 3}})
        .AddCustomTrack("", [](SceneObject& target, float v) { target.GetComponent<Tint>()->red = v; },
                        {{0, 0}, {0.5f, 0.8f}});
    AnimationLibrary::Shared().Register(std::move(close));

    animation->Play("AM_BoxClose");
    EXPECT_FALSE(badge->ActiveSelf());
    // After 0.2 s the alpha is 1 - 0.2 / 0.5 = 0.6, the scale 1 + 0.2 / 0.25 = 1.8 and the red 0.8
    // * 0.2 / 0.5 = 0.32.
    game.Step(12); // 0.2 s
    EXPECT_NEAR(shadowWidget->Alpha(), 0.6f, 1e-4f);
    EXPECT_NEAR(object->Find("Panel")->LocalScale().y, 1.8f, 1e-4f);
    EXPECT_FALSE(badge->ActiveSelf()) << "the active flag steps, it does not blend";
    EXPECT_NEAR(tint->red, 0.32f, 1e-4f);
    // 30 frames in total bring the clip to its end at 0.5 s, where values are exact again.
    game.Step(18);
    EXPECT_EQ(shadowWidget->Alpha(), 0.0f);
    EXPECT_EQ(shadowWidget->GetColor().g, 0.2f);
    // A track for one colour channel or one axis leaves the others as they were.
    EXPECT_EQ(shadowWidget->GetColor().r, 1.0f);
    EXPECT_EQ(object->Find("Panel")->LocalScale(), Vec3(1, 0.5f, 1));
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(tint->red, 0.8f);
    EXPECT_EQ(log, (std::vector<std::string>{"end AM_BoxClose"}));
}

TEST_F(AnimationTest, TrackValuesHoldOutsideTheKeysAndAreExactAtThem) {
    AnimationClip clip("AM_Test");
    // The keys are given out of order and have to be sorted before a value can be looked up: 2 at
    // 0.1 s, 7 at 0.3 s, 9 at 0.5 s.
    clip.AddTrack("", Property::positionY, {{0.5f, 9}, {0.1f, 2}, {0.3f, 7}});
    clip.AddTrack("", Property::active, {{0.1f, 1}, {0.3f, 0}});
    const auto& linear = clip.Tracks()[0];
    const auto& step = clip.Tracks()[1];
    struct Case {
        float time;
        float linear;
        float step;
    };
    // Each row is a time, the blended value and the stepped value. At 0.2 s, halfway between keys,
    // the first gives (2 + 7) / 2 = 4.5, while the second keeps 1 until its next key at 0.3 s.
    const Case cases[] = {{0, 2, 1}, {0.1f, 2, 1}, {0.2f, 4.5f, 1}, {0.3f, 7, 0}, {0.4f, 8, 0}, {2, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(linear.Evaluate(c.time), c.linear);
        EXPECT_EQ(step.Evaluate(c.time), c.step);
    }
    EXPECT_EQ(clip.Length(), 0.5f);
    EXPECT_EQ(clip.AddEvent(0.75f, "late").Length(), 0.75f)
        << "an event past the last key lengthens the clip";
}

TEST_F(AnimationTest, ListenersMayReplayAndRewindOrStopSilently) {
    AnimationClip pop("AM_Pop");
    pop.AddTrack("", Property::scaleX, {{0, 0}, {0.1f, 1}});
    AnimationLibrary::Shared().Register(std::move(pop));
    int ends = 0;
    animation->AddOnClipEnd([&](const std::string& name) {
        // Replays after the first end alone; without the count the clip would start again at every
        // end.
        if (++ends == 1) {
            animation->Play(name);
        }
    });
    animation->Play("AM_Pop");
    game.Step(6);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(animation->IsPlaying()) << "replayed by its listener";
    // The replay applies the first pose inside the callback, so the final scale of 1 is already
    // overwritten when the step returns.
    EXPECT_EQ(object->LocalScale().x, 0.0f);
    game.Step(6);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(object->LocalScale().x, 1.0f);

    animation->Play("AM_Pop");
    game.Step(3);
    EXPECT_TRUE(animation->Play("AM_Pop")) << "playing the running clip again goes on";
    // Three frames are 0.05 s, so a time above 0.04 s shows that the second Play did not start
    // over.
    EXPECT_GT(animation->Time(), 0.04f);
    animation->Rewind();
    EXPECT_EQ(animation->Time(), 0.0f);
    // Rewind applies the first pose itself, without waiting for a step.
    EXPECT_EQ(object->LocalScale().x, 0.0f);
    game.Step(3);
    animation->Stop();
    // Stop leaves the object in the pose it had reached, here partway through the scaling.
    const float stoppedAt = object->LocalScale().x;
    game.Step(10);
    EXPECT_EQ(object->LocalScale().x, stoppedAt);
    EXPECT_EQ(ends, 2) << "a stopped clip does not report an end";
    EXPECT_EQ(Registered(), 0u);
}

TEST_F(AnimationTest, DestroyingDuringPlaybackLeavesNoRegistration) {
    AnimationClip close("AM_BoxClose");
    close.AddTrack("Panel", Property::positionX, {{0, 0}, {1, 10}});
    AnimationLibrary::Shared().Register(std::move(close));
    SceneObject* panel = object->CreateChild("Panel");
    animation->Play("AM_BoxClose");
    game.Step(3);

    // Only the track's target goes. The clip lasts 1 s, so after these few frames it is still
    // running.
    game.Engine().Scenes().Destroy(panel);
    game.Step(3);
    EXPECT_TRUE(animation->IsPlaying()) << "a vanished target is skipped";

    AnimationLibrary::Shared().Clear();
    // The handle turns false once the component is gone, so the check does not have to touch the
    // raw pointer.
    Handle<Animation> handle(animation);
    game.Engine().Scenes().Destroy(object);
    game.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Registered(), 0u);
    // If the engine still held the destroyed component, these frames would update it.
    game.Step(3);
}

// The scenes register their clips as they are built; a new engine starts with none from the last one.
TEST_F(AnimationTest, ANewEngineStartsWithAnEmptyLibrary) {
    AnimationLibrary::Shared().Register(AnimationClip("AM_Left_Over"));
    ASSERT_NE(AnimationLibrary::Shared().Find("AM_Left_Over"), nullptr);
    // The fixture's object pointers came from the engine being replaced, so nothing below uses
    // them.
    game.Restart();
    EXPECT_EQ(AnimationLibrary::Shared().Find("AM_Left_Over"), nullptr);
    EXPECT_EQ(AnimationLibrary::Shared().Count(), 0u);
}

} // namespace
} // namespace platform
