#pragma once

#include "atlas_builder.h"
#include "suit_shape.h"

namespace artgen {

/// Draws the card face parts of both styles, the shadows, the empty pile outlines and the style previews.
class CardPartsArt {
public:
    /// Adds every face part of both styles, the shadows and the pile outlines to the atlas.
    static void AddParts(AtlasBuilder& atlas);
    /// Adds "Card-Style-01" and "Card-Style-02", small fans of cards composed from parts already in the
    /// atlas.
    static void AddStylePreviews(AtlasBuilder& atlas);
    /// The ink colour of a suit in a face style (style 1 has four colours).
    static Rgba SuitInk(int style, Suit suit);
    /// Draws a plain card front (white rounded card) filling the canvas.
    static void DrawFront(const Canvas& canvas, int style);
};

} // namespace artgen
