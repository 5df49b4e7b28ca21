#pragma once

#include <string>
#include <vector>

// Checks stored piles before they are put on the table, so that damaged text never corrupts it.
class PileCheck {
public:
    // Whether every text is a readable stored pile and, together, they name real cards (suit 0 to 3, rank 1
    // to 13) at most once each; with all52 every one of the 52 cards must be named.
    static bool CardsOnceEach(const std::vector<std::string>& piles, bool all52);
};
