#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform
class UIControl;

// The three message boxes the controller opens: information with one button (uiMessageBox), and the two
// questions that differ only in where they put yes (uiMessageBoxNY: No on the left, Yes on the right;
// uiMessageBoxYN: Yes on the left).
class MessageBoxes {
public:
    // Builds the three boxes hidden under root, above every other screen, and hands them to the screens'
    // switcher.
    static void Build(platform::SceneManager& scene, platform::SceneObject* root, UIControl* screens);
};
