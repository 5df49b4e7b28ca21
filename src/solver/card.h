#pragma once

#include <cstdint>
#include <string>

namespace solver {

// One playing card. Suits are numbered as in deal strings: 0 spades, 1 hearts, 2 clubs, 3 diamonds,
// so a suit is red exactly when its number is odd.
struct Card {
    std::uint8_t suit = 0;
    std::uint8_t rank = 1; // 1 ace .. 13 king

    // Builds the card from its dense index 0..51 (suit * 13 + rank - 1).
    static Card FromIndex(int index) {
        return Card{static_cast<std::uint8_t>(index / 13), static_cast<std::uint8_t>(index % 13 + 1)};
    }
    // The dense index 0..51 of the card.
    int Index() const { return suit * 13 + rank - 1; }
    // True for hearts and diamonds.
    bool IsRed() const { return (suit & 1) != 0; }
    // Short readable name such as "10h" or "Ks", for logs and the command-line tools.
    std::string Name() const;

    friend bool operator==(const Card&, const Card&) = default;
};

} // namespace solver
