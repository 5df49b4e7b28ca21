#pragma once

namespace artgen {

/// Where one card part sits: centre offset from the card centre and drawn size, in UI units (x right, y up).
struct PartPlacement {
    double x, y, w, h;
};

/// The placement of the card parts for both face styles; the card template uses the same numbers.
class CardLayout {
public:
    static constexpr int kCardW = 184;    ///< card width in pixels (92 units)
    static constexpr int kCardH = 256;    ///< card height in pixels (128 units)
    static constexpr int kCorner = 14;    ///< corner radius in pixels
    static constexpr int kSuitPx = 120;   ///< suit sign sprite size in pixels, both styles
    static constexpr int kShadowPad = 16; ///< shadow margin around the card in pixels

    /// Size in pixels of the rank sprite of a style.
    static constexpr int RankW(int style) { return style == 0 ? 48 : 88; }
    /// Height in pixels of the rank sprite of a style.
    static constexpr int RankH(int style) { return style == 0 ? 56 : 80; }
    /// Width in pixels of the court picture of a style.
    static constexpr int CourtW(int style) { return style == 0 ? 132 : 164; }
    /// Height in pixels of the court picture of a style.
    static constexpr int CourtH(int style) { return style == 0 ? 180 : 148; }

    /// The rank sign.
    static constexpr PartPlacement Rank(int style) {
        return style == 0 ? PartPlacement{-31, 47, 24, 28} : PartPlacement{-20, 40, 44, 40};
    }
    /// The small suit sign (the suit sprite drawn smaller than its natural size).
    static constexpr PartPlacement SmallSuit(int style) {
        return style == 0 ? PartPlacement{-31, 25, 20, 20} : PartPlacement{25, 41, 34, 34};
    }
    /// The large suit sign of ranks 1 to 10 (the same sprite at its natural size).
    static constexpr PartPlacement BigSuit(int style) {
        return style == 0 ? PartPlacement{5, -20, 60, 60} : PartPlacement{0, -26, 60, 60};
    }
    /// The court picture of ranks 11 to 13, at its natural size.
    static constexpr PartPlacement Court(int style) {
        return style == 0 ? PartPlacement{11, -17, 66, 90} : PartPlacement{0, -24, 82, 74};
    }
    /// The shadow, at its natural size, under the card.
    static constexpr PartPlacement Shadow() { return {0, -3, 108, 144}; }
    /// The softer, larger shadow of a card being dragged.
    static constexpr PartPlacement DragShadow() { return {0, -5, 116, 152}; }
};

} // namespace artgen
