#pragma once

// The numbers of the fourteen piles: their order among the move rules' piles, in move records, saved games,
// the layouts' placement points and table states. Every place that needs a pile by number takes it here.
struct PileIndex {
    // The four foundations are piles 0 to 3.
    static constexpr int kFirstFoundation = 0;
    static constexpr int kFoundations = 4;
    // Pile 4 never holds a card; it keeps the numbers of the piles after it.
    static constexpr int kEmpty = 4;
    static constexpr int kWaste = 5;
    static constexpr int kStock = 6;
    // The seven columns are piles 7 to 13, left to right.
    static constexpr int kFirstColumn = 7;
    static constexpr int kColumns = 7;
    static constexpr int kCount = 14;

    static constexpr bool IsFoundation(int index) {
        return index >= kFirstFoundation && index < kFirstFoundation + kFoundations;
    }
    static constexpr bool IsColumn(int index) {
        return index >= kFirstColumn && index < kFirstColumn + kColumns;
    }
};
