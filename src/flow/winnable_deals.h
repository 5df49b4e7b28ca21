#pragma once

#include "flow/card_solvable_round.h"
#include "flow/solvable_data.h"

#include <optional>
#include <vector>

namespace platform {
class Preferences;
}

// Picks the new games of a player who wants only winnable deals: lines of the ordinary table with the stock
// order the solver won, in a shuffled order of their own per draw mode, so that no deal comes twice before
// the player has seen every one. The order (a seed) and how far the player got are kept in the store.
class WinnableDeals {
public:
    // A sampled draw-three win share at least this high lets a tableau be dealt in draw three.
    static constexpr double kDrawThreeFraction = 0.95;

    // One deal picked.
    struct Pick {
        CardSolvableRound round;
        // The line of the table, counted from 1: the deal's number as the player sees it.
        int number = 0;
        // 1 (easiest) to 5 (hardest).
        int grade = 0;
    };

    WinnableDeals(const SolvableData& tables, platform::Preferences& prefs)
        : tables_(tables), prefs_(prefs) {}

    // The lines that may be dealt in the draw mode (0-based), in table order.
    std::vector<size_t> Eligible(int drawCount) const;
    // The next deal for the draw mode, and the place after it stored; nullopt when no line may be dealt.
    std::optional<Pick> Next(int drawCount);

private:
    const SolvableData& tables_;
    platform::Preferences& prefs_;
};
