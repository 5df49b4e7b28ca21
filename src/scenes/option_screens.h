#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform
class OptionsHost;
class UIOption;
class UITipInvite;

// The options screen and its four choosers, built in code for one layout: portrait (720 x 1280 design) or
// landscape (1280 x 720). Each layout gets its own set, as every screen of the menu bar does.
class OptionScreens {
public:
    // The two layouts' design sizes.
    static constexpr int kPortrait = 0;
    static constexpr int kLandscape = 1;

    // The options screen and its choosers under root, hidden, answered, applying choices through host;
    // registers the tile templates when needed.
    static UIOption* Build(platform::SceneManager& scene, platform::SceneObject* root, OptionsHost* host,
                           UITipInvite* tipInvite, int orientation);
    // Registers "Prefabs/UI_BackdropItem", "Prefabs/UI_CardBackItem", "Prefabs/UI_LanguageItem" and
    // "Prefabs/UI_LanguageItem_Horizontal".
    static void RegisterTemplates();
};
