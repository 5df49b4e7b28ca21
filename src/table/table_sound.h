#pragma once

#include <string>
#include <vector>

// Where the table asks for its sound effects. The sound manager takes this over once it exists; until then
// a request is logged and remembered, so that tests can tell which sounds the table asked for.
class TableSound {
public:
    // Plays the sound of that name ("place_card-wav", "card_error-wav", ...).
    static void Play(const std::string& name);
    // Every sound asked for since the last Clear, oldest first.
    static const std::vector<std::string>& Played();
    // Forgets the sounds asked for so far.
    static void Clear();
};
