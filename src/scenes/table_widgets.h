#pragma once

namespace platform {
class KeyNavigator;
class SceneManager;
class SceneObject;
} // namespace platform
class UIAutoComplete;
class UIGameWin;
class UIHint;
class WinCelebration;

// The table's own widgets beside the cards: the hint frame, the automatic-finish offer and the win screen.
class TableWidgets {
public:
    // The hint frame under the card container (it lives in the cards' space), hidden.
    static UIHint* BuildHint(platform::SceneManager& scene, platform::SceneObject* cards);
    // A frame of keyboard play over the cards, drawn with a sliced sprite (a hint frame that does not
    // blink): the focus, or the picked-up run.
    static UIHint* BuildKeyFocus(platform::SceneManager& scene, platform::SceneObject* cards, const char* name,
                                 const char* spriteName);
    // The keyboard's walk of the open screen's buttons under the UI root, its mark above every screen.
    static platform::KeyNavigator* BuildKeyNavigator(platform::SceneManager& scene, platform::SceneObject* root);
    // The automatic-finish offer under the UI root, hidden; registers its two clips when needed.
    static UIAutoComplete* BuildAutoComplete(platform::SceneManager& scene, platform::SceneObject* root);
    // The cards' flight off the foundations after a win, with its window-wide tap catcher, under the UI root.
    static WinCelebration* BuildWinCelebration(platform::SceneManager& scene, platform::SceneObject* root);
    // The win screen under the UI root.
    static UIGameWin* BuildGameWin(platform::SceneManager& scene, platform::SceneObject* root);
    // Registers "AM_AutoComplete_Show" and "AM_AutoComplete_hide" with the animation library.
    static void RegisterClips();
};
