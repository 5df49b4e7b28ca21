#pragma once

namespace solver {

// What a search found out about a position.
enum class Verdict {
    won,     // a winning line was found
    lost,    // no line wins, whatever is played
    unknown, // the budget ran out first
};

} // namespace solver
