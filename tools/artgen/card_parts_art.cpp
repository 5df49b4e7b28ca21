/*
 * Draws the card sprites of two face styles and hands them to the atlas builder under names that
 * encode kind, suit or rank, and style. The sprite helpers build and return canvases of their own,
 * sized mostly from CardLayout, and AddParts gives the results their names. One ink choice,
 * SuitInk, feeds the suit signs, the rank signs and the court pictures alike, so a colour changed
 * there reaches all three. The previews are composed from sprites in the atlas, so AddParts has to
 * run before AddStylePreviews on the same builder.
 */
#include "card_parts_art.h"

#include "card_composer.h"
#include "card_layout.h"
#include "court_art.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace artgen {

namespace {

constexpr Suit kSuits[] = {Suit::Diamonds, Suit::Hearts, Suit::Spades, Suit::Clubs};

// The first entry just fills index 0, so a rank indexes the table directly: 1 gives "A" and 13
// gives "K". The rank must lie between 0 and 13.
const char* RankText(int rank) {
    static const char* const texts[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return texts[rank];
}

Canvas SuitSprite(int style, Suit suit) {
    const int n = CardLayout::kSuitPx;
    Canvas c(n, n);
    const Rgba ink = CardPartsArt::SuitInk(style, suit);
    SuitShape::Append(c.Cr(), suit, n / 2.0, n / 2.0, n - 8);
    c.FillVertical(Shade(ink, 0.14), Shade(ink, -0.12), 4, n - 4);
    // A soft highlight on the upper left gives the sign a little depth.
    cairo_save(c.Cr());
    // The sign is laid down a second time as a clip, so the round highlight cannot spill past its
    // edge. The restore below lifts the clip again.
    SuitShape::Append(c.Cr(), suit, n / 2.0, n / 2.0, n - 8);
    cairo_clip(c.Cr());
    cairo_arc(c.Cr(), n * 0.34, n * 0.22, n * 0.32, 0, 2 * M_PI);
    c.FillRadial(Rgba{1, 1, 1, 0.22}, Rgba{1, 1, 1, 0}, n * 0.34, n * 0.22, n * 0.32);
    cairo_restore(c.Cr());
    return c;
}

Canvas RankSprite(int style, int rank, const Rgba& ink) {
    const int w = CardLayout::RankW(style), h = CardLayout::RankH(style);
    Canvas c(w, h);
    const char* family = style == 0 ? "DejaVu Serif" : "DejaVu Sans";
    // The text box is the sprite less this margin on all sides: 44 by 52 in style 0, 82 by 74 in
    // style 1.
    const double pad = style == 0 ? 2 : 3;
    // The two digits of the 10 sit closer than the font sets them, so they need less narrowing.
    c.TextPath(RankText(rank), family, true, w / 2.0, h / 2.0, w - 2 * pad, h - 2 * pad, true,
               rank == 10 ? -0.08 : 0);
    c.SetColor(ink);
    cairo_fill(c.Cr());
    return c;
}

// The pad must leave room for the blur, or the soft edge would be cut off at the canvas border. A
// pad of 16 gives a canvas of 216 by 288.
Canvas Shadow(double alpha, int blur, int pad) {
    const int w = CardLayout::kCardW + 2 * pad, h = CardLayout::kCardH + 2 * pad;
    Canvas c(w, h);
    c.RoundedRect(pad, pad, CardLayout::kCardW, CardLayout::kCardH, CardLayout::kCorner);
    c.SetColor(Rgba{0, 0, 0, alpha});
    cairo_fill(c.Cr());
    c.Blur(blur);
    return c;
}

// An empty pile: a translucent rounded outline, with an optional mark drawn by the caller.
Canvas SlotBase() {
    Canvas c(CardLayout::kCardW, CardLayout::kCardH);
    c.RoundedRect(3, 3, CardLayout::kCardW - 6, CardLayout::kCardH - 6, CardLayout::kCorner - 2);
    c.SetColor(Rgba{0, 0, 0, 0.16});
    // The fill keeps the path so that the outline can follow it. That line is 4 wide on a path 3
    // pixels in, so it covers pixels 1 to 5 and stays on the canvas.
    cairo_fill_preserve(c.Cr());
    c.SetColor(Rgba{1, 1, 1, 0.55});
    cairo_set_line_width(c.Cr(), 4);
    cairo_stroke(c.Cr());
    return c;
}

Canvas StockSlot() {
    Canvas c = SlotBase();
    cairo_t* cr = c.Cr();
    const double cx = CardLayout::kCardW / 2.0, cy = CardLayout::kCardH / 2.0, r = 44;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y running down, cairo angles grow clockwise. The arc runs from -54 to 234 degrees,
    // which leaves a gap of 72 degrees at the top for the arrow head.
    cairo_arc(cr, cx, cy, r, -M_PI * 0.3, M_PI * 1.3);
    c.SetColor(Rgba{1, 1, 1, 0.6});
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    // Arrow head at the end of the arc, pointing along the direction of travel.
    const double a = M_PI * 1.35;
    const double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
    // (dx, dy) is the unit tangent towards growing angles and (nx, ny) points away from the
    // centre. The tip lies 26 pixels ahead; the base corners lie 2 behind and 20 to either side.
    const double dx = -std::sin(a), dy = std::cos(a), nx = std::cos(a), ny = std::sin(a);
    cairo_move_to(cr, ex + dx * 26, ey + dy * 26);
    cairo_line_to(cr, ex + nx * 20 - dx * 2, ey + ny * 20 - dy * 2);
    cairo_line_to(cr, ex - nx * 20 - dx * 2, ey - ny * 20 - dy * 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    return c;
}

Canvas FoundationSlot() {
    Canvas c = SlotBase();
    c.TextFit("A", "DejaVu Serif", true, CardLayout::kCardW / 2.0, CardLayout::kCardH / 2.0, 110, 96,
              Rgba{1, 1, 1, 0.5});
    return c;
}

} // namespace

Rgba CardPartsArt::SuitInk(int style, Suit suit) {
    if (style == 0) {
        return (suit == Suit::Diamonds || suit == Suit::Hearts) ? Hex(0xD0152F) : Hex(0x1D1D26);
    }
    // Any style other than 0 gets here. The blue of diamonds and the green of clubs match the
    // "Card-Blue-Num" and "Card-Green-Num" names in AddParts.
    switch (suit) {
    case Suit::Diamonds:
        return Hex(0x1B63D6);
    case Suit::Hearts:
        return Hex(0xDA2440);
    case Suit::Spades:
        return Hex(0x15171F);
    case Suit::Clubs:
        return Hex(0x169348);
    }
    return Hex(0);
}

void CardPartsArt::DrawFront(const Canvas& c, int style) {
    const double w = c.Width(), h = c.Height();
    c.RoundedRect(1, 1, w - 2, h - 2, CardLayout::kCorner);
    if (style == 0) {
        c.FillVertical(Hex(0xFFFFFF), Hex(0xF3F0E8), 0, h);
    } else {
        c.FillVertical(Hex(0xFFFFFF), Hex(0xF4F6F9), 0, h);
    }
    // The 1.6 wide line covers 0.7 to 2.3 and so hides the edge of the fill at 1. The radius
    // shrinks by the same half pixel to keep the corners parallel.
    c.RoundedRect(1.5, 1.5, w - 3, h - 3, CardLayout::kCorner - 0.5);
    c.SetColor(style == 0 ? Hex(0xA9A292) : Hex(0x9AA3B0));
    cairo_set_line_width(c.Cr(), 1.6);
    cairo_stroke(c.Cr());
}

void CardPartsArt::AddParts(AtlasBuilder& atlas) {
    for (int style = 0; style < 2; ++style) {
        const std::string s2 = style == 1 ? "-s2" : "";
        Canvas front(CardLayout::kCardW, CardLayout::kCardH);
        DrawFront(front, style);
        atlas.Add("Card-Front" + s2, std::move(front));
        for (Suit suit : kSuits) {
            atlas.Add(std::string("Card-Color-") + SuitShape::Name(suit) + s2, SuitSprite(style, suit));
            const char* courts[] = {"Jack", "Queen", "King"};
            for (int rank = 11; rank <= 13; ++rank) {
                Canvas court(CardLayout::CourtW(style), CardLayout::CourtH(style));
                CourtArt::Draw(court, rank, suit, SuitInk(style, suit), style == 1);
                atlas.Add(std::string("Card-Texture-") + courts[rank - 11] + SuitShape::Name(suit) + s2,
                          std::move(court));
            }
        }
        // Rank signs are stored per ink, not per suit. In style 0 the two red suits share an ink,
        // as do the two black ones, so 26 sprites are enough; style 1 needs 52.
        for (int rank = 1; rank <= 13; ++rank) {
            char num[8];
            // Two digits with a leading zero are part of the sprite name, as in
            // "Card-Red-Num-07-s2".
            std::snprintf(num, sizeof num, "%02d", rank);
            atlas.Add(std::string("Card-Red-Num-") + num + s2,
                      RankSprite(style, rank, SuitInk(style, Suit::Hearts)));
            atlas.Add(std::string("Card-Black-Num-") + num + s2,
                      RankSprite(style, rank, SuitInk(style, Suit::Spades)));
            if (style == 1) {
                atlas.Add(std::string("Card-Blue-Num-") + num + s2,
                          RankSprite(style, rank, SuitInk(style, Suit::Diamonds)));
                atlas.Add(std::string("Card-Green-Num-") + num + s2,
                          RankSprite(style, rank, SuitInk(style, Suit::Clubs)));
            }
        }
    }
    atlas.Add("Card-Shadow", Shadow(0.38, 5, CardLayout::kShadowPad));
    // The wider blur gets 8 pixels more margin, which makes this sprite 232 by 304.
    atlas.Add("Card-Shadow-Drag", Shadow(0.32, 9, CardLayout::kShadowPad + 8));
    atlas.Add("Card-Slot", SlotBase());
    atlas.Add("Card-Slot-Stock", StockSlot());
    atlas.Add("Card-Slot-A", FoundationSlot());
    // A plain white card for flashes and the hint ghost.
    Canvas white(CardLayout::kCardW, CardLayout::kCardH);
    white.RoundedRect(0, 0, CardLayout::kCardW, CardLayout::kCardH, CardLayout::kCorner);
    white.SetColor(Hex(0xFFFFFF));
    cairo_fill(white.Cr());
    atlas.Add("Card-White", std::move(white));
}

void CardPartsArt::AddStylePreviews(AtlasBuilder& atlas) {
    const CardComposer composer(atlas);
    for (int style = 0; style < 2; ++style) {
        Canvas c(360, 330);
        const struct {
            Suit suit;
            int rank;
            double angle, dx;
        } fan[] = {{Suit::Spades, 1, -0.24, -72}, {Suit::Diamonds, 10, 0, 0}, {Suit::Hearts, 13, 0.24, 72}};
        for (const auto& card : fan) {
            cairo_save(c.Cr());
            // Moving before rotating turns a card about its own origin, not the canvas corner. The
            // outer cards sit about 13 pixels lower (72 * 0.18), and later entries of the fan
            // overlap earlier ones.
            cairo_translate(c.Cr(), 180 + card.dx, 160 + std::abs(card.dx) * 0.18);
            cairo_rotate(c.Cr(), card.angle);
            composer.DrawFace(c, 0, 0, 0.8, style, card.suit, card.rank, true);
            cairo_restore(c.Cr());
        }
        atlas.Add(style == 0 ? "Card-Style-01" : "Card-Style-02", std::move(c));
    }
}

} // namespace artgen
