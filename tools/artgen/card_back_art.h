#pragma once

#include "atlas_builder.h"

namespace artgen {

/// Draws the card backs "Card-Back-BG-01" onward: patterns, gradients and ornaments on a card-sized canvas.
class CardBackArt {
public:
    /// How many backs there are.
    static constexpr int kCount = 32;
    /// Adds every back to the atlas.
    static void AddAll(AtlasBuilder& atlas);
    /// Draws back number index (1 to kCount) filling the canvas.
    static void Draw(const Canvas& canvas, int index);
};

} // namespace artgen
