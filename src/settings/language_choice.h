#pragma once

namespace platform {
class Engine;
}

// Which language the game shows: the one the player chose, else the device's when the texts have it, else
// English ("ChineseTraditional" for a device that says only "Chinese").
class LanguageChoice {
public:
    // Makes that language current in the engine's texts. Called by the splash before its caption is
    // built and again by the table's controller when it is created.
    static void Apply(platform::Engine& engine);
};
