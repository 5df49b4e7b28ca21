#pragma once

#include "solver/card.h"

#include <array>
#include <string>
#include <vector>

namespace solver {

// A Klondike position with every card known: what the game hands the solver to ask whether it can
// still be won, at the deal or in the middle of a game.
struct Position {
    // Tableau columns, 0 = leftmost, each listed from the bottom card to the top card.
    std::array<std::vector<Card>, 7> columns;
    // How many of each column's bottom cards are still face down.
    std::array<int, 7> faceDown{};
    // Cards on each foundation, indexed by suit (0 spades, 1 hearts, 2 clubs, 3 diamonds): ace up to
    // that rank are there.
    std::array<int, 4> foundations{};
    // The stock from bottom to top: back() is the next card drawn.
    std::vector<Card> stock;
    // The waste from bottom to top: back() is the card that can be played.
    std::vector<Card> waste;
    // Cards turned per draw: 1 or 3.
    int drawCount = 1;

    // A fresh deal: column i gets tableau[i] (bottom to top, only the top face up); the stock is given in
    // the order its cards will be drawn.
    static Position FromDeal(const std::array<std::vector<Card>, 7>& tableau,
                             const std::vector<Card>& stockInDrawOrder, int drawCount);

    // Empty when the position is well formed (all 52 cards once, face-up parts built down in alternating
    // colours, draw count 1 or 3); otherwise one line saying what is wrong.
    std::string Problem() const;

    // True when every card is on a foundation.
    bool IsWon() const;
};

} // namespace solver
