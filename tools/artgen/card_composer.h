#pragma once

#include "atlas_builder.h"
#include "suit_shape.h"

#include <string>

namespace artgen {

/// Assembles a whole card from the atlas parts with the placement table, as the card template will.
class CardComposer {
public:
    /// Uses the parts held by atlas, which must outlive the composer.
    explicit CardComposer(const AtlasBuilder& atlas);
    /// Draws a face-up card centred on (cx, cy) in pixels of target, scale 1 being 2 pixels per unit.
    void DrawFace(const Canvas& target, double cx, double cy, double scale, int style, Suit suit, int rank,
                  bool shadow) const;
    /// Draws a named back (or any card-sized sprite) centred on (cx, cy).
    void DrawSprite(const Canvas& target, const std::string& name, double cx, double cy, double scale) const;

private:
    void Place(const Canvas& target, const std::string& name, double cx, double cy, double scale, double ux,
               double uy, double uw, double uh) const;
    const AtlasBuilder& atlas;
};

} // namespace artgen
