#pragma once

#include "table/card_layout.h"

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
    static constexpr PartPlacement Rank(int style) { return From(::CardLayout::Rank(style)); }
    /// The small suit sign (the suit sprite drawn smaller than its natural size).
    static constexpr PartPlacement SmallSuit(int style) { return From(::CardLayout::SmallSuit(style)); }
    /// The large suit sign of ranks 1 to 10 (the same sprite at its natural size).
    static constexpr PartPlacement BigSuit(int style) { return From(::CardLayout::BigSuit(style)); }
    /// The court picture of ranks 11 to 13, at its natural size.
    static constexpr PartPlacement Court(int style) { return From(::CardLayout::Court(style)); }
    /// The shadow, at its natural size, under the card.
    static constexpr PartPlacement Shadow() { return From(::CardLayout::Shadow()); }
    /// The softer, larger shadow of a card being dragged.
    static constexpr PartPlacement DragShadow() { return From(::CardLayout::SoftShadow()); }

private:
    // The card template places the parts from the game's own table of offsets, so the art follows it.
    static constexpr PartPlacement From(const ::CardLayout::Part& p) { return {p.x, p.y, p.w, p.h}; }
};

} // namespace artgen
