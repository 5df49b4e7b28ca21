#pragma once

#include <optional>
#include <string>

namespace platform {
class Engine;
}

// What the desktop and the browser entry points share once their engine runs: the interface texts, the
// art, and the two scenes with the start-up scene loaded.
class GameStart {
public:
    // A whole file's bytes, or nullopt when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path);
    // Loads the interface texts and makes the language lang names (a language, its own name for itself, or
    // a locale code) the device's language; false, with the valid names on stderr, when it names none of
    // them. An empty lang keeps the device's language.
    static bool LoadLocalization(platform::Engine& engine, const std::string& lang);
    // Loads the art, registers the start-up and table scenes and loads the start-up scene.
    static void LoadScenes(platform::Engine& engine);
};
