#pragma once

#include "solver/best_first.h"
#include "solver/move.h"
#include "solver/position.h"
#include "solver/search.h"
#include "solver/transposition_table.h"
#include "solver/verdict.h"

#include <atomic>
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
        // Time limit in seconds, 0 for none; the state limit alone keeps results reproducible.
        double maxSeconds = 0;
        // Measures maxSeconds on the calling thread's CPU clock instead of the wall clock.
        bool cpuClock = false;
        // False searches every legal move (for checking the pruning); far slower.
        bool pruning = true;
        // Short searches in shuffled move orders tried before the full one, and the states each may take;
        // together they take at most 30% of maxStates and of maxSeconds.
        int restarts = 1000;
        std::uint64_t restartStates = 1000;
        // States of a best-first search for wins (about 80 bytes each, at most 10% of maxStates), between
        // the short searches and the full one, in draw three only: it wins some positions the depth-first
        // order does not win in any time.
        std::uint64_t bestFirstStates = 200'000;
        // Another thread may set it to stop the search soon (within about a thousand states) with an
        // unknown verdict: a newer position makes this one's answer useless.
        const std::atomic<bool>* cancel = nullptr;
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

    // Lets the table grow to 5 << tableBits states (five to a 64-byte line; 22 allows 256 MB, 20 allows
    // 64 MB), and the draw-one table of a draw-three position to half that. Both start each position at
    // 5 << startBits (64 KB by default), so an easy one is decided at once with little memory.
    explicit Solver(int tableBits = 22, int startBits = TranspositionTable::kStartBits);

    // Decides the position within the options' limits.
    Result Solve(const Position& position, const Options& options);

    // Decides the position with the default options.
    Result Solve(const Position& position) { return Solve(position, Options{}); }

private:
    // The searches of one position in one draw mode: shuffled short ones while they last, then the full one,
    // which may be paused and carried on.
    struct Line {
        Line(const Position& position, TranspositionTable& table)
            : position(position), search(table), bestFirst(table) {}
        const Position& position;
        Search search;
        BestFirst bestFirst;
        bool bestFirstBegun = false;
        std::uint64_t bestFirstStates = 0; // what the best-first search may still take
        int attempt = 0;
        bool full = false; // the full search has begun
        bool done = false; // decided, or the full search ran to its end
        std::uint64_t states = 0;
        double seconds = 0;
        std::uint64_t shortStates = 0; // what the short searches may take together
        double shortSeconds = 0;
    };

    // Searches the line for at most `states` more states and `seconds` (0: no limit) more time; returns the
    // verdict once one is found.
    Verdict Advance(Line& line, std::uint64_t states, double seconds, const Options& options, Result& result);

    TranspositionTable table_;
    TranspositionTable relaxedTable_;
};

} // namespace solver
