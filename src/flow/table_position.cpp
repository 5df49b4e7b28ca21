/*
 * Translates the table's piles into a solver position or a compact byte key, and tells whether a
 * position is stuck. Read and KeyOf walk the piles by the same numbers, of which Read takes 0 to 3
 * as foundations, 5 as the waste, 6 as the stock and 7 to 13 as columns. NoUsefulMove works on a
 * solver position instead: it steps through the draws and asks AnyUsefulMoveHere at each stop.
 */
#include "flow/table_position.h"

#include "flow/card_solvable_item.h"
#include "solver/move_checker.h"
#include "table/card_base.h"
#include "table/card_slot.h"

#include <algorithm>

namespace {
constexpr int kStock = 6;
constexpr int kWaste = 5;
constexpr int kFirstColumn = 7;

solver::Card ToSolver(const CardBase* card) {
    // The deal files' suit codes are the solver's suit numbers.
    return solver::Card{static_cast<std::uint8_t>(CardSolvableItem::SuitCode(card->suit)),
                        static_cast<std::uint8_t>(card->rank)};
}

// Whether one of the moves that get somewhere is legal from the position.
bool AnyUsefulMoveHere(const solver::Position& position) {
    using Kind = solver::Move::Kind;
    // A fresh checker for each trial keeps a move that succeeds from changing the position the
    // next trial starts from.
    auto legal = [&](const solver::Move& move) { return solver::MoveChecker(position).Apply(move); };
    if (legal({Kind::wasteToFoundation})) {
        return true;
    }
    for (int column = 0; column < 7; ++column) {
        if (legal({Kind::wasteToColumn, 0, column}) || legal({Kind::columnToFoundation, column})) {
            return true;
        }
    }
    for (int from = 0; from < 7; ++from) {
        const auto& cards = position.columns[static_cast<size_t>(from)];
        const int faceUp = static_cast<int>(cards.size()) - position.faceDown[static_cast<size_t>(from)];
        for (int count = 1; count <= faceUp; ++count) {
            // A move turns a card up, or leaves on top a face-up card a foundation takes.
            const bool turnsUp = count == faceUp && position.faceDown[static_cast<size_t>(from)] > 0;
            bool freesOne = false;
            if (count < faceUp) {
                const solver::Card under = cards[cards.size() - static_cast<size_t>(count) - 1];
                freesOne = position.foundations[under.suit] == under.rank - 1;
            }
            if (!turnsUp && !freesOne) {
                continue;
            }
            for (int to = 0; to < 7; ++to) {
                if (to != from && legal({Kind::columnToColumn, from, to, count})) {
                    return true;
                }
            }
        }
    }
    return false;
}
} // namespace

std::optional<solver::Position> TablePosition::Read(const std::vector<CardSlot*>& piles, int drawCount) {
    if (piles.size() < 14) {
        return std::nullopt;
    }
    solver::Position position;
    position.drawCount = drawCount == 3 ? 3 : 1;
    for (size_t pile = 0; pile < 14; ++pile) {
        if (piles[pile] == nullptr) {
            continue;
        }
        for (const CardBase* card : piles[pile]->cardStack) {
            const solver::Card c = ToSolver(card);
            if (pile <= 3) {
                // Indexed by suit, not by pile; the highest rank stands for all the cards below
                // it.
                position.foundations[c.suit] = std::max(position.foundations[c.suit], int{c.rank});
            } else if (pile == kWaste) {
                position.waste.push_back(c);
            } else if (pile == kStock) {
                // The stock lists its next card first; the solver draws from the back.
                position.stock.insert(position.stock.begin(), c);
            } else if (pile >= kFirstColumn) {
                position.columns[pile - kFirstColumn].push_back(c);
                position.faceDown[pile - kFirstColumn] += card->IsFlip() ? 0 : 1;
            }
        }
    }
    if (!position.Problem().empty()) {
        return std::nullopt;
    }
    return position;
}

TablePosition::Key TablePosition::KeyOf(const std::vector<CardSlot*>& piles) {
    Key key{};
    size_t at = 0;
    for (size_t pile = 0; pile < piles.size() && pile < 14; ++pile) {
        if (piles[pile] != nullptr) {
            for (const CardBase* card : piles[pile]->cardStack) {
                if (at < key.size()) {
                    // The top bit marks a face-up card, so index 5 is 0x05 face down and 0x85 face
                    // up.
                    key[at++] =
                        static_cast<std::uint8_t>(ToSolver(card).Index() | (card->IsFlip() ? 0x80 : 0));
                }
            }
        }
        // Written for empty and null piles too, so the same cards split differently between piles
        // give different bytes.
        if (at < key.size()) {
            key[at++] = static_cast<std::uint8_t>(0x40 + pile); // no card index reaches 0x40
        }
    }
    return key;
}

bool TablePosition::NoUsefulMove(const solver::Position& position) {
    // Every state the draws alone lead to; a full pass through stock and waste and one more come back to
    // the start.
    solver::MoveChecker checker(position);
    const size_t talon = position.stock.size() + position.waste.size();
    // With 24 cards in draw three, a pass is eight draws and a recycle, or 9 steps. Two passes
    // take 18, within the limit of 2 * (8 + 2) = 20.
    const size_t steps = 2 * (talon / static_cast<size_t>(position.drawCount) + 2);
    for (size_t step = 0; step <= steps; ++step) {
        if (AnyUsefulMoveHere(checker.Current())) {
            return false;
        }
        // A recycle is tried only when the draw is refused; when neither applies, the draws lead
        // to no further state.
        if (talon == 0 ||
            (!checker.Apply({solver::Move::Kind::draw}) && !checker.Apply({solver::Move::Kind::recycle}))) {
            break;
        }
    }
    return true;
}
