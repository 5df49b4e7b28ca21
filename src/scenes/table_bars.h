#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform
class UIBottom;
class UIGameTipBox;
class UITop;

// The bars around the table and the game menu box, one copy per layout of the design size (landscape
// true: the 1280 x 720 one).
class TableBars {
public:
    // The score, moves and clock, built on the given object: along the top edge in portrait, a panel at the
    // side of the table (above the foundations) in landscape.
    static UITop* BuildTop(platform::SceneObject* top, bool landscape = false);
    // The menu bar, built on the given object and wired to box: along the bottom edge in portrait, two
    // groups in the lower corners in landscape.
    static UIBottom* BuildBottom(platform::SceneObject* bottom, UIGameTipBox* box, bool landscape = false);
    // The game menu box under the UI root, hidden: one column of buttons in portrait, two in landscape.
    static UIGameTipBox* BuildGameTipBox(platform::SceneManager& scene, platform::SceneObject* root,
                                         bool landscape = false);
    // Registers the box's opening and closing clips with the animation library.
    static void RegisterClips();
};
