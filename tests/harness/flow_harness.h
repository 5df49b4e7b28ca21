#pragma once

#include "harness/table_harness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

// Game-flow helpers over the booted table: wait for a deal, snapshot the whole table, and find and replay a
// winning line of play through real gestures.
class FlowHarness {
public:
    // One player action: a tap on a card, a drag of a card onto a pile, or a press of the stock.
    struct Action {
        enum class Kind { tap, drag, stock };
        Kind kind = Kind::stock;
        // The card touched (its code, "QC"), for a tap or a drag.
        std::string card;
        // The pile a drag ends on.
        int pile = 0;
    };

    explicit FlowHarness(TableHarness& table) : table_(table) {}

    // Steps frames until the table is no longer busy (or maxFrames ran); true when it is free.
    bool WaitUntilFree(int maxFrames = 2000);
    // The thirteen piles described, one line each by pile index, with score and moves.
    std::string Snapshot() const;
    // A winning line of play from the table as it lies now (draw one), searched depth first; empty when none
    // was found within the search budget.
    std::vector<Action> Solve(int maxNodes = 400000) const;
    // Plays the actions through taps and drags, letting the cards land after each; stops early on a win.
    void Replay(const std::vector<Action>& actions);

private:
    TableHarness& table_;
};

} // namespace harness
