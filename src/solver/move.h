#pragma once

#include <string>

namespace solver {

// One move as a player makes it; a solution is a list of these, replayable by MoveChecker.
struct Move {
    enum class Kind {
        draw,               // turn cards from the stock onto the waste
        recycle,            // turn the whole waste back over into an empty stock
        wasteToFoundation,  // waste top onto its foundation
        wasteToColumn,      // waste top onto column `to`
        columnToFoundation, // top of column `from` onto its foundation
        columnToColumn,     // the top `count` cards of column `from` onto column `to`
        foundationToColumn, // top card of foundation `from` (a suit) onto column `to`
    };

    Kind kind = Kind::draw;
    int from = 0;
    int to = 0;
    int count = 1;

    // Compact text such as "draw", "W>F", "3>5x2", "F1>4", for logs and the command-line tools.
    std::string ToString() const;

    friend bool operator==(const Move&, const Move&) = default;
};

} // namespace solver
