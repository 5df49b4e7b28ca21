/*
 * Runs a particle effect in a headless game and steps time forward to watch it. Particles are
 * child objects of the effect with a sprite each, so the tests read position, alpha and width from
 * the children and take an empty child list as the end of the effect.
 */
#include "harness/headless_game.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleSystemTest, ABurstFliesOutFadesAndEnds) {
    harness::HeadlessGame game;
    game.Start();
    platform::SceneObject* effect = game.Engine().Scenes().CreateObject("Effect");
    effect->SetLocalScale({2, 2, 1});
    auto* system = effect->AddComponent<platform::ParticleSystem>();
    system->burstCount = 5;
    system->lifetime = 0.5f;
    system->startSize = 40;
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    ASSERT_EQ(system->ParticleCount(), 5);
    ASSERT_EQ(effect->ChildCount(), 5u);
    // Sizes are window pixels, whatever the scale the effect is drawn at.
    EXPECT_FLOAT_EQ(effect->Child(0)->GetComponent<platform::Sprite>()->Width(), 20);
    // Half of the 0.5 s lifetime: the particles are still there, but moved, fainter and smaller.
    game.StepSeconds(0.25);
    const auto* sprite = effect->Child(0)->GetComponent<platform::Sprite>();
    EXPECT_GT(effect->Child(0)->LocalPosition().Length(), 0);
    EXPECT_LT(sprite->Alpha(), 1);
    EXPECT_LT(sprite->Width(), 20);
    // The total is now 0.65 s, past the lifetime, so the burst has ended and its objects are gone.
    game.StepSeconds(0.4);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(effect->ChildCount(), 0u);
}

TEST(ParticleSystemTest, StopRemovesEveryParticle) {
    harness::HeadlessGame game;
    game.Start();
    platform::SceneObject* effect = game.Engine().Scenes().CreateObject("Effect");
    auto* system = effect->AddComponent<platform::ParticleSystem>();
    system->Play();
    // A second Play() adds another burst to the first instead of restarting it.
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 2 * system->burstCount);
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    // A frame passes before the children are counted, so the test does not demand that Stop()
    // removes the objects at once.
    game.Step();
    EXPECT_EQ(effect->ChildCount(), 0u);
}

} // namespace
