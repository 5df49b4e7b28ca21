#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform
class UIGameWin;
class UIStatistics;

// The screens that show results, built in code in the portrait design size: the win screen and the
// statistics screen.
class ResultScreens {
public:
    // The win screen under the UI root, hidden, its buttons answered; registers its clips when needed. One
    // screen serves both layouts: its LayoutPoses arranges it tall for portrait and wide for landscape.
    static UIGameWin* BuildGameWin(platform::SceneManager& scene, platform::SceneObject* root);
    // The statistics screen under the UI root, hidden, its buttons answered (the menu bar opens it);
    // registers its clips when needed. The landscape copy has shorter rows, to fit 720 units of height.
    static UIStatistics* BuildStatistics(platform::SceneManager& scene, platform::SceneObject* root,
                                         bool landscape = false);
    // Registers the win screen's entrance and new-record clips and the dialogs' opening and closing clips.
    static void RegisterClips();
};
