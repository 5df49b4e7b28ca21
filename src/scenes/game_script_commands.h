#pragma once

#include <optional>
#include <string>

namespace platform {
class ScriptRunner;
}

// Script commands that play the real table: "button NAME" taps the active tappable object named NAME,
// "tapstock" taps the stock, "tapcard SUIT RANK" taps a card, "dragcard SUIT RANK PILE [FRAMES]" drags a
// card (with the cards on it) onto a pile (0-3 foundations, 5 waste, 6 stock, 7-13 columns), "holdcard SUIT
// RANK DX DY" drags it by DX, DY and holds it there until "release", "state FILE" writes the table as JSON,
// "loadstate FILE" lays such a table out again, "clock +SECONDS" moves the wall clock on, "exporthistory
// FILE" writes the results history as CSV, and "result won|lost SCORE MOVES SECONDS" stores a finished game. Suits are S, H,
// C, D (or their names), ranks 1-13 or A, T, J, Q, K.
class GameScriptCommands {
public:
    // Adds the commands to runner; call before the script is loaded.
    static void Register(platform::ScriptRunner& runner);
    // The table as "state" writes it, or nullopt while no table is shown (none, or one whose first frame has
    // not run).
    static std::optional<std::string> StateJson();
    // The pointer frames a "tapstock", "tapcard", "dragcard" or "button" line would play, as a JSON array of
    // frames, each an array of {"type": "down"|"move"|"up", "x", "y"} in window pixels; nullopt when the
    // line is not one of those or names nothing on screen. A page plays them as touches.
    static std::optional<std::string> GestureJson(const std::string& line);
};
