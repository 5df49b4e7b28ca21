/*
 * Replays moves on its own copy of a position, applying the rules of the game one move at a time.
 * Apply tests everything before changing anything, so a refused move leaves the position as it
 * was. Moves that take cards from a column end with TurnUp, which keeps a face-up card on top for
 * the next move.
 */
#include "solver/move_checker.h"

#include <algorithm>

namespace solver {

MoveChecker::MoveChecker(const Position& start) : position_(start) {
    for (int column = 0; column < 7; ++column) {
        TurnUp(column);
    }
}

// An empty column takes only a king; otherwise the card must be one rank lower and of the other
// colour, such as a red 6 on a black 7.
bool MoveChecker::Fits(const Card& card, int column) const {
    const auto& cards = position_.columns[column];
    if (cards.empty()) {
        return card.rank == 13;
    }
    const Card& top = cards.back();
    return top.rank == card.rank + 1 && top.IsRed() != card.IsRed();
}

void MoveChecker::TurnUp(int column) {
    auto& down = position_.faceDown[column];
    // With 3 cards left and 3 face down, the count drops to 2. A column emptied by a legal move
    // already has a count of 0 and is left alone.
    if (down > 0 && down >= static_cast<int>(position_.columns[column].size())) {
        down = static_cast<int>(position_.columns[column].size()) - 1;
    }
}

bool MoveChecker::Apply(const Move& move) {
    Position& p = position_;
    auto validColumn = [](int column) { return column >= 0 && column < 7; };
    switch (move.kind) {
    case Move::Kind::draw: {
        if (p.stock.empty()) {
            return false;
        }
        // The next card is at the back of the stock. A short stock gives what it has: drawing 3
        // from 2 cards turns 2.
        for (int i = 0; i < p.drawCount && !p.stock.empty(); ++i) {
            p.waste.push_back(p.stock.back());
            p.stock.pop_back();
        }
        return true;
    }
    case Move::Kind::recycle: {
        if (!p.stock.empty() || p.waste.empty()) {
            return false;
        }
        // Reversing puts the first card drawn at the back again, so the next pass comes in the
        // same order.
        p.stock.assign(p.waste.rbegin(), p.waste.rend());
        p.waste.clear();
        return true;
    }
    case Move::Kind::wasteToFoundation: {
        if (p.waste.empty()) {
            return false;
        }
        const Card card = p.waste.back();
        // A foundation holds the rank of its top card, 0 when empty, so an ace (rank 1) is what
        // starts one.
        if (p.foundations[card.suit] != card.rank - 1) {
            return false;
        }
        p.foundations[card.suit] = card.rank;
        p.waste.pop_back();
        return true;
    }
    case Move::Kind::wasteToColumn: {
        if (p.waste.empty() || !validColumn(move.to) || !Fits(p.waste.back(), move.to)) {
            return false;
        }
        p.columns[move.to].push_back(p.waste.back());
        p.waste.pop_back();
        return true;
    }
    case Move::Kind::columnToFoundation: {
        if (!validColumn(move.from) || p.columns[move.from].empty()) {
            return false;
        }
        const Card card = p.columns[move.from].back();
        if (p.foundations[card.suit] != card.rank - 1) {
            return false;
        }
        p.foundations[card.suit] = card.rank;
        p.columns[move.from].pop_back();
        TurnUp(move.from);
        return true;
    }
    case Move::Kind::columnToColumn: {
        if (!validColumn(move.from) || !validColumn(move.to) || move.from == move.to || move.count < 1) {
            return false;
        }
        auto& source = p.columns[move.from];
        const int size = static_cast<int>(source.size());
        const int first = size - move.count;
        // With 6 cards and 3 face down, a count of 3 starts at index 3 and passes; 4 would start
        // at 2, a face-down card. A count above the column's size makes the start negative.
        if (first < p.faceDown[move.from] || first < 0) {
            return false;
        }
        // The moved cards must themselves form a descending run of alternating colours.
        for (int i = first + 1; i < size; ++i) {
            if (source[i - 1].rank != source[i].rank + 1 || source[i - 1].IsRed() == source[i].IsRed()) {
                return false;
            }
        }
        if (!Fits(source[first], move.to)) {
            return false;
        }
        auto& target = p.columns[move.to];
        // Source and target are different columns, as checked above, so growing the target leaves
        // the source iterators valid.
        target.insert(target.end(), source.begin() + first, source.end());
        source.resize(first);
        TurnUp(move.from);
        return true;
    }
    case Move::Kind::foundationToColumn: {
        if (move.from < 0 || move.from > 3 || !validColumn(move.to) || p.foundations[move.from] == 0) {
            return false;
        }
        // Foundations store only a rank, so the card is rebuilt from suit and rank; lowering the
        // rank by one afterwards uncovers the card beneath.
        const Card card{static_cast<std::uint8_t>(move.from),
                        static_cast<std::uint8_t>(p.foundations[move.from])};
        if (!Fits(card, move.to)) {
            return false;
        }
        p.columns[move.to].push_back(card);
        --p.foundations[move.from];
        return true;
    }
    }
    return false;
}

bool MoveChecker::Wins(const Position& start, const std::vector<Move>& moves) {
    if (!start.Problem().empty()) {
        return false;
    }
    MoveChecker checker(start);
    // Replay stops at the first refused move, and the win is tested only after all have passed. An
    // empty list therefore succeeds only from a position that already counts as won.
    return std::all_of(moves.begin(), moves.end(),
                       [&checker](const Move& move) { return checker.Apply(move); }) &&
           checker.Current().IsWon();
}

} // namespace solver
