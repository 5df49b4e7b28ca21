/*
 * Converts between tableaus and their text, in both directions. Parsing splits on bars, then
 * spaces, then the first dash, and one bad piece rejects the whole text. Parse adds the checks
 * that need the whole tableau: group sizes, group count and repeated cards. Formatting does no
 * checking.
 */
#include "solver/deal_string.h"

#include <charconv>

namespace solver {

namespace {

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The whole text must be a number: "1x", an empty string or a leading blank gives no value.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::vector<Card>> DealString::ParseCards(std::string_view text) {
    std::vector<Card> cards;
    text = Trim(text);
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view piece = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        // Runs of spaces yield empty pieces, which are skipped; a tab between cards is not a
        // separator and fails the number parse.
        if (piece.empty()) {
            continue;
        }
        const auto dash = piece.find('-');
        if (dash == std::string_view::npos) {
            return std::nullopt;
        }
        const auto suit = ParseNumber(piece.substr(0, dash));
        const auto rank = ParseNumber(piece.substr(dash + 1));
        if (!suit || !rank || *suit < 0 || *rank < 1 || *rank > 13) {
            return std::nullopt;
        }
        // Unknown suit codes mean diamonds in the deal tables.
        const int code = *suit <= 3 ? *suit : 3;
        // Codes above 3 are folded here, so "7-5" and "3-5" become the same card, count as
        // duplicates in Parse and are both written as "3-5".
        cards.push_back(Card{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(*rank)});
    }
    return cards;
}

std::optional<DealString::Tableau> DealString::Parse(std::string_view text) {
    Tableau tableau;
    std::array<bool, 52> used{};
    std::size_t group = 0;
    while (true) {
        const auto bar = text.find('|');
        // Checked before the group is stored, so an eighth group, even an empty one after a
        // trailing bar, is refused instead of running past the array.
        if (group >= tableau.size()) {
            return std::nullopt;
        }
        const auto cards = ParseCards(text.substr(0, bar));
        // Blank text parses as zero cards, so this size test is what rejects an empty group.
        if (!cards || cards->size() != group + 1) {
            return std::nullopt;
        }
        for (const Card& card : *cards) {
            if (used[card.Index()]) {
                return std::nullopt;
            }
            used[card.Index()] = true;
        }
        tableau[group++] = *cards;
        if (bar == std::string_view::npos) {
            break;
        }
        text = text.substr(bar + 1);
    }
    if (group != tableau.size()) {
        return std::nullopt;
    }
    return tableau;
}

std::string DealString::FormatCards(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards) {
        if (!text.empty()) {
            text += ' ';
        }
        // to_string widens the 8-bit suit and rank to int, giving digits and not raw characters.
        text += std::to_string(card.suit) + "-" + std::to_string(card.rank);
    }
    return text;
}

std::string DealString::Format(const Tableau& tableau) {
    std::string text;
    for (std::size_t column = 0; column < tableau.size(); ++column) {
        // The bar depends on the column number, not on the text so far, so empty columns keep
        // their place.
        if (column > 0) {
            text += '|';
        }
        text += FormatCards(tableau[column]);
    }
    return text;
}

} // namespace solver
