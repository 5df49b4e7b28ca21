#pragma once

namespace platform {
class SceneManager;
}

// The start-up scene: the game's logo over the backdrop while the managers load, then the table.
class StartScene {
public:
    static constexpr const char* kSceneName = "Login";
    // The atlas the scene draws from alone, so that its first frame waits for that picture only.
    static constexpr const char* kAtlasName = "Start";

    // Builds the scene into the (empty) scene.
    static void Build(platform::SceneManager& scene);
    // Registers the scene under kSceneName; the table scene must be registered too.
    static void Register(platform::SceneManager& scene);
};
