/*
 * Checks that a clip which animates the setup component's plain float fields ends up changing the
 * colour and alpha of the sprite on the same object.
 */
#include "core/sprite_color_ani_setup.h"
#include "harness/headless_game.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_library.h"
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteColorAniSetupTest, AClipFadesTheSpriteThroughTheFourFields) {
    harness::HeadlessGame game;
    game.Start();
    auto* object = game.Engine().Scenes().CreateObject("badge");
    auto* sprite = object->AddComponent<platform::Sprite>();
    auto* setup = object->AddComponent<SpriteColorAniSetup>();
    platform::AnimationClip clip("AM_Test_Fade");
    // Turns a member pointer into a track setter. The pointer is captured by value because the
    // setter runs long after this call has returned.
    auto field = [](float SpriteColorAniSetup::*member) {
        return [member](platform::SceneObject& target, float value) {
            target.GetComponent<SpriteColorAniSetup>()->*member = value;
        };
    };
    clip.AddCustomTrack("", field(&SpriteColorAniSetup::Alpha), {{0, 1}, {0.5f, 0}});
    clip.AddCustomTrack("", field(&SpriteColorAniSetup::Green), {{0, 1}, {0.5f, 0.25f}});
    platform::AnimationLibrary::Shared().Register(clip);
    auto* animation = object->AddComponent<platform::Animation>();
    ASSERT_TRUE(animation->Play("AM_Test_Fade"));

    game.Step();
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f) << "nothing changes before the clip moves";
    // One second runs well past the last key at 0.5, so the end values hold. Red has no track and
    // stays at 1.
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(setup->Alpha, 0.0f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.25f);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.0f);
    // The library is shared by the whole process, so the clip is removed for later tests.
    platform::AnimationLibrary::Shared().Clear();
}

} // namespace
