#pragma once

#include "atlas_builder.h"

namespace artgen {

/// Draws the language flags "Flag_" + language name as small rounded flags.
class FlagArt {
public:
    /// Adds every flag to the atlas.
    static void AddAll(AtlasBuilder& atlas);
};

} // namespace artgen
