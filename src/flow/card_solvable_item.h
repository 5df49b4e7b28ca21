#pragma once

#include "table/card_base.h"

#include <optional>
#include <string_view>

// One card named in a deal string: "suit-rank", with the deal files' own suit codes (0 spades, 1 hearts,
// 2 clubs, 3 and anything else diamonds).
class CardSolvableItem {
public:
    CardBase::Suit suit = CardBase::Suit::Diamonds;
    int rank = 0;

    CardSolvableItem() = default;
    CardSolvableItem(CardBase::Suit s, int r) : suit(s), rank(r) {}

    // Reads "2-12"; nullopt for a piece that is not two integers joined by "-" or has no rank of 1 to 13.
    static std::optional<CardSolvableItem> Parse(std::string_view piece);
    // The deal files' suit code of a suit.
    static int SuitCode(CardBase::Suit suit);

    bool operator==(const CardSolvableItem&) const = default;
};
