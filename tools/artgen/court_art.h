#pragma once

#include "canvas.h"
#include "suit_shape.h"

namespace artgen {

/// Draws the court pictures: a crowned or hatted figure of our own per rank (11 jack, 12 queen, 13 king) and
/// suit.
class CourtArt {
public:
    /// Draws the figure framed in a panel filling the whole canvas; ink is the suit colour of the face style,
    /// and bust crops the figure to head and shoulders for the wide easy-to-read picture.
    static void Draw(const Canvas& canvas, int rank, Suit suit, const Rgba& ink, bool bust);
};

} // namespace artgen
