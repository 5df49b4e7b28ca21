/*
 * Converts between the deal strings' suit codes and the table's suits. Parse reads one piece and
 * rejects a malformed one with nullopt; SuitCode gives the code for writing a suit back.
 */
#include "flow/card_solvable_item.h"

#include <charconv>

namespace {
// The number must fill the whole text: "12x" fails because reading stops before the x.
bool ReadInt(std::string_view text, int& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}
} // namespace

std::optional<CardSolvableItem> CardSolvableItem::Parse(std::string_view piece) {
    // Splits at the first dash: "2-12" gives code 2 and rank 12, the queen of clubs. "2--5" reads
    // as rank -5 and fails the range test.
    const size_t dash = piece.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    int code = 0;
    int rank = 0;
    if (!ReadInt(piece.substr(0, dash), code) || !ReadInt(piece.substr(dash + 1), rank) || rank < 1 || rank > 13) {
        return std::nullopt;
    }
    CardBase::Suit suit = CardBase::Suit::Diamonds;
    switch (code) {
    case 0:
        suit = CardBase::Suit::Spades;
        break;
    case 1:
        suit = CardBase::Suit::Hearts;
        break;
    case 2:
        suit = CardBase::Suit::Clubs;
        break;
    default:
        suit = CardBase::Suit::Diamonds;
        break;
    }
    return CardSolvableItem(suit, rank);
}

// Diamonds come back as 3 whatever code was read, so "7-5" would be written as "3-5".
int CardSolvableItem::SuitCode(CardBase::Suit suit) {
    switch (suit) {
    case CardBase::Suit::Spades:
        return 0;
    case CardBase::Suit::Hearts:
        return 1;
    case CardBase::Suit::Clubs:
        return 2;
    case CardBase::Suit::Diamonds:
        return 3;
    }
    return 3;
}
