#pragma once

#include "solver/move.h"
#include "solver/position.h"

#include <vector>

namespace solver {

// Plays moves on a position by the rules alone, with no search and no shortcuts; it is the independent
// judge of every solution the solver reports.
class MoveChecker {
public:
    // Starts from a copy of the given position.
    explicit MoveChecker(const Position& start);

    // Plays one move if the rules allow it and returns true; otherwise leaves the position as it was.
    bool Apply(const Move& move);

    // The position after the moves applied so far.
    const Position& Current() const { return position_; }

    // True when the moves are all legal from start, in order, and end with every card on a foundation.
    static bool Wins(const Position& start, const std::vector<Move>& moves);

private:
    bool Fits(const Card& card, int column) const;
    void TurnUp(int column);

    Position position_;
};

} // namespace solver
