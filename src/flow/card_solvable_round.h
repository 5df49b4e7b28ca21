#pragma once

#include "flow/card_solvable_item.h"

#include <optional>
#include <string_view>
#include <vector>

// One parsed deal string: seven groups separated by "|", group i being tableau column i from its bottom card
// (dealt first, face down) to its top card (turned face up).
class CardSolvableRound {
public:
    std::vector<std::vector<CardSolvableItem>> cardList;
    // The 24 other cards in the order the stock gives them out (first drawn first), when the deal fixes
    // them too; empty when the stock is shuffled at deal time.
    std::vector<CardSolvableItem> stockList;

    // Parses a deal string; nullopt for one that cannot be dealt: not seven groups, column i without i + 1
    // cards, a card used twice, or a piece that is not a card.
    static std::optional<CardSolvableRound> Parse(std::string_view line);
    // Fixes the stock order from "suit-rank" pieces split by spaces; false (and the stock left to the
    // shuffle) unless they name exactly the 24 cards the columns leave out.
    bool SetStock(std::string_view pieces);
};
