#pragma once

#include "solver/card.h"
#include "solver/position.h"
#include "solver/random.h"

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

// Shuffles deals reproducibly: deal number n of a seed is always the same, whichever thread asks.
class DealGenerator {
public:
    // One shuffled deck split into a tableau and a stock.
    struct Deal {
        std::array<std::vector<Card>, 7> tableau; // column i holds i + 1 cards, bottom to top
        std::vector<Card> stock;                  // the other 24 cards, in draw order
    };

    // Deals of this generator all derive from the seed.
    explicit DealGenerator(std::uint64_t seed) : seed_(seed) {}

    // Deal number `index`.
    Deal Make(std::uint64_t index) const;

    // A fresh random order of the 24 cards not in the tableau; `order` numbers the orders of one tableau.
    std::vector<Card> StockOrder(const std::array<std::vector<Card>, 7>& tableau, std::uint64_t index,
                                 std::uint64_t order) const;

    // A smaller game for checks that need exhaustive searches: ace to `low` of every suit already up, the
    // other cards shuffled into the seven columns and a short stock.
    Position MakeReduced(std::uint64_t index, int low, int drawCount) const;

private:
    std::uint64_t seed_;
};

} // namespace solver
