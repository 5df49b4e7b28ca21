/*
 * Turns the text of a fixed deal into seven columns of cards and, in a second step, into a stock
 * order, refusing text that does not fit a legal layout. Both steps use one reader that records
 * suit and rank pairs in a shared set, which is how a card repeated in another group is caught.
 * The columns must be read first, because the stock check counts their cards too.
 */
#include "flow/card_solvable_round.h"

#include <set>

namespace {
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

// Reads the cards of a group split at spaces, each new to seen, onto cards; false at a bad or repeated piece.
bool ReadCards(std::string_view group, std::set<std::pair<int, int>>& seen,
               std::vector<CardSolvableItem>& cards) {
    group = Trim(group);
    while (!group.empty()) {
        const size_t space = group.find(' ');
        const std::string_view piece = group.substr(0, space);
        group = space == std::string_view::npos ? std::string_view() : group.substr(space + 1);
        // Two spaces in a row give an empty piece, which is skipped rather than refused.
        if (piece.empty()) {
            continue;
        }
        const auto card = CardSolvableItem::Parse(piece);
        if (!card || !seen.insert({static_cast<int>(card->suit), card->rank}).second) {
            return false;
        }
        cards.push_back(*card);
    }
    return true;
}
} // namespace

std::optional<CardSolvableRound> CardSolvableRound::Parse(std::string_view line) {
    CardSolvableRound round;
    std::set<std::pair<int, int>> seen;
    size_t start = 0;
    while (true) {
        const size_t bar = line.find('|', start);
        std::vector<CardSolvableItem> column;
        if (!ReadCards(
                line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start),
                seen, column)) {
            return std::nullopt;
        }
        round.cardList.push_back(std::move(column));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    if (round.cardList.size() != 7) {
        return std::nullopt;
    }
    // Group 0 must hold 1 card and group 6 must hold 7, so an accepted line names 1 + 2 + ... + 7
    // = 28 cards.
    for (size_t i = 0; i < 7; ++i) {
        if (round.cardList[i].size() != i + 1) {
            return std::nullopt;
        }
    }
    return round;
}

bool CardSolvableRound::SetStock(std::string_view pieces) {
    std::set<std::pair<int, int>> seen;
    for (const auto& column : cardList) {
        for (const CardSolvableItem& card : column) {
            seen.insert({static_cast<int>(card.suit), card.rank});
        }
    }
    std::vector<CardSolvableItem> stock;
    if (!ReadCards(pieces, seen, stock)) {
        return false;
    }
    // With repeats already refused by the reader, 52 distinct cards of which 24 are stock means
    // the columns gave the other 28. Nothing is stored before this check, so a refusal leaves
    // stockList as it was.
    if (seen.size() != 52 || stock.size() != 24) {
        return false;
    }
    stockList = std::move(stock);
    return true;
}
