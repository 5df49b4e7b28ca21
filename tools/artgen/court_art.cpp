/*
 * Paints a court picture from vector paths on a grid about 100 units wide with y running down, so
 * one set of coordinates serves both picture shapes. Draw lays the panel and the light rays, picks
 * scale and crop, then calls the figure painters from back to front: robe, head, headgear, held
 * item. They share one Look, which carries the colours and robe pattern of the suit, and one cairo
 * context with its current path, so a shape has to be filled or stroked away before the next
 * begins. Ranks 13 and 12 have branches of their own; any other rank is drawn as a jack.
 */
#include "court_art.h"

#include <cmath>

namespace artgen {

namespace {

// The colours and pattern of one figure. LookFor sets robe, trim, hair and pattern per suit, while
// gold and skin keep their defaults for all suits.
struct Look {
    Rgba robe; // main robe colour
    Rgba trim; // second robe colour
    Rgba hair; // hair and beard
    Rgba gold = Hex(0xE8B33A);
    Rgba skin = Hex(0xF6D2B4);
    int pattern = 0; // robe pattern: 0 lattice, 1 ermine, 2 stripes, 3 dots
};

Look LookFor(Suit suit, const Rgba& ink) {
    Look l;
    switch (suit) {
    case Suit::Diamonds:
        // Assigning the braced list replaces the whole Look and puts the pattern back to its
        // default, so the pattern has to be set after it. The robe takes the ink passed in, so it
        // follows the face style.
        l = {ink, Hex(0xF4C04E), Hex(0xA0522D)};
        l.pattern = 0;
        break;
    case Suit::Hearts:
        l = {ink, Hex(0xFFF4F0), Hex(0xE2B04A)};
        l.pattern = 1;
        break;
    case Suit::Spades:
        l = {ink, Hex(0x4F7BC8), Hex(0x2B2B33)};
        l.pattern = 2;
        break;
    case Suit::Clubs:
        l = {ink, Hex(0x7FB24A), Hex(0x6B4226)};
        l.pattern = 3;
        break;
    }
    return l;
}

// Filling also clears the current path, so the next shape starts afresh.
void Fill(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

// Keeps the path after filling, so a Stroke that follows can outline the same shape. That Stroke
// then clears it.
void FillKeep(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill_preserve(cr);
}

void Stroke(cairo_t* cr, const Rgba& c, double w) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

void Outline(cairo_t* cr, const Look& l) {
    Stroke(cr, Shade(l.robe, -0.55), 1.1);
}

// Body and robe, shoulders at y 84, bottom at 136.
void Robe(cairo_t* cr, const Look& l, int rank) {
    if (rank == 13) {
        // A cape in the second colour behind the shoulders.
        cairo_move_to(cr, 0, 140);
        // The cape spans x 0 to 100 and peaks at y 80, while the robe painted over it spans 4 to
        // 96 and peaks at 84. What stays visible is a rim about 4 units wide.
        cairo_curve_to(cr, 0, 100, 14, 82, 50, 80);
        cairo_curve_to(cr, 86, 82, 100, 100, 100, 140);
        cairo_close_path(cr);
        FillKeep(cr, Shade(l.trim, -0.15));
        Stroke(cr, Shade(l.trim, -0.55), 1);
    }
    cairo_move_to(cr, 4, 140);
    cairo_curve_to(cr, 4, 102, 20, 86, 50, 84);
    cairo_curve_to(cr, 80, 86, 96, 102, 96, 140);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 84, 100, 140);
    const Rgba a = Shade(l.robe, 0.18), b = Shade(l.robe, -0.25);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient since cairo_set_source, so releasing
    // ours here is fine, and needed to avoid a leak.
    cairo_pattern_destroy(p);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Pattern over the robe.
    const Rgba t = Rgba{l.trim.r, l.trim.g, l.trim.b, 0.55};
    // The clip call leaves the robe's path in place. Without this line the first pattern stroke or
    // fill would paint that path as well.
    cairo_new_path(cr);
    if (l.pattern == 0) {
        // The slanted lines shift 60 units sideways on their way down, so the loop starts far left
        // of the robe to reach its lower left corner. The clip cuts off whatever runs past.
        for (int i = -6; i < 12; ++i) {
            cairo_move_to(cr, i * 12, 84);
            cairo_line_to(cr, i * 12 + 60, 144);
            cairo_move_to(cr, i * 12 + 60, 84);
            cairo_line_to(cr, i * 12, 144);
        }
        // The whole lattice is one stroke, so the translucent colour does not get darker where
        // lines cross.
        Stroke(cr, t, 1.4);
    } else if (l.pattern == 1) {
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 9; ++x) {
                // Odd rows move half a column (5.5 of 11) to stagger the spots. Row 0 starts at x
                // 6, row 1 at 11.5.
                const double cx = 6 + x * 11 + (y % 2) * 5.5, cy = 92 + y * 9;
                cairo_move_to(cr, cx, cy - 2.5);
                cairo_line_to(cr, cx + 1.6, cy + 2);
                cairo_line_to(cr, cx - 1.6, cy + 2);
                cairo_close_path(cr);
            }
        }
        Fill(cr, Rgba{t.r, t.g, t.b, 0.7});
    } else if (l.pattern == 2) {
        for (int i = 0; i < 10; ++i) {
            cairo_rectangle(cr, 2 + i * 10, 84, 4, 60);
        }
        Fill(cr, Rgba{t.r, t.g, t.b, 0.45});
    } else {
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Starts a separate piece of path. Otherwise cairo_arc would draw a line from the
                // end of the previous dot to the start of this one.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 5 + x * 10 + (y % 2) * 5, 92 + y * 9, 1.8, 0, 2 * M_PI);
            }
        }
        Fill(cr, Rgba{t.r, t.g, t.b, 0.7});
    }
    cairo_restore(cr);
    Outline(cr, l);

    // Collar: ermine for the king, a lace ruff for the queen, a plain band for the jack.
    if (rank == 13) {
        cairo_move_to(cr, 22, 92);
        cairo_curve_to(cr, 32, 84, 68, 84, 78, 92);
        cairo_line_to(cr, 70, 104);
        cairo_curve_to(cr, 60, 98, 40, 98, 30, 104);
        cairo_close_path(cr);
        FillKeep(cr, Hex(0xFBF7F0));
        Stroke(cr, Hex(0x9E9686), 0.9);
        // Five spots spread evenly about the middle, at x 31, 40.5, 50, 59.5 and 69, alternating
        // between y 93 and 96 to follow the band.
        for (int i = 0; i < 5; ++i) {
            const double x = 31 + i * 9.5, y = 93 + (i % 2) * 3;
            cairo_move_to(cr, x, y - 2);
            cairo_line_to(cr, x + 1.3, y + 1.5);
            cairo_line_to(cr, x - 1.3, y + 1.5);
            cairo_close_path(cr);
        }
        Fill(cr, Hex(0x222222));
    } else if (rank == 12) {
        // The circles are 7.2 wide but only 5 apart, so they overlap. Filled together they form
        // one white band, and the stroke along all the circles then draws the folds of the lace.
        for (int i = 0; i < 9; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 30 + i * 5, 88 + std::sin(i * 0.9) * 0.8, 3.6, 0, 2 * M_PI);
        }
        FillKeep(cr, Hex(0xFFFDF8));
        Stroke(cr, Hex(0xB8B0A0), 0.7);
    } else {
        cairo_move_to(cr, 30, 88);
        cairo_curve_to(cr, 40, 94, 60, 94, 70, 88);
        Stroke(cr, l.gold, 3.2);
    }
    // Gold front seam with the suit sign below it.
    cairo_move_to(cr, 50, 100);
    cairo_line_to(cr, 50, 140);
    Stroke(cr, l.gold, 2.4);
}

void Head(cairo_t* cr, const Look& l, int rank) {
    // Neck.
    cairo_rectangle(cr, 44.5, 72, 11, 14);
    // The neck goes first, so that the face covers its upper end.
    Fill(cr, Shade(l.skin, -0.12));
    // Long hair behind the queen's head.
    if (rank == 12) {
        // Painted before the face, which hides the middle part, and after the robe, so the ends
        // fall over the shoulders down to y 98.
        cairo_move_to(cr, 33, 58);
        cairo_curve_to(cr, 28, 76, 30, 90, 24, 98);
        cairo_curve_to(cr, 40, 96, 44, 86, 46, 78);
        cairo_line_to(cr, 54, 78);
        cairo_curve_to(cr, 56, 86, 60, 96, 76, 98);
        cairo_curve_to(cr, 70, 90, 72, 76, 67, 58);
        cairo_close_path(cr);
        FillKeep(cr, l.hair);
        Stroke(cr, Shade(l.hair, -0.4), 0.9);
    }
    // Face.
    cairo_save(cr);
    cairo_translate(cr, 50, 61);
    cairo_scale(cr, 14.5, 16.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore but the scale does not. The outline drawn further down is
    // therefore evenly 0.9 wide, not stretched with the ellipse. The ears and eyes are built the
    // same way.
    cairo_restore(cr);
    // The inner circle sits up and to the left of the face centre, which puts the light side of
    // the face there.
    cairo_pattern_t* p = cairo_pattern_create_radial(46, 56, 2, 50, 61, 18);
    const Rgba s0 = Shade(l.skin, 0.15), s1 = Shade(l.skin, -0.08);
    cairo_pattern_add_color_stop_rgba(p, 0, s0.r, s0.g, s0.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, s1.r, s1.g, s1.b, 1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, Shade(l.skin, -0.45), 0.9);
    // Ears.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // The centres at x 35.5 and 64.5 lie exactly on the sides of the face ellipse (50 plus or
        // minus 14.5), so moving or resizing the face means moving the ears too.
        cairo_translate(cr, 50 + side * 14.5, 62);
        cairo_scale(cr, 2.6, 4);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillKeep(cr, Shade(l.skin, -0.05));
        Stroke(cr, Shade(l.skin, -0.45), 0.7);
    }
    // Hair on top of the head.
    if (rank == 13) {
        // The hair starts and ends on the sides of the face. The way back runs lower than the way
        // out, at y 52 in the middle against 46, which leaves a band of hair above a bare
        // forehead.
        cairo_move_to(cr, 35.5, 60);
        cairo_curve_to(cr, 35, 50, 40, 46, 50, 46);
        cairo_curve_to(cr, 60, 46, 65, 50, 64.5, 60);
        cairo_curve_to(cr, 62, 54, 58, 52, 50, 52);
        cairo_curve_to(cr, 42, 52, 38, 54, 35.5, 60);
        cairo_close_path(cr);
        Fill(cr, l.hair);
    } else if (rank == 12) {
        cairo_move_to(cr, 35, 62);
        cairo_curve_to(cr, 34, 48, 42, 44, 50, 44);
        cairo_curve_to(cr, 58, 44, 66, 48, 65, 62);
        cairo_curve_to(cr, 60, 52, 54, 50, 50, 50);
        cairo_curve_to(cr, 46, 50, 40, 52, 35, 62);
        cairo_close_path(cr);
        Fill(cr, l.hair);
    } else {
        cairo_move_to(cr, 35.5, 62);
        cairo_curve_to(cr, 34, 48, 42, 44, 50, 44);
        cairo_curve_to(cr, 58, 44, 66, 48, 64.5, 62);
        // The way back is a zigzag instead of a curve, which gives the jack a ragged fringe.
        cairo_line_to(cr, 62, 55);
        cairo_line_to(cr, 57, 57);
        cairo_line_to(cr, 53, 53);
        cairo_line_to(cr, 47, 56);
        cairo_line_to(cr, 42, 53);
        cairo_line_to(cr, 38, 56);
        cairo_close_path(cr);
        Fill(cr, l.hair);
    }
    // Eyes, brows, nose and mouth.
    const Rgba eye = Hex(0x2A2530);
    // One pass per side, with side as the sign that mirrors the offsets about x 50: the eyes land
    // at 44.4 and 55.6.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 50 + side * 5.6, 61);
        cairo_scale(cr, 1.6, 2.0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        Fill(cr, eye);
        // The glint moves by +0.5 in both eyes instead of being mirrored, so the light seems to
        // come from one direction.
        cairo_arc(cr, 50 + side * 5.6 + 0.5, 60.3, 0.55, 0, 2 * M_PI);
        Fill(cr, Hex(0xFFFFFF, 0.9));
        cairo_move_to(cr, 50 + side * 3, 56.8);
        cairo_curve_to(cr, 50 + side * 5, 55.6, 50 + side * 7, 55.8, 50 + side * 8.5, 57);
        Stroke(cr, rank == 12 ? Shade(l.hair, -0.3) : Shade(l.hair, -0.2), rank == 12 ? 0.8 : 1.3);
        // Rosy cheeks.
        cairo_arc(cr, 50 + side * 8.5, 67, 2.8, 0, 2 * M_PI);
        Fill(cr, Hex(0xF08080, 0.35));
    }
    cairo_move_to(cr, 50, 62);
    cairo_curve_to(cr, 49, 65, 48.5, 66.5, 50.5, 67);
    Stroke(cr, Shade(l.skin, -0.35), 0.9);
    if (rank == 13) {
        // Beard and moustache.
        cairo_move_to(cr, 36, 64);
        cairo_curve_to(cr, 37, 78, 44, 86, 50, 88);
        cairo_curve_to(cr, 56, 86, 63, 78, 64, 64);
        cairo_curve_to(cr, 60, 70, 56, 72, 50, 72);
        cairo_curve_to(cr, 44, 72, 40, 70, 36, 64);
        cairo_close_path(cr);
        FillKeep(cr, l.hair);
        Stroke(cr, Shade(l.hair, -0.35), 0.8);
        // The moustache lies on top of the beard in a darker shade of the hair. The king gets no
        // mouth line; that is drawn in the other branch.
        cairo_move_to(cr, 43, 70.5);
        cairo_curve_to(cr, 46, 67.5, 49, 68, 50, 69.5);
        cairo_curve_to(cr, 51, 68, 54, 67.5, 57, 70.5);
        cairo_curve_to(cr, 54, 70, 51, 71, 50, 71);
        cairo_curve_to(cr, 49, 71, 46, 70, 43, 70.5);
        cairo_close_path(cr);
        Fill(cr, Shade(l.hair, -0.2));
    } else {
        if (rank == 12) {
            // Pearl earrings and a necklace with a gold drop.
            for (int side = -1; side <= 1; side += 2) {
                cairo_arc(cr, 50 + side * 14.8, 67.5, 1.7, 0, 2 * M_PI);
                Fill(cr, Hex(0xFFFFFF));
            }
            for (int i = 0; i < 9; ++i) {
                // The angles run from 27 to 153 degrees, which is the lower part of the ellipse as
                // y grows downwards. Bead 4 is at 90 degrees, the lowest point (50, 84), right
                // above the gold drop at y 85.5.
                const double a = M_PI * (0.15 + 0.7 * i / 8.0);
                cairo_arc(cr, 50 + 8.5 * std::cos(a), 78 + 6 * std::sin(a), 1.25, 0, 2 * M_PI);
                Fill(cr, Hex(0xFFFDF6));
            }
            cairo_arc(cr, 50, 85.5, 2.2, 0, 2 * M_PI);
            Fill(cr, l.gold);
        }
        cairo_move_to(cr, 46, 70.5);
        cairo_curve_to(cr, 48, 72.4, 52, 72.4, 54, 70.5);
        Stroke(cr, rank == 12 ? Hex(0xC0394B) : Hex(0x9A5A4A), rank == 12 ? 1.6 : 1.1);
    }
}

void Headgear(cairo_t* cr, const Look& l, int rank, Suit suit, const Rgba& ink) {
    const Rgba gold = l.gold, goldDark = Shade(l.gold, -0.45);
    if (rank == 13) {
        cairo_move_to(cr, 34, 50);
        cairo_line_to(cr, 32, 28);
        cairo_line_to(cr, 40, 38);
        cairo_line_to(cr, 45, 24);
        cairo_line_to(cr, 50, 36);
        cairo_line_to(cr, 55, 24);
        cairo_line_to(cr, 60, 38);
        cairo_line_to(cr, 68, 28);
        cairo_line_to(cr, 66, 50);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 24, 0, 50);
        const Rgba a = Shade(gold, 0.35), b = Shade(gold, -0.2);
        cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, 1);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        Stroke(cr, goldDark, 1);
        // The band goes over the foot of the crown, so it has to follow the crown's own fill and
        // outline.
        cairo_rectangle(cr, 33.5, 44, 33, 6);
        FillKeep(cr, Shade(gold, -0.1));
        Stroke(cr, goldDark, 0.8);
        // The x values repeat the crown's four points, so they must change together with the path
        // above. Comparing doubles for equality works here because both sides are the same
        // literals.
        for (double x : {32.0, 45.0, 55.0, 68.0}) {
            cairo_arc(cr, x, x == 32.0 || x == 68.0 ? 28 : 24, 1.9, 0, 2 * M_PI);
            Fill(cr, Hex(0xFFF1C4));
        }
        SuitShape::Append(cr, suit, 50, 41, 7);
        Fill(cr, ink.a > 0 ? Shade(ink, 0.1) : ink);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, 39 + i * 11, 47, 1.4, 0, 2 * M_PI);
            Fill(cr, i == 1 ? Hex(0x3FA7E0) : Hex(0xD93A4A));
        }
    } else if (rank == 12) {
        cairo_move_to(cr, 37, 47);
        cairo_line_to(cr, 39, 36);
        cairo_line_to(cr, 44, 42);
        cairo_line_to(cr, 50, 31);
        cairo_line_to(cr, 56, 42);
        cairo_line_to(cr, 61, 36);
        cairo_line_to(cr, 63, 47);
        cairo_curve_to(cr, 56, 45, 44, 45, 37, 47);
        cairo_close_path(cr);
        FillKeep(cr, Shade(gold, 0.1));
        Stroke(cr, goldDark, 0.9);
        // The pearls sit half a unit above the three tips of the path: y 30.5 over the middle tip
        // at 31, and 35.5 over the outer ones at 36.
        for (double x : {39.0, 50.0, 61.0}) {
            cairo_arc(cr, x, x == 50.0 ? 30.5 : 35.5, 2.2, 0, 2 * M_PI);
            Fill(cr, Hex(0xFFFFFF));
        }
        SuitShape::Append(cr, suit, 50, 41, 5.5);
        Fill(cr, ink);
    } else {
        // A soft cap with a brim and a feather.
        cairo_move_to(cr, 32, 50);
        cairo_curve_to(cr, 30, 34, 42, 28, 54, 30);
        cairo_curve_to(cr, 66, 32, 72, 40, 68, 50);
        cairo_curve_to(cr, 58, 46, 42, 46, 32, 50);
        cairo_close_path(cr);
        // Blending robe and trim ties the cap to the suit while setting it apart from the robe.
        const Rgba hat = Mix(l.robe, l.trim, 0.45);
        FillKeep(cr, hat);
        Stroke(cr, Shade(hat, -0.5), 0.9);
        cairo_move_to(cr, 31, 50);
        cairo_curve_to(cr, 42, 45, 58, 45, 69, 50);
        cairo_curve_to(cr, 58, 48.5, 42, 48.5, 31, 50);
        Stroke(cr, gold, 2.6);
        // The feather rises to y 16, the highest point of the figure. The bust starts at y 21, so
        // the tip is cut off there.
        cairo_move_to(cr, 60, 36);
        cairo_curve_to(cr, 70, 26, 78, 20, 86, 16);
        cairo_curve_to(cr, 82, 26, 74, 34, 62, 40);
        cairo_close_path(cr);
        FillKeep(cr, l.trim);
        Stroke(cr, Shade(l.trim, -0.45), 0.8);
        cairo_move_to(cr, 62, 38);
        cairo_curve_to(cr, 70, 30, 78, 22, 85, 17);
        Stroke(cr, Shade(l.trim, -0.45), 0.6);
        cairo_arc(cr, 60, 40, 2.4, 0, 2 * M_PI);
        Fill(cr, gold);
    }
}

// The object held beside the figure: a sceptre for the king, a flower for the queen, a spear for the jack.
void Sleeve(cairo_t* cr, const Look& l, double x0, double y0, double x1, double y1) {
    // The second control point lies 6 units straight above the end, so the arm always arrives at
    // the hand pointing down. For the king, from (74, 94) to (84, 104), the control points are
    // (76, 101) and (84, 98).
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.7, x1, y1 - 6, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The arm is stroked twice along the same curve. The dark pass is 2 units wider, so 1 unit of
    // it shows on both sides as an outline. The round line cap stays set for what Item draws next.
    Stroke(cr, Shade(l.robe, -0.55), 11.5);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.7, x1, y1 - 6, x1, y1);
    Stroke(cr, Shade(l.robe, 0.08), 9.5);
    // The cuff. Item paints the smaller hand over it, 2 units below the end of the sleeve for all
    // three ranks, so a gold ring stays visible. Move the sleeve and the hand together.
    cairo_arc(cr, x1, y1 + 1, 5.6, 0, 2 * M_PI);
    Fill(cr, l.gold);
}

void Item(cairo_t* cr, const Look& l, int rank, Suit suit, const Rgba& ink) {
    const Rgba gold = l.gold, goldDark = Shade(l.gold, -0.45);
    // The sleeve comes first, so that the held object and the hand lie on top. The king holds his
    // on the right side of the picture, the others on the left.
    if (rank == 13) {
        Sleeve(cr, l, 74, 94, 84, 104);
    } else if (rank == 12) {
        Sleeve(cr, l, 28, 96, 18, 110);
    } else {
        Sleeve(cr, l, 26, 94, 16, 106);
    }
    if (rank == 13) {
        cairo_move_to(cr, 84, 136);
        // The same line is drawn dark and then narrower in gold, which leaves an edge of 0.8 on
        // both sides of the rod.
        cairo_line_to(cr, 84, 70);
        Stroke(cr, goldDark, 4.2);
        cairo_move_to(cr, 84, 136);
        cairo_line_to(cr, 84, 70);
        Stroke(cr, gold, 2.6);
        cairo_arc(cr, 84, 70, 4.2, 0, 2 * M_PI);
        FillKeep(cr, gold);
        Stroke(cr, goldDark, 0.8);
        SuitShape::Append(cr, suit, 84, 59, 13);
        FillKeep(cr, ink);
        Stroke(cr, Hex(0xFFFFFF, 0.9), 1.1);
        // Hand.
        cairo_arc(cr, 84, 106, 4.5, 0, 2 * M_PI);
        // The hand follows the rod, so the fingers seem to close around it. The flower and the
        // spear keep the same order.
        FillKeep(cr, l.skin);
        Stroke(cr, Shade(l.skin, -0.45), 0.8);
    } else if (rank == 12) {
        cairo_move_to(cr, 18, 130);
        cairo_curve_to(cr, 16, 112, 20, 96, 16, 80);
        Stroke(cr, Hex(0x3E7D3A), 1.8);
        cairo_move_to(cr, 17, 104);
        cairo_curve_to(cr, 10, 100, 8, 94, 9, 90);
        cairo_curve_to(cr, 14, 92, 17, 98, 17, 104);
        Fill(cr, Hex(0x5DA04E));
        // Six petals stand 60 degrees apart on a circle of radius 4.2. With their own radius of
        // 3.6 they leave a small hole in the middle, which the gold heart covers.
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            cairo_new_sub_path(cr);
            cairo_arc(cr, 16 + 4.2 * std::cos(a), 78 + 4.2 * std::sin(a), 3.6, 0, 2 * M_PI);
        }
        FillKeep(cr, Shade(ink, 0.25));
        Stroke(cr, Shade(ink, -0.3), 0.6);
        cairo_arc(cr, 16, 78, 2.6, 0, 2 * M_PI);
        Fill(cr, gold);
        cairo_arc(cr, 18, 112, 4.2, 0, 2 * M_PI);
        FillKeep(cr, l.skin);
        Stroke(cr, Shade(l.skin, -0.45), 0.8);
    } else {
        cairo_move_to(cr, 16, 136);
        cairo_line_to(cr, 16, 62);
        Stroke(cr, Hex(0x7A5230), 2.6);
        // The spearhead reaches down to y 64, past the upper end of the shaft at 62, so no gap
        // shows between them.
        cairo_move_to(cr, 16, 46);
        cairo_line_to(cr, 20.5, 60);
        cairo_line_to(cr, 16, 64);
        cairo_line_to(cr, 11.5, 60);
        cairo_close_path(cr);
        FillKeep(cr, Hex(0xD9DEE6));
        Stroke(cr, Hex(0x5A6270), 0.8);
        cairo_move_to(cr, 17, 64);
        cairo_line_to(cr, 31, 68);
        cairo_line_to(cr, 17, 74);
        cairo_close_path(cr);
        FillKeep(cr, l.trim);
        Stroke(cr, Shade(l.trim, -0.5), 0.7);
        cairo_arc(cr, 16, 108, 4.4, 0, 2 * M_PI);
        FillKeep(cr, l.skin);
        Stroke(cr, Shade(l.skin, -0.45), 0.8);
    }
}

} // namespace

void CourtArt::Draw(const Canvas& canvas, int rank, Suit suit, const Rgba& ink, bool bust) {
    cairo_t* cr = canvas.Cr();
    const double w = canvas.Width(), h = canvas.Height();
    const Look l = LookFor(suit, ink);
    const double radius = std::min(w, h) * 0.08;

    cairo_save(cr);
    canvas.RoundedRect(1, 1, w - 2, h - 2, radius);
    canvas.FillVertical(Mix(Hex(0xFFFFFF), l.trim, 0.16), Mix(Hex(0xFFFFFF), l.robe, 0.14), 0, h);
    // The panel shape is laid again as a clip, which keeps the rays and the figure within the
    // rounded corners.
    canvas.RoundedRect(1, 1, w - 2, h - 2, radius);
    cairo_clip(cr);

    // Light rays behind the figure.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * (bust ? 0.4 : 0.38));
    // The rotations add up: 16 steps of 22.5 degrees make a full turn. A ray is about 14 degrees
    // wide, which leaves gaps of about 9. Its length, the longer canvas side, reaches past the
    // farthest corner.
    for (int i = 0; i < 16; ++i) {
        cairo_rotate(cr, M_PI / 8);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::max(w, h), -std::max(w, h) * 0.12);
        cairo_line_to(cr, std::max(w, h), std::max(w, h) * 0.12);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_save(cr);
    // The full picture shows the figure from crown to hem; the bust fills the wide picture's width instead.
    const double top = bust ? 21 : 17;
    // The full picture fits y 17 to 140 into the height: at 132 by 180 the scale is 180 / 123,
    // about 1.46, and x 5 to 95 shows. The bust fits 104 units into the width: at 164 by 148 the
    // scale is about 1.58, and the picture ends near y 115.
    const double s = bust ? w / 104 : h / (140 - top);
    // Puts x 50 of the figure in the middle of the canvas and the chosen top row at its upper
    // edge. The shift is in canvas pixels, so it has to come before the scaling.
    cairo_translate(cr, w / 2 - 50 * s, -top * s);
    cairo_scale(cr, s, s);
    Robe(cr, l, rank);
    // The sign covers part of the gold seam that Robe has just drawn. In the bust most of it falls
    // below the picture.
    SuitShape::Append(cr, suit, 50, 118, 12);
    FillKeep(cr, Hex(0xFFFFFF));
    Stroke(cr, l.gold, 0.8);
    Head(cr, l, rank);
    Headgear(cr, l, rank, suit, ink);
    Item(cr, l, rank, suit, ink);
    // The two restores drop the figure's scale and then the clip. The frame needs both gone: it is
    // measured in canvas pixels, and its outer edge at 0.4 would be cut by the clip at 1.
    cairo_restore(cr);
    cairo_restore(cr);

    // Frame: a suit-coloured line with a fine gold line inside.
    canvas.RoundedRect(1.5, 1.5, w - 3, h - 3, radius);
    canvas.SetColor(Rgba{ink.r, ink.g, ink.b, 0.85});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    canvas.RoundedRect(5, 5, w - 10, h - 10, radius * 0.7);
    canvas.SetColor(Rgba{l.gold.r, l.gold.g, l.gold.b, 0.8});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

} // namespace artgen
