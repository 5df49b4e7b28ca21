#pragma once

#include "solver/move.h"
#include "solver/position.h"
#include "solver/transposition_table.h"
#include "solver/verdict.h"

#include <cstdint>
#include <string>
#include <vector>

namespace solver {

// Decides Klondike positions with every card known: the game asks it whether a position can still be won,
// and the deal tools ask it which deals to ship. One instance serves one thread; reuse it between positions.
class Solver {
public:
    // How hard to try and which shortcuts to take.
    struct Options {
        // States examined before giving up with an unknown verdict.
        std::uint64_t maxStates = 10'000'000;
        // Wall-clock limit in seconds, 0 for none; the state limit alone keeps results reproducible.
        double maxSeconds = 0;
        // False searches every legal move (for checking the pruning); far slower.
        bool pruning = true;
        // Short searches in shuffled move orders tried before the full one, and the states each may take;
        // together they take at most 30% of maxStates and of maxSeconds.
        int restarts = 1000;
        std::uint64_t restartStates = 1000;
    };

    // The answer for one position.
    struct Result {
        Verdict verdict = Verdict::unknown;
        // For won: every move from the position to the end, draws included, replayable by MoveChecker.
        std::vector<Move> moves;
        // States examined: the effort the answer took.
        std::uint64_t states = 0;
        // Set when the position was not well formed (the verdict is then unknown).
        std::string problem;
    };

    // Reserves a table of 4 << tableBits states (16 bytes each); 22 takes 256 MB.
    explicit Solver(int tableBits = 22);

    // Decides the position within the options' limits.
    Result Solve(const Position& position, const Options& options);

    // Decides the position with the default options.
    Result Solve(const Position& position) { return Solve(position, Options{}); }

private:
    TranspositionTable table_;
};

} // namespace solver
