#pragma once

#include "atlas_builder.h"

namespace artgen {

/// Draws the interface sprites: buttons, panels, frames, icons, badges, crowns, medals, stars and locks.
class UiArt {
public:
    /// Adds every interface sprite to the atlas.
    static void AddAll(AtlasBuilder& atlas);
    /// Adds the few sprites of the start-up screen (the logo and its felt), kept in an atlas of their own so
    /// that the first frame needs only that small picture decoded.
    static void AddStart(AtlasBuilder& atlas);
    /// Draws the application icon (a green rounded square with a fan of cards) filling the canvas.
    static void DrawAppIcon(const Canvas& canvas);
};

} // namespace artgen
