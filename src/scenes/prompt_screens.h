#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform
class OptionsHost;
class UIControl;

// The rating and invitation prompts, built in code once for both layouts (each fits the narrower design):
// the star prompt, the two-button rating prompt and the invitation prompt.
class PromptScreens {
public:
    // Builds the three prompts hidden under root and hands them to screens; host sends invitations.
    static void Build(platform::SceneManager& scene, platform::SceneObject* root, UIControl* screens,
                      OptionsHost* host);
    // Registers "AM_TipBox_OP" and "AM_TipBox_CL" with the animation library when missing.
    static void RegisterClips();
};
