#pragma once

#include "platform/scene/vec3.h"

namespace platform {
class SceneManager;
class UiRoot;
} // namespace platform
class GameControl;

// Builds the bare table: the UI root, the table with its fourteen placement points and the card container,
// and the game controller, which then makes the cards and the piles.
class TableScene {
public:
    // The scene's name for SceneManager::LoadScene.
    static constexpr const char* kSceneName = "Table";

    // Builds the table into the active scene (registering the templates when needed); returns the controller.
    static GameControl* Build(platform::SceneManager& scene);
    // Registers the table scene by name with the scene manager.
    static void Register(platform::SceneManager& scene);
    // The portrait placement point of a pile, in UI units from the table's centre: the top row holds the
    // foundations, the stock and the waste, the seven columns lie below, 100 units apart.
    static platform::Vec3 PortraitPosition(int index);
    // The landscape placement point of a pile, as built for right-handed play (1280 x 720 design).
    static platform::Vec3 LandscapePosition(int index);
};
