/*
 * Builds a position from a deal, checks that a position is well formed and tells whether it is
 * won. FromDeal checks nothing itself; a bad deal shows up only when Problem is called on the
 * result. Problem counts the cards of foundations, columns, stock and waste into one table, so
 * missing or repeated cards are looked for last.
 */
#include "solver/position.h"

#include <algorithm>

namespace solver {

Position Position::FromDeal(const std::array<std::vector<Card>, 7>& tableau,
                            const std::vector<Card>& stockInDrawOrder, int drawCount) {
    Position position;
    position.columns = tableau;
    for (int column = 0; column < 7; ++column) {
        // The max keeps an empty column at 0 instead of -1; a column of 7 cards gets 6 face down.
        position.faceDown[column] = std::max(0, static_cast<int>(tableau[column].size()) - 1);
    }
    position.stock.assign(stockInDrawOrder.rbegin(), stockInDrawOrder.rend());
    position.drawCount = drawCount;
    return position;
}

std::string Position::Problem() const {
    if (drawCount != 1 && drawCount != 3) {
        return "draw count must be 1 or 3";
    }
    std::array<int, 52> seen{};
    auto note = [&seen](const Card& card) {
        // Tested before Index() is used as a subscript, so a bad suit or rank is never counted.
        if (card.suit > 3 || card.rank < 1 || card.rank > 13) {
            return false;
        }
        ++seen[card.Index()];
        return true;
    };
    for (int suit = 0; suit < 4; ++suit) {
        if (foundations[suit] < 0 || foundations[suit] > 13) {
            return "foundation count out of range";
        }
        // A foundation stores only a count, so its cards are spelled out: 3 notes ranks 1, 2 and
        // 3.
        for (int rank = 1; rank <= foundations[suit]; ++rank) {
            note(Card{static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rank)});
        }
    }
    for (int column = 0; column < 7; ++column) {
        const auto& cards = columns[column];
        // The search keeps columns in fixed arrays: at most 18 face-down cards under a run of 13.
        if (faceDown[column] < 0 || faceDown[column] > static_cast<int>(cards.size()) ||
            faceDown[column] > 18) {
            return "column " + std::to_string(column) + " has a bad face-down count";
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (!note(cards[i])) {
                return "bad card in column " + std::to_string(column);
            }
            // With 2 cards face down, card 2 may lie on anything and card 3 is the first compared.
            // As faceDown is not negative, i - 1 stays in range.
            if (static_cast<int>(i) > faceDown[column]) {
                const Card& below = cards[i - 1];
                if (below.rank != cards[i].rank + 1 || below.IsRed() == cards[i].IsRed()) {
                    return "face-up cards of column " + std::to_string(column) + " are not a run";
                }
            }
        }
    }
    for (const auto* pile : {&stock, &waste}) {
        for (const Card& card : *pile) {
            if (!note(card)) {
                return "bad card in stock or waste";
            }
        }
    }
    // Needs its own test: all 52 cards can be present once with too many of them here.
    if (stock.size() + waste.size() > 24) {
        return "stock and waste hold more than 24 cards";
    }
    for (int index = 0; index < 52; ++index) {
        if (seen[index] != 1) {
            return Card::FromIndex(index).Name() + (seen[index] == 0 ? " is missing" : " appears twice");
        }
    }
    return {};
}

bool Position::IsWon() const {
    return std::all_of(foundations.begin(), foundations.end(), [](int count) { return count == 13; });
}

} // namespace solver
