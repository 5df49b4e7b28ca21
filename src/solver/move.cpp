/*
 * Writes a move as short text, with each kind showing only the fields it uses. Column numbers
 * appear as stored, counting from 0.
 */
#include "solver/move.h"

namespace solver {

std::string Move::ToString() const {
    std::string text;
    switch (kind) {
    case Kind::draw:
        text = "draw";
        break;
    case Kind::recycle:
        text = "recycle";
        break;
    case Kind::wasteToFoundation:
        text = "W>F";
        break;
    case Kind::wasteToColumn:
        text = "W>";
        text += std::to_string(to);
        break;
    case Kind::columnToFoundation:
        text = std::to_string(from);
        text += ">F";
        break;
    // The count is written even for a single card, as in "2>6x1".
    case Kind::columnToColumn:
        text = std::to_string(from);
        text += '>';
        text += std::to_string(to);
        text += 'x';
        text += std::to_string(count);
        break;
    // Here the source number is a suit: "F3>0" takes the top diamond to column 0.
    case Kind::foundationToColumn:
        text = 'F';
        text += std::to_string(from);
        text += '>';
        text += std::to_string(to);
        break;
    }
    return text;
}

} // namespace solver
