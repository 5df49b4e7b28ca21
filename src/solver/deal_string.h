#pragma once

#include "solver/card.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// The text form of a tableau in the deal tables: seven groups split by "|", group i holding column i
// from bottom to top as "suit-rank" pieces split by spaces.
class DealString {
public:
    using Tableau = std::array<std::vector<Card>, 7>;

    // Parses a deal string; empty unless it has seven groups, group i with i + 1 cards, all different.
    static std::optional<Tableau> Parse(std::string_view text);

    // Parses a list of cards such as "0-1 3-13" (as in a deal group); empty if any piece is bad.
    static std::optional<std::vector<Card>> ParseCards(std::string_view text);

    // Writes a tableau as a deal string, groups joined by "|" with single spaces inside.
    static std::string Format(const Tableau& tableau);

    // Writes cards as "suit-rank" pieces joined by single spaces.
    static std::string FormatCards(const std::vector<Card>& cards);
};

} // namespace solver
