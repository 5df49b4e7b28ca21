/*
 * Paints the card back pictures and adds them to an atlas under numbered names. AddAll makes a new
 * canvas for each number and calls Draw, which lays down a pale card, clips to a panel, lets
 * Pattern fill it and then adds a sheen and rim lines. The helpers gather shapes in the Cairo
 * context's current path, and Fill or Stroke paints that path and empties it. That path is shared
 * state, so a shape that is both filled and outlined has to be built twice.
 */
#include "card_back_art.h"

#include "card_layout.h"
#include "suit_shape.h"

#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

// In canvas pixels, with x and y at the top left. Patterns may draw past these bounds because Draw
// clips to the panel first.
struct Area {
    double x, y, w, h;
};

// Shapes gathered in one path are painted together. Where they overlap and run in the same
// direction, Cairo's default winding rule covers them once, so a half-transparent colour does not
// build up.
void Fill(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

// The dash pattern is left as it stands in the context, so a caller that sets one has to clear it
// again.
void Stroke(cairo_t* cr, const Rgba& c, double width) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Lattice(cairo_t* cr, const Area& a, double step, const Rgba& c, double width) {
    // Both lines of a pair move a.h sideways while falling a.h, which makes 45 degrees. The starts
    // run from a.h left of the panel to a.h right of it, so the corners are covered from both
    // sides.
    for (double d = -a.h; d < a.w + a.h; d += step) {
        cairo_move_to(cr, a.x + d, a.y);
        cairo_line_to(cr, a.x + d + a.h, a.y + a.h);
        cairo_move_to(cr, a.x + d, a.y);
        cairo_line_to(cr, a.x + d - a.h, a.y + a.h);
    }
    Stroke(cr, c, width);
}

void Dots(cairo_t* cr, const Area& a, double step, double r, const Rgba& c, bool offset) {
    int row = 0;
    for (double y = a.y + step / 2; y < a.y + a.h + step; y += step, ++row) {
        // With offset, odd rows move right by half a step: for step 16, even rows begin at 8 and
        // odd rows at 16. The loops run past the far edges so that partly visible dots are drawn.
        for (double x = a.x + (offset && row % 2 ? step : step / 2); x < a.x + a.w + step; x += step) {
            // Without a new sub-path, cairo_arc would add a line from the end of the last dot to
            // the start of this one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        }
    }
    Fill(cr, c);
}

void SuitTiles(cairo_t* cr, const Area& a, double step, double size, const Rgba& c) {
    int row = 0;
    for (double y = a.y + step / 2; y < a.y + a.h + step; y += step, ++row) {
        int col = 0;
        for (double x = a.x + (row % 2 ? step : step / 2); x < a.x + a.w + step; x += step, ++col) {
            // The suit is picked by a number from 0 to 3. Row 0 runs 0, 1, 2, 3 and row 1 runs 2,
            // 3, 0, 1, which keeps equal suits apart. This relies on the Suit values being those
            // four numbers.
            SuitShape::Append(cr, static_cast<Suit>((col + row * 2) % 4), x, y, size);
        }
    }
    Fill(cr, c);
}

void Emblem(const Canvas& cv, double cx, double cy, double r, const Rgba& ring, const Rgba& fill) {
    cairo_t* cr = cv.Cr();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Fill(cr, fill);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Stroke(cr, ring, 3);
    cairo_arc(cr, cx, cy, r - 6, 0, 2 * M_PI);
    Stroke(cr, ring, 1.2);
    // The four signs sit on the corners of a square with side s. With r = 34, s is 18.7, so their
    // centres lie 9.35 from the middle on both axes and their size is 14.96.
    const double s = r * 0.55;
    SuitShape::Append(cr, Suit::Spades, cx - s * 0.5, cy - s * 0.5, s * 0.8);
    SuitShape::Append(cr, Suit::Hearts, cx + s * 0.5, cy - s * 0.5, s * 0.8);
    SuitShape::Append(cr, Suit::Diamonds, cx - s * 0.5, cy + s * 0.5, s * 0.8);
    SuitShape::Append(cr, Suit::Clubs, cx + s * 0.5, cy + s * 0.5, s * 0.8);
    Fill(cr, ring);
}

// A centre ornament: 0 a ring with one suit sign, 1 a diamond frame with a star, 2 an oval with a suit sign.
void Medallion(const Canvas& cv, double cx, double cy, int kind, Suit suit, const Rgba& fg, const Rgba& bg) {
    cairo_t* cr = cv.Cr();
    if (kind == 0) {
        cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
        Fill(cr, bg);
        cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
        Stroke(cr, fg, 2.5);
        cairo_arc(cr, cx, cy, 25, 0, 2 * M_PI);
        Stroke(cr, Rgba{fg.r, fg.g, fg.b, 0.6}, 1);
        SuitShape::Append(cr, suit, cx, cy, 30);
        Fill(cr, fg);
    } else if (kind == 1) {
        cv.Polygon(cx, cy, 40, 4);
        Fill(cr, bg);
        cv.Polygon(cx, cy, 40, 4);
        Stroke(cr, fg, 2.5);
        cv.Polygon(cx, cy, 33, 4);
        Stroke(cr, Rgba{fg.r, fg.g, fg.b, 0.6}, 1);
        cv.Star(cx, cy, 16, 7, 5);
        Fill(cr, fg);
    } else {
        // The scale is in force just while the arc is added. Cairo keeps the path points when the
        // state is restored, so the oval reaches 31.68 pixels sideways and 44 up and down, while
        // the later stroke keeps an even width. Stroking under the scale would thin the line at
        // the sides.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 0.72, 1);
        cairo_arc(cr, 0, 0, 44, 0, 2 * M_PI);
        cairo_restore(cr);
        Fill(cr, bg);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 0.72, 1);
        cairo_arc(cr, 0, 0, 44, 0, 2 * M_PI);
        cairo_restore(cr);
        Stroke(cr, fg, 2.5);
        SuitShape::Append(cr, suit, cx, cy, 36);
        Fill(cr, fg);
    }
}

void Rays(cairo_t* cr, double cx, double cy, int count, double len, const Rgba& c) {
    for (int i = 0; i < count; ++i) {
        // A ray covers half of its share of the circle. With 24 rays the share is 15 degrees,
        // giving 7.5 degrees of ray and 7.5 of gap.
        const double a0 = i * 2 * M_PI / count, a1 = a0 + M_PI / count;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + len * std::cos(a0), cy + len * std::sin(a0));
        cairo_line_to(cr, cx + len * std::cos(a1), cy + len * std::sin(a1));
        cairo_close_path(cr);
    }
    Fill(cr, c);
}

// The pattern inside the back's panel; a is the panel area.
void Pattern(const Canvas& cv, int index, const Area& a) {
    // Needs an empty path on entry and the clip set by Draw. The cases build up from back to
    // front, so the order of their paint calls matters.
    cairo_t* cr = cv.Cr();
    const double cx = a.x + a.w / 2, cy = a.y + a.h / 2;
    const Rgba white = Hex(0xFFFFFF);
    auto bg = [&](std::uint32_t top, std::uint32_t bottom) {
        cairo_rectangle(cr, a.x, a.y, a.w, a.h);
        cv.FillVertical(Hex(top), Hex(bottom), a.y, a.y + a.h);
    };
    auto radial = [&](std::uint32_t inner, std::uint32_t outer) {
        cairo_rectangle(cr, a.x, a.y, a.w, a.h);
        // The radius of 0.62 of the height reaches past the top and bottom edges, which lie 0.5 of
        // the height from the centre, so the outer colour is not fully reached there.
        cv.FillRadial(Hex(inner), Hex(outer), cx, cy, a.h * 0.62);
    };
    // Cases 1 to 31 are listed and 32 takes the default branch, so raising kCount needs a new case
    // too, or the added back comes out as another spiral.
    switch (index) {
    case 1: // classic blue lattice with an emblem
        radial(0x2F6FD0, 0x163C86);
        Lattice(cr, a, 14, Rgba{1, 1, 1, 0.22}, 1.4);
        Emblem(cv, cx, cy, 34, Hex(0xFFFFFF, 0.9), Hex(0x1A4596));
        break;
    case 2: // classic red lattice
        radial(0xD8383E, 0x8E1320);
        Lattice(cr, a, 14, Rgba{1, 1, 1, 0.22}, 1.4);
        Emblem(cv, cx, cy, 34, Hex(0xFFFFFF, 0.9), Hex(0x9C1624));
        break;
    case 3: { // green nested frames
        radial(0x2E9E5B, 0x145C33);
        // Frames step in by 9 pixels a side while the opacity grows from 0.12 to 0.42. The last is
        // inset by 62, so the panel must be wider than 124 pixels.
        for (int i = 0; i < 7; ++i) {
            cv.RoundedRect(a.x + 8 + i * 9, a.y + 8 + i * 9, a.w - 16 - i * 18, a.h - 16 - i * 18, 10);
            Stroke(cr, Rgba{1, 1, 1, 0.12 + 0.05 * i}, 1.6);
        }
        SuitShape::Append(cr, Suit::Clubs, cx, cy, 40);
        Fill(cr, Hex(0xFFFFFF, 0.85));
        break;
    }
    case 4: { // navy with gold stars
        bg(0x1D2B5A, 0x0E1733);
        int row = 0;
        for (double y = a.y + 12; y < a.y + a.h; y += 24, ++row) {
            for (double x = a.x + (row % 2 ? 24 : 12); x < a.x + a.w + 12; x += 24) {
                cv.Star(x, y, 6.5, 2.8, 5);
            }
        }
        Fill(cr, Hex(0xF2C14E));
        break;
    }
    case 5: // purple diagonal stripes
        bg(0x7B3FC4, 0x4A1E86);
        for (double d = -a.h; d < a.w; d += 20) {
            cairo_move_to(cr, a.x + d, a.y + a.h);
            cairo_line_to(cr, a.x + d + a.h, a.y);
            cairo_line_to(cr, a.x + d + a.h + 9, a.y);
            cairo_line_to(cr, a.x + d + 9, a.y + a.h);
            cairo_close_path(cr);
        }
        Fill(cr, Rgba{1, 1, 1, 0.16});
        Medallion(cv, cx, cy, 1, Suit::Spades, Hex(0xFFFFFF, 0.95), Hex(0x4A1E86));
        break;
    case 6: // teal waves
        bg(0x1AA6A6, 0x0C5E6E);
        for (double y = a.y - 10; y < a.y + a.h + 10; y += 14) {
            cairo_move_to(cr, a.x - 10, y);
            for (double x = a.x - 10; x < a.x + a.w + 10; x += 2) {
                cairo_line_to(cr, x, y + 4 * std::sin((x - a.x) / 10.0));
            }
        }
        Stroke(cr, Rgba{1, 1, 1, 0.3}, 2);
        break;
    case 7: // orange sunburst
        radial(0xFFB347, 0xE0561B);
        Rays(cr, cx, cy, 24, a.h, Rgba{1, 1, 1, 0.16});
        cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
        Fill(cr, Hex(0xFFF2D0, 0.9));
        break;
    case 8: { // black and gold deco fans
        bg(0x1E1E24, 0x0B0B0E);
        const Rgba gold = Hex(0xD9B25B);
        int row = 0;
        for (double y = a.y; y < a.y + a.h + 20; y += 16, ++row) {
            for (double x = a.x + (row % 2 ? 16 : 0); x < a.x + a.w + 32; x += 32) {
                for (int k = 0; k < 3; ++k) {
                    cairo_new_sub_path(cr);
                    // From pi to 2 pi is the upper half, since y points down. Radii of 16, 11 and
                    // 6 share one centre, and neighbours 32 apart just touch.
                    cairo_arc(cr, x, y + 16, 16 - k * 5, M_PI, 2 * M_PI);
                }
                Stroke(cr, gold, 1.2);
            }
        }
        break;
    }
    case 9: { // maroon checks
        bg(0x8C1C3A, 0x5E0F26);
        for (int y = 0; y * 16 < a.h; ++y) {
            for (int x = 0; x * 16 < a.w; ++x) {
                if ((x + y) % 2 == 0) {
                    cairo_rectangle(cr, a.x + x * 16, a.y + y * 16, 16, 16);
                }
            }
        }
        Fill(cr, Rgba{1, 1, 1, 0.1});
        cv.Polygon(cx, cy, 30, 4);
        Fill(cr, Hex(0xF6D9A6));
        cv.Polygon(cx, cy, 20, 4);
        Fill(cr, Hex(0x8C1C3A));
        break;
    }
    case 10: // sky dots
        bg(0x6CC3F2, 0x2C8DD6);
        Dots(cr, a, 16, 4, Rgba{1, 1, 1, 0.5}, true);
        Medallion(cv, cx, cy, 0, Suit::Hearts, Hex(0xFFFFFF), Hex(0x2C8DD6));
        break;
    case 11: { // amber honeycomb
        bg(0xF2A93B, 0xC4741A);
        const double r = 11;
        int row = 0;
        // Rows 1.5 r apart and columns 1.732 r apart are the spacing of corner-up hexagons of
        // radius r. Drawing them 1.5 pixels smaller leaves a gap between neighbours.
        for (double y = a.y; y < a.y + a.h + r; y += r * 1.5, ++row) {
            for (double x = a.x + (row % 2 ? r * 0.866 : 0); x < a.x + a.w + r; x += r * 1.732) {
                cv.Polygon(x, y, r - 1.5, 6);
            }
        }
        Stroke(cr, Rgba{1, 1, 1, 0.4}, 1.6);
        break;
    }
    case 12: // magenta chevrons
        bg(0xE0408A, 0xA3195E);
        for (double y = a.y - 20; y < a.y + a.h + 20; y += 18) {
            cairo_move_to(cr, a.x - 10, y);
            for (double x = a.x - 10; x < a.x + a.w + 20; x += 20) {
                cairo_line_to(cr, x + 10, y + 9);
                cairo_line_to(cr, x + 20, y);
            }
        }
        Stroke(cr, Rgba{1, 1, 1, 0.35}, 3.5);
        break;
    case 13: { // argyle
        bg(0x1F4E3D, 0x123326);
        for (int y = -1; y * 40 < a.h + 40; ++y) {
            for (int x = -1; x * 28 < a.w + 28; ++x) {
                // Comparing with 0 also works for the negative start values, where the remainder
                // can be -1.
                if ((x + y) % 2 == 0) {
                    cv.Polygon(a.x + x * 28 + 14, a.y + y * 40 + 20, 20, 4);
                }
            }
        }
        Fill(cr, Hex(0x2F7A5E));
        for (double d = -a.h; d < a.w + a.h; d += 28) {
            cairo_move_to(cr, a.x + d, a.y);
            cairo_line_to(cr, a.x + d + a.h * 0.7, a.y + a.h);
            cairo_move_to(cr, a.x + d, a.y);
            cairo_line_to(cr, a.x + d - a.h * 0.7, a.y + a.h);
        }
        const double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        Stroke(cr, Hex(0xF4E3B0, 0.7), 1.2);
        // The dash belongs to the context and outlasts the stroke, so it is cleared before any
        // other line is drawn.
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case 14: { // fish scales
        bg(0x2BB3A0, 0x117363);
        int row = 0;
        for (double y = a.y - 10; y < a.y + a.h + 20; y += 10, ++row) {
            for (double x = a.x + (row % 2 ? 10 : 0); x < a.x + a.w + 20; x += 20) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 10, 0, M_PI);
            }
        }
        Stroke(cr, Rgba{1, 1, 1, 0.35}, 1.5);
        Medallion(cv, cx, cy, 2, Suit::Clubs, Hex(0xFFFFFF), Hex(0x117363));
        break;
    }
    case 15: // blue rings
        bg(0x3D7BE0, 0x1E4AA8);
        for (int i = 1; i < 14; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, i * 10, 0, 2 * M_PI);
        }
        Stroke(cr, Rgba{1, 1, 1, 0.25}, 3);
        cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
        Fill(cr, white);
        break;
    case 16: // four suits tiled on dark red
        bg(0x9E1B2B, 0x6A0F1C);
        SuitTiles(cr, a, 24, 12, Rgba{1, 1, 1, 0.2});
        Medallion(cv, cx, cy, 2, Suit::Diamonds, Hex(0xF6D9A6), Hex(0x6A0F1C));
        break;
    case 17: { // indigo and gold rosette
        radial(0x3D3A9E, 0x1E1B5E);
        const Rgba gold = Hex(0xE6C067);
        for (int i = 0; i < 12; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // A petal goes from the centre to its tip 58 pixels out and back on the mirrored side.
            // Turning by 30 degrees gives twelve, and the restore before stroking leaves the path
            // rotated but not the context.
            cairo_rotate(cr, i * M_PI / 6);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 14, -18, 10, -46, 0, -58);
            cairo_curve_to(cr, -10, -46, -14, -18, 0, 0);
            cairo_restore(cr);
        }
        Stroke(cr, gold, 1.4);
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, 64 + i * 6, 0, 2 * M_PI);
        }
        Stroke(cr, Rgba{gold.r, gold.g, gold.b, 0.6}, 1);
        cv.Star(cx, cy, 12, 5, 8);
        Fill(cr, gold);
        break;
    }
    case 18: { // dusk over mountains
        bg(0xFF9A6B, 0x5A2E7A);
        // The sun comes first, then the ridge, then the nearer hill. Ridge and hill close along
        // the panel's bottom edge.
        cairo_arc(cr, cx + 20, a.y + a.h * 0.42, 22, 0, 2 * M_PI);
        Fill(cr, Hex(0xFFE3A3, 0.95));
        cairo_move_to(cr, a.x, a.y + a.h * 0.7);
        cairo_line_to(cr, a.x + a.w * 0.3, a.y + a.h * 0.5);
        cairo_line_to(cr, a.x + a.w * 0.55, a.y + a.h * 0.66);
        cairo_line_to(cr, a.x + a.w * 0.8, a.y + a.h * 0.52);
        cairo_line_to(cr, a.x + a.w, a.y + a.h * 0.64);
        cairo_line_to(cr, a.x + a.w, a.y + a.h);
        cairo_line_to(cr, a.x, a.y + a.h);
        cairo_close_path(cr);
        Fill(cr, Hex(0x3B1F5C));
        cairo_move_to(cr, a.x, a.y + a.h * 0.82);
        cairo_curve_to(cr, a.x + a.w * 0.4, a.y + a.h * 0.72, a.x + a.w * 0.6, a.y + a.h * 0.9, a.x + a.w,
                       a.y + a.h * 0.78);
        cairo_line_to(cr, a.x + a.w, a.y + a.h);
        cairo_line_to(cr, a.x, a.y + a.h);
        cairo_close_path(cr);
        Fill(cr, Hex(0x24123D));
        break;
    }
    case 19: { // night sky
        bg(0x0F1B3D, 0x23396E);
        unsigned seed = 19;
        for (int i = 0; i < 60; ++i) {
            // Unsigned overflow wraps, and the fixed seed puts the stars in the same places on
            // each run. The lowest 8 bits are dropped because they repeat quickly, and the rest
            // becomes a fraction from 0 to 0.999. With 32-bit unsigned, the first step from 19
            // gives 3786932816, then 14792706 after the shift, so x lies 0.706 of the way across.
            seed = seed * 1103515245u + 12345u;
            const double x = a.x + (seed >> 8) % 1000 / 1000.0 * a.w;
            seed = seed * 1103515245u + 12345u;
            const double y = a.y + (seed >> 8) % 1000 / 1000.0 * a.h;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 0.6 + (i % 4) * 0.45, 0, 2 * M_PI);
        }
        Fill(cr, Hex(0xFFFFFF, 0.85));
        cairo_arc(cr, cx, cy - 20, 30, 0, 2 * M_PI);
        Fill(cr, Hex(0xFFF3C4));
        // A disc close to the sky colour, moved right and up, covers part of the moon and leaves a
        // crescent. It must follow the moon.
        cairo_arc(cr, cx + 13, cy - 28, 26, 0, 2 * M_PI);
        Fill(cr, Hex(0x15254F));
        break;
    }
    case 20: { // leather crosshatch
        bg(0x8A5A3B, 0x5C3722);
        Lattice(cr, a, 6, Rgba{0, 0, 0, 0.14}, 1);
        cv.RoundedRect(a.x + 10, a.y + 10, a.w - 20, a.h - 20, 8);
        const double stitch[] = {5, 3};
        cairo_set_dash(cr, stitch, 2, 0);
        Stroke(cr, Hex(0xF0D9B5, 0.8), 1.5);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case 21: { // tartan
        bg(0xB22234, 0x8E1A2A);
        for (double x = a.x; x < a.x + a.w; x += 36) {
            cairo_rectangle(cr, x, a.y, 14, a.h);
        }
        Fill(cr, Hex(0x1D4D2E, 0.6));
        // The cross bands get their own fill so that the green deepens where they meet the upright
        // ones. The thin yellow lines share one fill and stay even.
        for (double y = a.y; y < a.y + a.h; y += 36) {
            cairo_rectangle(cr, a.x, y, a.w, 14);
        }
        Fill(cr, Hex(0x1D4D2E, 0.6));
        for (double x = a.x + 24; x < a.x + a.w; x += 36) {
            cairo_rectangle(cr, x, a.y, 2, a.h);
        }
        for (double y = a.y + 24; y < a.y + a.h; y += 36) {
            cairo_rectangle(cr, a.x, y, a.w, 2);
        }
        Fill(cr, Hex(0xF5D76E, 0.8));
        break;
    }
    case 22: { // triangles
        const std::uint32_t colors[] = {0x2EC4B6, 0xFF9F1C, 0xE71D36, 0x3A86FF, 0x8338EC, 0xFFBE0B};
        const double s = 28;
        int n = 0;
        for (double y = a.y; y < a.y + a.h; y += s) {
            for (double x = a.x - s; x < a.x + a.w + s; x += s / 2, ++n) {
                // Triangles point up or down in turn along a row, and the next row starts the
                // other way. To the left of the panel the sum can be -1, which still counts as
                // true.
                const bool up = (static_cast<int>((x - a.x) / (s / 2)) + static_cast<int>((y - a.y) / s)) % 2;
                cairo_move_to(cr, x, up ? y + s : y);
                cairo_line_to(cr, x + s / 2, up ? y : y + s);
                cairo_line_to(cr, x + s, up ? y + s : y);
                cairo_close_path(cr);
                // 7 leaves a remainder of 1 when divided by 6, so the colours go round the table
                // in order, with n running on from row to row.
                Fill(cr, Mix(Hex(colors[(n * 7) % 6]), Hex(0x1B2440), 0.25));
            }
        }
        break;
    }
    case 23: { // mint quatrefoils
        bg(0x7FD6B9, 0x3FA986);
        for (double y = a.y + 14; y < a.y + a.h + 14; y += 28) {
            for (double x = a.x + 14; x < a.x + a.w + 14; x += 28) {
                for (int k = 0; k < 4; ++k) {
                    cairo_new_sub_path(cr);
                    // Four circles of radius 5 set 5 pixels from the middle all pass through it
                    // and merge into one flower in the shared fill.
                    cairo_arc(cr, x + 5 * std::cos(k * M_PI / 2), y + 5 * std::sin(k * M_PI / 2), 5, 0,
                              2 * M_PI);
                }
            }
        }
        Fill(cr, Rgba{1, 1, 1, 0.45});
        break;
    }
    case 24: { // royal blue with a key border
        bg(0x2A52BE, 0x173584);
        const double m = 6, s = 10;
        cv.RoundedRect(a.x + m, a.y + m, a.w - 2 * m, a.h - 2 * m, 4);
        Stroke(cr, Hex(0xF2D17A), 1.6);
        // Keys are 10 wide and start 12 apart. Stopping s short of the frame keeps the last key
        // inside it.
        for (double x = a.x + m + 4; x < a.x + a.w - m - s; x += s + 2) {
            for (double y : {a.y + m + 4, a.y + a.h - m - 4 - s}) {
                cairo_move_to(cr, x, y + s);
                cairo_line_to(cr, x, y);
                cairo_line_to(cr, x + s, y);
                cairo_line_to(cr, x + s, y + s * 0.7);
                cairo_line_to(cr, x + s * 0.4, y + s * 0.7);
                cairo_line_to(cr, x + s * 0.4, y + s * 0.35);
            }
        }
        Stroke(cr, Hex(0xF2D17A), 1.3);
        cv.Star(cx, cy, 30, 12, 8);
        Fill(cr, Hex(0xF2D17A));
        break;
    }
    case 25: // crimson rays around a diamond
        radial(0xE53950, 0x8B0F24);
        Rays(cr, cx, cy, 32, a.h, Rgba{0, 0, 0, 0.12});
        SuitShape::Append(cr, Suit::Diamonds, cx, cy, 64);
        Fill(cr, Hex(0xFFFFFF, 0.92));
        SuitShape::Append(cr, Suit::Diamonds, cx, cy, 40);
        Fill(cr, Hex(0xC81E3A));
        break;
    case 26: { // the premium gem back
        radial(0x2D2A34, 0x0C0B10);
        Rays(cr, cx, cy, 20, a.h, Rgba{0.95, 0.78, 0.35, 0.08});
        const Rgba gold = Hex(0xE8C15A);
        cv.RoundedRect(a.x + 6, a.y + 6, a.w - 12, a.h - 12, 6);
        Stroke(cr, gold, 2);
        cv.RoundedRect(a.x + 11, a.y + 11, a.w - 22, a.h - 22, 4);
        Stroke(cr, Rgba{gold.r, gold.g, gold.b, 0.5}, 1);
        // A cut gem: table and facets.
        cairo_move_to(cr, cx - 40, cy - 10);
        cairo_line_to(cr, cx - 22, cy - 32);
        cairo_line_to(cr, cx + 22, cy - 32);
        cairo_line_to(cr, cx + 40, cy - 10);
        cairo_line_to(cr, cx, cy + 40);
        cairo_close_path(cr);
        cv.FillVertical(Hex(0x8FE3FF), Hex(0x2A7BD8), cy - 32, cy + 40);
        // The gradient fill has emptied the outline, so the facet edges are added as fresh lines.
        cairo_move_to(cr, cx - 40, cy - 10);
        cairo_line_to(cr, cx + 40, cy - 10);
        cairo_move_to(cr, cx - 22, cy - 32);
        cairo_line_to(cr, cx - 12, cy - 10);
        cairo_line_to(cr, cx, cy + 40);
        cairo_line_to(cr, cx + 12, cy - 10);
        cairo_line_to(cr, cx + 22, cy - 32);
        cairo_move_to(cr, cx - 12, cy - 10);
        cairo_line_to(cr, cx, cy - 32);
        cairo_line_to(cr, cx + 12, cy - 10);
        Stroke(cr, Hex(0xFFFFFF, 0.6), 1.2);
        break;
    }
    case 27: { // aqua bubbles
        bg(0x48D1E8, 0x1479B8);
        unsigned seed = 27;
        for (int i = 0; i < 26; ++i) {
            seed = seed * 1103515245u + 12345u;
            const double x = a.x + (seed >> 8) % 1000 / 1000.0 * a.w;
            seed = seed * 1103515245u + 12345u;
            const double y = a.y + (seed >> 8) % 1000 / 1000.0 * a.h;
            // Radii range from 4 to 17: i = 0 gives 4, 1 gives 13 and 2 gives 8.
            const double r = 4 + (i * 37 % 14);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            Stroke(cr, Rgba{1, 1, 1, 0.45}, 1.6);
            cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * M_PI);
            Fill(cr, Rgba{1, 1, 1, 0.5});
        }
        break;
    }
    case 28: { // slate crosses
        bg(0x51606F, 0x323C47);
        for (double y = a.y + 10; y < a.y + a.h; y += 20) {
            for (double x = a.x + 10; x < a.x + a.w; x += 20) {
                cairo_rectangle(cr, x - 5, y - 1.5, 10, 3);
                cairo_rectangle(cr, x - 1.5, y - 5, 3, 10);
            }
        }
        Fill(cr, Rgba{1, 1, 1, 0.25});
        Medallion(cv, cx, cy, 1, Suit::Spades, Hex(0xE9EEF3), Hex(0x323C47));
        break;
    }
    case 29: { // rose ogee
        bg(0xF28BA8, 0xC74B72);
        for (double x = a.x - 20; x < a.x + a.w + 20; x += 24) {
            cairo_move_to(cr, x, a.y);
            for (double y = a.y; y < a.y + a.h; y += 2) {
                cairo_line_to(cr, x + 12 * std::sin((y - a.y) / 16.0), y);
            }
            cairo_move_to(cr, x + 12, a.y);
            for (double y = a.y; y < a.y + a.h; y += 2) {
                // This line mirrors the first about x + 6, so the two cross where the sine is 0.5
                // and close the ogee shapes.
                cairo_line_to(cr, x + 12 - 12 * std::sin((y - a.y) / 16.0), y);
            }
        }
        Stroke(cr, Rgba{1, 1, 1, 0.35}, 1.6);
        Medallion(cv, cx, cy, 2, Suit::Hearts, Hex(0xFFFFFF), Hex(0xC74B72));
        break;
    }
    case 30: // forest zigzag
        bg(0x6BBF3A, 0x2F7A1F);
        for (double y = a.y; y < a.y + a.h + 12; y += 12) {
            cairo_move_to(cr, a.x - 6, y);
            for (double x = a.x - 6; x < a.x + a.w + 12; x += 12) {
                cairo_line_to(cr, x + 6, y - 6);
                cairo_line_to(cr, x + 12, y);
            }
        }
        Stroke(cr, Rgba{0, 0.2, 0, 0.3}, 2.5);
        Medallion(cv, cx, cy, 0, Suit::Clubs, Hex(0xFFFFFF), Hex(0x2F7A1F));
        break;
    case 31: { // woven basket
        bg(0xD9B77E, 0xB08848);
        const double s = 16;
        for (int y = 0; y * s < a.h + s; ++y) {
            for (int x = 0; x * s < a.w + s; ++x) {
                const double px = a.x + x * s, py = a.y + y * s;
                if ((x + y) % 2 == 0) {
                    for (int k = 0; k < 3; ++k) {
                        // Three strips at 1, 6 and 11 pixels in, 3.5 thick, fill a 16 pixel cell.
                        // Cells with an odd sum turn them upright.
                        cairo_rectangle(cr, px + 1, py + 1 + k * 5, s - 2, 3.5);
                    }
                } else {
                    for (int k = 0; k < 3; ++k) {
                        cairo_rectangle(cr, px + 1 + k * 5, py + 1, 3.5, s - 2);
                    }
                }
            }
        }
        Fill(cr, Rgba{1, 1, 1, 0.25});
        break;
    }
    default: { // violet spiral
        radial(0x9B5DE5, 0x4B1C8A);
        cairo_move_to(cr, cx, cy);
        // Seven turns, about 13.8 pixels apart, end near 97 pixels from the centre.
        for (double t = 0; t < 14 * M_PI; t += 0.05) {
            const double r = t * 2.2;
            cairo_line_to(cr, cx + r * std::cos(t), cy + r * std::sin(t));
        }
        Stroke(cr, Rgba{1, 1, 1, 0.3}, 2.5);
        break;
    }
    }
}

} // namespace

void CardBackArt::Draw(const Canvas& cv, int index) {
    cairo_t* cr = cv.Cr();
    const double w = cv.Width(), h = cv.Height();
    const double radius = CardLayout::kCorner;
    // A few backs are printed edge to edge; the rest keep the classic white margin.
    const bool fullBleed = index == 18 || index == 19 || index == 26 || index == 27 || index == 22;
    cv.RoundedRect(0.5, 0.5, w - 1, h - 1, radius);
    cv.FillVertical(Hex(0xFFFFFF), Hex(0xF1EFEA), 0, h);
    // With no margin the panel matches the card shape exactly, so it takes the full corner radius.
    // With one it sits 8 pixels further in and gets a tighter corner.
    const double m = fullBleed ? 0 : 8;
    const Area area{m + 0.5, m + 0.5, w - 2 * m - 1, h - 2 * m - 1};
    // The saved state lets the clip be dropped before the rim lines, which would otherwise be cut
    // at the panel edge.
    cairo_save(cr);
    cv.RoundedRect(area.x, area.y, area.w, area.h, fullBleed ? radius : radius - 6);
    cairo_clip(cr);
    Pattern(cv, index, area);
    // A soft sheen from the top left, as on a lacquered card.
    cairo_rectangle(cr, 0, 0, w, h);
    // Runs corner to corner: white fades out by the middle, then black grows to 0.12 at the lower
    // right. The clip keeps it off the margin.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.12);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this one is given up here to avoid a
    // leak.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    if (!fullBleed) {
        cv.RoundedRect(area.x + 4, area.y + 4, area.w - 8, area.h - 8, radius - 9);
        Stroke(cr, Rgba{1, 1, 1, 0.45}, 1.2);
        cv.RoundedRect(area.x, area.y, area.w, area.h, radius - 6);
        Stroke(cr, Rgba{0, 0, 0, 0.18}, 1);
    }
    cv.RoundedRect(1, 1, w - 2, h - 2, radius - 0.5);
    Stroke(cr, Hex(0x8C887E, 0.9), 1.4);
}

void CardBackArt::AddAll(AtlasBuilder& atlas) {
    for (int i = 1; i <= kCount; ++i) {
        // The canvas is moved into the atlas below, so a new one is made on each pass.
        Canvas c(CardLayout::kCardW, CardLayout::kCardH);
        Draw(c, i);
        char name[32];
        // Two digits give Card-Back-BG-01 to Card-Back-BG-32, which is 15 characters plus the
        // terminator in a buffer of 32.
        std::snprintf(name, sizeof name, "Card-Back-BG-%02d", i);
        atlas.Add(name, std::move(c));
    }
}

} // namespace artgen
