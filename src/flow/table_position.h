#pragma once

#include "solver/position.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CardSlot;

// The table as the solver sees it (every card known, face-down ones too), and the quick rule checks made on
// it before any search.
class TablePosition {
public:
    // One byte per card in pile order with its face in the top bit, and one per pile end: equal keys mean
    // equal tables. Fixed size, so comparing it every frame allocates nothing.
    using Key = std::array<std::uint8_t, 52 + 14>;

    // The fourteen piles by index (0-3 foundations, 5 waste, 6 stock, 7-13 columns) as a position of the
    // draw mode; empty when the piles do not hold a well-formed game (a table being laid out).
    static std::optional<solver::Position> Read(const std::vector<CardSlot*>& piles, int drawCount);
    // The key of the piles as they lie.
    static Key KeyOf(const std::vector<CardSlot*>& piles);
    // Whether no move is left that gets anywhere: whatever the draws bring up, nothing goes to a foundation,
    // no stock card goes to a column, and no column move turns a card up or frees a card for a foundation.
    // Moving cards back from the foundations does not count; the solver judges those.
    static bool NoUsefulMove(const solver::Position& position);
};
