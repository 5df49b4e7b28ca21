#pragma once

namespace platform {
class ScriptRunner;
}

// Script commands that play the real table: "button NAME" taps the active tappable object
// named NAME, "tapstock" taps the stock.
class GameScriptCommands {
public:
    // Adds the commands to runner; call before the script is loaded.
    static void Register(platform::ScriptRunner& runner);
};
