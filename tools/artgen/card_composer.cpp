/*
 * Builds a card picture out of named atlas parts. DrawFace chooses the part names and their
 * placements for a rank, suit and style, and Place scales and paints them one over another;
 * DrawSprite sends a whole sprite down the same path. A missing part is skipped, and the rest of
 * the card is still drawn.
 */
#include "card_composer.h"

#include "card_layout.h"

#include <cstdio>

namespace artgen {

CardComposer::CardComposer(const AtlasBuilder& source) : atlas(source) {}

// Unit offsets count from the card centre. At scale 1 a part of 92 by 128 units at (0, 0) covers
// 184 by 256 pixels, starting at (cx - 92, cy - 128).
void CardComposer::Place(const Canvas& target, const std::string& name, double cx, double cy, double scale,
                         double ux, double uy, double uw, double uh) const {
    const Canvas* part = atlas.Find(name);
    if (part == nullptr) {
        std::fprintf(stderr, "artgen: missing part %s\n", name.c_str());
        return;
    }
    // Units to target pixels: 2 pixels per unit at scale 1, y up in units and down in pixels.
    const double k = 2 * scale;
    const double x = cx + (ux - uw / 2) * k, y = cy - (uy + uh / 2) * k;
    cairo_t* cr = target.Cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, uw * k / part->Width(), uh * k / part->Height());
    cairo_set_source_surface(cr, part->Surface(), 0, 0);
    // The filter belongs to the current source, so it has to be set after the part becomes that
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

void CardComposer::DrawSprite(const Canvas& target, const std::string& name, double cx, double cy,
                              double scale) const {
    const Canvas* part = atlas.Find(name);
    if (part == nullptr) {
        return;
    }
    // Half the pixel size in units cancels the 2 pixels per unit, so scale 1 keeps the sprite's
    // own size.
    Place(target, name, cx, cy, scale, 0, 0, part->Width() / 2.0, part->Height() / 2.0);
}

void CardComposer::DrawFace(const Canvas& target, double cx, double cy, double scale, int style, Suit suit,
                            int rank, bool shadow) const {
    const std::string s2 = style == 1 ? "-s2" : "";
    const std::string suitName = SuitShape::Name(suit);
    if (shadow) {
        const PartPlacement p = CardLayout::Shadow();
        Place(target, "Card-Shadow", cx, cy, scale, p.x, p.y, p.w, p.h);
    }
    Place(target, "Card-Front" + s2, cx, cy, scale, 0, 0, 92, 128);
    char num[8];
    std::snprintf(num, sizeof num, "%02d", rank);
    const bool red = suit == Suit::Diamonds || suit == Suit::Hearts;
    std::string ink = red ? "Red" : "Black";
    // The four-colour face gives diamonds and clubs their own rank colours.
    if (style == 1 && suit == Suit::Diamonds) {
        ink = "Blue";
    } else if (style == 1 && suit == Suit::Clubs) {
        ink = "Green";
    }
    const PartPlacement r = CardLayout::Rank(style);
    Place(target, "Card-" + ink + "-Num-" + num + s2, cx, cy, scale, r.x, r.y, r.w, r.h);
    const PartPlacement small = CardLayout::SmallSuit(style);
    Place(target, "Card-Color-" + suitName + s2, cx, cy, scale, small.x, small.y, small.w, small.h);
    // The big sign reuses the small sign's part, scaled to another placement. Ranks above 12 all
    // get the King.
    if (rank <= 10) {
        const PartPlacement big = CardLayout::BigSuit(style);
        Place(target, "Card-Color-" + suitName + s2, cx, cy, scale, big.x, big.y, big.w, big.h);
    } else {
        const char* court = rank == 11 ? "Jack" : rank == 12 ? "Queen" : "King";
        const PartPlacement c = CardLayout::Court(style);
        Place(target, std::string("Card-Texture-") + court + suitName + s2, cx, cy, scale, c.x, c.y, c.w,
              c.h);
    }
}

} // namespace artgen
