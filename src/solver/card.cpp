/*
 * Builds a card's short text from two lookup tables: suit 3 with rank 12 gives "Qd", and
 * out-of-range values show "?".
 */
#include "solver/card.h"

namespace solver {

std::string Card::Name() const {
    static const char* const ranks[] = {"?", "A", "2", "3",  "4", "5", "6",
                                        "7", "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = {'s', 'h', 'c', 'd'};
    std::string name = rank <= 13 ? ranks[rank] : "?";
    name += suit < 4 ? suits[suit] : '?';
    return name;
}

} // namespace solver
