#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform
class UIBottom;
class UIGameTipBox;
class UITop;

// The bars around the table and the game menu box, in the portrait layout of the design size.
class TableBars {
public:
    // The score, moves and clock along the top edge, built on the given object.
    static UITop* BuildTop(platform::SceneObject* top);
    // The menu bar along the bottom edge, built on the given object and wired to box.
    static UIBottom* BuildBottom(platform::SceneObject* bottom, UIGameTipBox* box);
    // The game menu box under the UI root, hidden.
    static UIGameTipBox* BuildGameTipBox(platform::SceneManager& scene, platform::SceneObject* root);
    // Registers the box's opening and closing clips with the animation library.
    static void RegisterClips();
};
