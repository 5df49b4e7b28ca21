/*
 * Paints the interface sprites with cairo and adds each finished canvas to an atlas under its
 * sprite name. UiArt::AddAll runs the groups one after another, AddStart adds the logo and the
 * start backdrop, and DrawAppIcon paints onto the caller's canvas. Most sprites pass a draw
 * function to Make or WithShadow, which prepare a canvas and run it at once. The drawing steps
 * share the state of the cairo context: path, source, line width, operator, transform and clip. A
 * cairo fill or stroke uses up the path, so a shape that is filled and outlined is built twice
 * unless a preserving call is used.
 */
#include "ui_art.h"

#include "suit_shape.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace artgen {

namespace {

using Draw = std::function<void(const Canvas&, cairo_t*)>;

const Rgba kGold = Hex(0xF2B933);
const Rgba kWhite = Hex(0xFFFFFF);

// Runs draw before returning, so a lambda may capture the caller's locals by reference. Round
// joins and caps are set first, and the drawings rely on them for soft line ends; draw may still
// override them.
Canvas Make(int w, int h, const Draw& draw) {
    Canvas c(w, h);
    cairo_set_line_join(c.Cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c.Cr(), CAIRO_LINE_CAP_ROUND);
    draw(c, c.Cr());
    return c;
}

// Uses up the current path and leaves the colour and width set on the context. The width replaces
// an earlier cairo_set_line_width and is measured in the transform in force at the call, so an
// outline built under a scale is stroked after the restore.
void Stroke(cairo_t* cr, const Rgba& c, double width) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Fill(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

// A soft shadow under whatever draw paints: drawn once blurred and dark, then again on top.
Canvas WithShadow(int w, int h, double dy, int blur, double alpha, const Draw& draw) {
    // draw runs twice, here and on the final canvas, so it has to paint the same thing both times.
    // It must not leave a clip behind, or the paint below would miss part of the picture.
    Canvas shadow = Make(w, h, draw);
    cairo_t* s = shadow.Cr();
    // IN keeps the existing coverage and replaces the colour: a half-covered pixel with alpha 0.35
    // becomes black at 0.175. This happens before the blur, so the picture's own colours do not
    // bleed into the shadow.
    cairo_set_operator(s, CAIRO_OPERATOR_IN);
    cairo_set_source_rgba(s, 0, 0, 0, alpha);
    cairo_paint(s);
    shadow.Blur(blur);
    // This canvas does not come from Make, so the caps and joins are set again below to match the
    // shadow pass. The shadow goes down first, shifted by dy, and the picture covers it.
    Canvas c(w, h);
    c.Paint(shadow, 0, dy);
    cairo_set_line_join(c.Cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c.Cr(), CAIRO_LINE_CAP_ROUND);
    draw(c, c.Cr());
    return c;
}

// A glossy rounded button: lip at the bottom, gradient body, highlight along the top.
Canvas Button(const Rgba& base, int w, int h, double radius) {
    // The layers go from back to front. For h = 104 the lip spans y 8 to 100 and the body 4 to 94,
    // which leaves 6 pixels of lip showing below. The margin m gives the blurred shadow some room
    // at the edges.
    return WithShadow(w, h, 2, 3, 0.35, [=](const Canvas& c, cairo_t* cr) {
        const double m = 4;
        c.RoundedRect(m, m + 4, w - 2 * m, h - 2 * m - 4, radius);
        Fill(cr, Shade(base, -0.35));
        c.RoundedRect(m, m, w - 2 * m, h - 2 * m - 6, radius);
        c.FillVertical(Shade(base, 0.22), Shade(base, -0.06), m, h - m - 6);
        c.RoundedRect(m + 3, m + 2, w - 2 * m - 6, (h - 2 * m) * 0.45, radius - 3);
        c.FillVertical(Rgba{1, 1, 1, 0.35}, Rgba{1, 1, 1, 0.02}, m + 2, m + 2 + (h - 2 * m) * 0.45);
        // Inset by half the line width, 0.75, so that the 1.5 pixel rim falls inside the body's
        // edge.
        c.RoundedRect(m + 0.75, m + 0.75, w - 2 * m - 1.5, h - 2 * m - 7.5, radius);
        Stroke(cr, Rgba{1, 1, 1, 0.25}, 1.5);
    });
}

Canvas RoundButton(const Rgba& base, int size) {
    return WithShadow(size, size, 2, 3, 0.35, [=](const Canvas& c, cairo_t* cr) {
        // For size 104 the disc has radius 47 and centre (52, 51), so it spans y 4 to 98; the copy
        // 3 pixels lower shows as a lip down to 101.
        const double r = size / 2.0 - 5, cx = size / 2.0, cy = size / 2.0 - 1;
        cairo_arc(cr, cx, cy + 3, r, 0, 2 * M_PI);
        Fill(cr, Shade(base, -0.35));
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        c.FillVertical(Shade(base, 0.25), Shade(base, -0.08), cy - r, cy + r);
        cairo_save(cr);
        // Squashes the circle into an ellipse for the gloss. The centre's y is divided by 0.6
        // because the scale multiplies it again, which puts it at cy - r * 0.35. The restore comes
        // before the fill so that the gradient's ends are read in unscaled pixels.
        cairo_scale(cr, 1, 0.6);
        cairo_arc(cr, cx, (cy - r * 0.35) / 0.6, r * 0.72, 0, 2 * M_PI);
        cairo_restore(cr);
        c.FillVertical(Rgba{1, 1, 1, 0.35}, Rgba{1, 1, 1, 0}, cy - r, cy);
    });
}

// Adds an open path and leaves the stroke to the caller. At angle 0 the tip points right, and
// since y grows downwards a positive angle turns clockwise, so M_PI / 2 points down. With size 40
// the tip lies 8.8 right of (cx, cy) and the two ends 10 left of it, 36 apart.
void Chevron(cairo_t* cr, double cx, double cy, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -size * 0.25, -size * 0.45);
    cairo_line_to(cr, size * 0.22, 0);
    cairo_line_to(cr, -size * 0.25, size * 0.45);
    cairo_restore(cr);
}

// The outline is given in fractions of a w x h box at the origin, and the band, balls and gems in
// Crown use the same fractions to line up with it. At 112 x 96 the middle peak is at y 13.4, the
// outer peaks at 28.8 and the base at 78.7.
void CrownPath(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.12, h * 0.82);
    cairo_line_to(cr, w * 0.06, h * 0.3);
    cairo_line_to(cr, w * 0.3, h * 0.52);
    cairo_line_to(cr, w * 0.5, h * 0.14);
    cairo_line_to(cr, w * 0.7, h * 0.52);
    cairo_line_to(cr, w * 0.94, h * 0.3);
    cairo_line_to(cr, w * 0.88, h * 0.82);
    cairo_close_path(cr);
}

// The order of the layers matters: the band covers the lower edge of the body, the gems sit on the
// band, and the gloss goes over the rest. An empty label leaves the front plain.
Canvas Crown(const Rgba& light, const Rgba& dark, const Rgba& gem, const std::string& label) {
    const int w = 112, h = 96;
    return WithShadow(w, h, 2, 3, 0.35, [=](const Canvas& c, cairo_t* cr) {
        CrownPath(cr, w, h);
        c.FillVertical(Shade(light, 0.3), dark, h * 0.14, h * 0.82);
        CrownPath(cr, w, h);
        Stroke(cr, Shade(dark, -0.35), 2.5);
        c.RoundedRect(w * 0.1, h * 0.72, w * 0.8, h * 0.16, 4);
        c.FillVertical(Shade(light, 0.1), Shade(dark, -0.1), h * 0.72, h * 0.88);
        c.RoundedRect(w * 0.1, h * 0.72, w * 0.8, h * 0.16, 4);
        Stroke(cr, Shade(dark, -0.35), 2);
        for (double x : {0.06, 0.5, 0.94}) {
            cairo_arc(cr, w * x, x == 0.5 ? h * 0.12 : h * 0.28, 5.5, 0, 2 * M_PI);
            c.FillRadial(Shade(light, 0.6), light, w * x - 1.5, h * 0.2, 6);
        }
        for (double x : {0.3, 0.5, 0.7}) {
            cairo_arc(cr, w * x, h * 0.8, 4, 0, 2 * M_PI);
            Fill(cr, x == 0.5 ? gem : Shade(gem, 0.3));
        }
        if (!label.empty()) {
            c.TextPath(label, "DejaVu Sans", true, w * 0.5, h * 0.52, 30, 28);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill_preserve(cr);
            Stroke(cr, Shade(dark, -0.4), 1.2);
        }
        // Gloss on the left half.
        cairo_save(cr);
        // The crown acts as a clip, so a plain rectangle over the left half tints nothing outside
        // the outline. The restore has to drop the clip again: after its first call of draw
        // WithShadow paints over the whole canvas, and a leftover clip would limit that paint to
        // the crown.
        CrownPath(cr, w, h);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, w * 0.5, h);
        Fill(cr, Rgba{1, 1, 1, 0.12});
        cairo_restore(cr);
    });
}

// grey swaps the metal and ribbon colours before anything is drawn and ignores the ones passed in.
// The grey version therefore has the same shape and label as the coloured one, and the two can
// replace each other in place.
Canvas Medal(const Rgba& metal, const Rgba& ribbon, const std::string& label, bool grey) {
    const int w = 112, h = 144;
    const Rgba m = grey ? Hex(0xB8BEC6) : metal;
    const Rgba rb = grey ? Hex(0x9AA1AA) : ribbon;
    return WithShadow(w, h, 2, 3, 0.3, [=](const Canvas& c, cairo_t* cr) {
        // Ribbon tails.
        for (int side = -1; side <= 1; side += 2) {
            // The tails cross: with w = 112 the left one runs from x 18 to 48 at the top to 42 to
            // 62 at y 70, the right one from 64 to 94 down to 50 to 70. The right one is drawn
            // second and appears to lie in front.
            cairo_move_to(cr, w / 2.0 + side * 8, 4);
            cairo_line_to(cr, w / 2.0 + side * 38, 4);
            cairo_line_to(cr, w / 2.0 + side * 14, 70);
            cairo_line_to(cr, w / 2.0 - side * 6, 70);
            cairo_close_path(cr);
            Fill(cr, side < 0 ? rb : Shade(rb, -0.18));
        }
        cairo_rectangle(cr, w / 2.0 - 4, 4, 8, 60);
        Fill(cr, Rgba{1, 1, 1, 0.5});
        // The disc spans y 52 to 136 and hides the ends of the ribbon at 70 and of the light strip
        // at 64, so it has to be drawn after them.
        const double cx = w / 2.0, cy = 94, r = 42;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        c.FillVertical(Shade(m, 0.35), Shade(m, -0.3), cy - r, cy + r);
        // The inner disc runs its gradient the other way round from the outer one, which makes the
        // 7 pixel rim look raised.
        cairo_arc(cr, cx, cy, r - 7, 0, 2 * M_PI);
        c.FillVertical(Shade(m, -0.15), Shade(m, 0.25), cy - r, cy + r);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        Stroke(cr, Shade(m, -0.45), 2);
        c.Star(cx, cy - 16, 9, 4, 5);
        Fill(cr, Shade(m, 0.5));
        c.TextPath(label, "DejaVu Sans", true, cx, cy + 9, 50, 24);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        Stroke(cr, Shade(m, -0.5), 1.2);
    });
}

Canvas StarSprite(int size, const Rgba& color, bool outline) {
    return WithShadow(size, size, 1.5, 2, outline ? 0.15 : 0.3, [=](const Canvas& c, cairo_t* cr) {
        const double cx = size / 2.0, cy = size / 2.0 + size * 0.03, r = size * 0.44;
        c.Star(cx, cy, r, r * 0.48, 5);
        if (outline) {
            Fill(cr, Rgba{0, 0, 0, 0.15});
            c.Star(cx, cy, r, r * 0.48, 5);
            Stroke(cr, Hex(0xC9CED6), size * 0.05);
            return;
        }
        c.FillVertical(Shade(color, 0.35), Shade(color, -0.15), cy - r, cy + r);
        c.Star(cx, cy, r, r * 0.48, 5);
        Stroke(cr, Shade(color, -0.4), size * 0.035);
        c.Star(cx, cy - r * 0.08, r * 0.55, r * 0.26, 5);
        Fill(cr, Rgba{1, 1, 1, 0.22});
    });
}

Canvas Lock(const Rgba& body, const std::string& mark) {
    const int w = 80, h = 96;
    return WithShadow(w, h, 2, 3, 0.35, [=](const Canvas& c, cairo_t* cr) {
        // The shackle is one stroke of two parts: the arc from the left over the top with the
        // right leg joined on, then the left leg from a new start. Both legs end at y 46, under
        // the body that begins at 42 and is painted later.
        cairo_arc(cr, w / 2.0, 38, 20, M_PI, 2 * M_PI);
        cairo_line_to(cr, w / 2.0 + 20, 46);
        cairo_move_to(cr, w / 2.0 - 20, 46);
        cairo_line_to(cr, w / 2.0 - 20, 38);
        Stroke(cr, Hex(0xC9D0D9), 9);
        cairo_arc(cr, w / 2.0, 38, 20, M_PI, 2 * M_PI);
        Stroke(cr, Hex(0x8E99A6), 2);
        c.RoundedRect(8, 42, w - 16, h - 48, 10);
        c.FillVertical(Shade(body, 0.25), Shade(body, -0.2), 42, h - 6);
        c.RoundedRect(8, 42, w - 16, h - 48, 10);
        Stroke(cr, Shade(body, -0.45), 2);
        // A mark other than these two gets the keyhole of the last branch. The plus mark is a head
        // and shoulders with a plus sign beside it; the shoulders are a half circle that the fill
        // closes along y 80.
        if (mark == "star") {
            c.Star(w / 2.0, 68, 13, 6, 5);
            Fill(cr, kWhite);
        } else if (mark == "plus") {
            cairo_arc(cr, w / 2.0 - 6, 62, 6, 0, 2 * M_PI);
            Fill(cr, kWhite);
            cairo_arc(cr, w / 2.0 - 6, 80, 11, M_PI, 2 * M_PI);
            Fill(cr, kWhite);
            cairo_move_to(cr, w / 2.0 + 14, 62);
            cairo_line_to(cr, w / 2.0 + 14, 76);
            cairo_move_to(cr, w / 2.0 + 7, 69);
            cairo_line_to(cr, w / 2.0 + 21, 69);
            Stroke(cr, kWhite, 3.5);
        } else {
            cairo_arc(cr, w / 2.0, 63, 6, 0, 2 * M_PI);
            Fill(cr, Shade(body, -0.55));
            cairo_rectangle(cr, w / 2.0 - 2.5, 63, 5, 14);
            Fill(cr, Shade(body, -0.55));
        }
    });
}

// White glyph icons on a 96 x 96 canvas, drawn to be tinted by the interface.
Canvas Icon(const Draw& glyph) {
    // The glyph starts with opaque white and a line width of 7, and sets its own width where it
    // needs another. Since the sprite is tinted as a whole, details inside a filled shape cannot
    // have a second colour and are cut out with the CLEAR operator instead.
    return Make(96, 96, [&](const Canvas& c, cairo_t* cr) {
        cairo_set_line_width(cr, 7);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        glyph(c, cr);
    });
}

// (x, y) is the centre of the card and the point it turns about; a negative angle leans the top to
// the left. The caller then fills, strokes or cuts the path.
void CardOutline(const Canvas& c, cairo_t* cr, double x, double y, double w, double h, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    c.RoundedRect(-w / 2, -h / 2, w, h, 6);
    cairo_restore(cr);
}

void Gear(cairo_t* cr, double cx, double cy, double r) {
    // Eight teeth at steps of 45 degrees are gathered in one path and filled together. With r = 26
    // a tooth reaches from 18 to 34 from the centre, so its inner half lies under the disc drawn
    // next and no gap shows at the joint.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -7, -r - 8, 14, 16);
        cairo_restore(cr);
    }
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // CLEAR removes the ink inside the path and leaves transparency, here a hub hole of radius
    // 10.9 for r = 26. The operator must go back to OVER, or later drawing on this context would
    // erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Calendar(const Canvas& c, cairo_t* cr, const std::string& label) {
    // The frame uses the line width set by Icon, and the filled band lies over its top part, from
    // y 20 to 36. The two binder strokes start above the band, at y 12, and run into it. An empty
    // label puts a star on the sheet.
    c.RoundedRect(14, 20, 68, 62, 10);
    cairo_stroke(cr);
    cairo_rectangle(cr, 14, 20, 68, 16);
    cairo_fill(cr);
    cairo_move_to(cr, 32, 12);
    cairo_line_to(cr, 32, 26);
    cairo_move_to(cr, 64, 12);
    cairo_line_to(cr, 64, 26);
    cairo_stroke(cr);
    if (label.empty()) {
        c.Star(48, 60, 15, 7, 5);
        cairo_fill(cr);
    } else {
        c.TextPath(label, "DejaVu Sans", true, 48, 60, 30, 28);
        cairo_fill(cr);
    }
}

// Angles grow clockwise on screen. The head points along the tangent, forwards from the end angle
// or backwards from the start angle, so headAtEnd also decides which way the arrow turns. The
// restart icon sweeps -54 to 261 degrees with the head at the start: it sits near (64, 27) and
// points up and to the left.
void Arrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, bool headAtEnd) {
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_stroke(cr);
    const double a = headAtEnd ? a1 : a0;
    const double hx = cx + r * std::cos(a), hy = cy + r * std::sin(a);
    const double tangent = a + (headAtEnd ? M_PI / 2 : -M_PI / 2);
    cairo_move_to(cr, hx + 14 * std::cos(tangent), hy + 14 * std::sin(tangent));
    cairo_line_to(cr, hx + 11 * std::cos(tangent + 2.2), hy + 11 * std::sin(tangent + 2.2));
    cairo_line_to(cr, hx + 11 * std::cos(tangent - 2.2), hy + 11 * std::sin(tangent - 2.2));
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The glyphs are independent of each other: each gets a canvas of its own, so an operator, width
// or transform set in one cannot affect the next. Coordinates are pixels from the top left corner,
// with (48, 48) in the middle.
void AddIcons(AtlasBuilder& atlas) {
    atlas.Add("UI-Icon-NewGame", Icon([](const Canvas& c, cairo_t* cr) {
                  CardOutline(c, cr, 40, 50, 40, 56, -0.25);
                  cairo_stroke(cr);
                  CardOutline(c, cr, 56, 46, 40, 56, 0.15);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  cairo_move_to(cr, 56, 34);
                  cairo_line_to(cr, 56, 58);
                  cairo_move_to(cr, 44, 46);
                  cairo_line_to(cr, 68, 46);
                  // Cairo reads the line width when it strokes, so it can be set after the path is
                  // built.
                  cairo_set_line_width(cr, 6);
                  cairo_stroke(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
              }));
    atlas.Add("UI-Icon-Options", Icon([](const Canvas&, cairo_t* cr) { Gear(cr, 48, 48, 26); }));
    atlas.Add("UI-Icon-Daily", Icon([](const Canvas& c, cairo_t* cr) { Calendar(c, cr, ""); }));
    atlas.Add("UI-Icon-Daily7", Icon([](const Canvas& c, cairo_t* cr) { Calendar(c, cr, "7"); }));
    atlas.Add("UI-Icon-Hint", Icon([](const Canvas&, cairo_t* cr) {
                  // The arc goes the long way over the top, from 135 to 405 degrees, and ends near
                  // (63.6, 55.6). The lines then taper to a neck 20 wide, which the socket bars
                  // continue below.
                  cairo_arc(cr, 48, 40, 22, 0.75 * M_PI, 2.25 * M_PI);
                  cairo_line_to(cr, 58, 66);
                  cairo_line_to(cr, 38, 66);
                  cairo_close_path(cr);
                  cairo_fill(cr);
                  cairo_rectangle(cr, 38, 70, 20, 6);
                  cairo_rectangle(cr, 40, 79, 16, 6);
                  cairo_fill(cr);
                  for (int i = 0; i < 5; ++i) {
                      // Five rays at 180, 225, 270, 315 and 360 degrees cover the upper half,
                      // starting at radius 30, 8 pixels outside the bulb.
                      const double a = M_PI + i * M_PI / 4;
                      cairo_move_to(cr, 48 + 30 * std::cos(a), 40 + 30 * std::sin(a));
                      cairo_line_to(cr, 48 + 38 * std::cos(a), 40 + 38 * std::sin(a));
                  }
                  cairo_set_line_width(cr, 4.5);
                  cairo_stroke(cr);
              }));
    atlas.Add("UI-Icon-Undo", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_set_line_width(cr, 9);
                  // The arc begins at -171 degrees, near (26.3, 50.3), and sweeps over the top to
                  // 108 degrees. The arrowhead is set by hand over that starting point, so moving
                  // the arc means moving the triangle too.
                  cairo_arc(cr, 50, 54, 24, -M_PI * 0.95, M_PI * 0.6);
                  cairo_stroke(cr);
                  cairo_move_to(cr, 10, 46);
                  cairo_line_to(cr, 34, 52);
                  cairo_line_to(cr, 28, 28);
                  cairo_close_path(cr);
                  cairo_fill(cr);
              }));
    atlas.Add("UI-Icon-Game", Icon([](const Canvas& c, cairo_t* cr) {
                  CardOutline(c, cr, 36, 52, 36, 52, -0.3);
                  cairo_fill(cr);
                  CardOutline(c, cr, 60, 50, 36, 52, 0.3);
                  cairo_fill(cr);
                  CardOutline(c, cr, 48, 44, 36, 52, 0);
                  // A 10 pixel band is erased along the middle card's outline, and the card is
                  // then filled from the preserved path. The fill restores the inner half of the
                  // band, which leaves a gap of 5 pixels towards the two cards behind. Without the
                  // gap the three white cards would merge into one shape.
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  cairo_set_line_width(cr, 10);
                  cairo_stroke_preserve(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  SuitShape::Append(cr, Suit::Spades, 48, 44, 22);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
              }));
    atlas.Add("UI-Icon-Menu", Icon([](const Canvas&, cairo_t* cr) {
                  for (int i = 0; i < 3; ++i) {
                      cairo_move_to(cr, 20, 28 + i * 20);
                      cairo_line_to(cr, 76, 28 + i * 20);
                  }
                  cairo_set_line_width(cr, 9);
                  cairo_stroke(cr);
              }));
    atlas.Add("UI-Icon-Stats", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_rectangle(cr, 18, 52, 14, 28);
                  cairo_rectangle(cr, 41, 30, 14, 50);
                  cairo_rectangle(cr, 64, 42, 14, 38);
                  cairo_fill(cr);
                  cairo_move_to(cr, 12, 84);
                  cairo_line_to(cr, 84, 84);
                  cairo_set_line_width(cr, 4);
                  cairo_stroke(cr);
              }));
    atlas.Add("UI-Icon-Leaderboard", Icon([](const Canvas& c, cairo_t* cr) {
                  cairo_rectangle(cr, 36, 40, 24, 44);
                  cairo_rectangle(cr, 12, 56, 24, 28);
                  cairo_rectangle(cr, 60, 64, 24, 20);
                  cairo_fill(cr);
                  c.Star(48, 22, 12, 5.5, 5);
                  cairo_fill(cr);
              }));
    atlas.Add("UI-Icon-Info", Icon([](const Canvas& c, cairo_t* cr) {
                  cairo_arc(cr, 48, 48, 36, 0, 2 * M_PI);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  c.TextPath("i", "DejaVu Serif", true, 48, 48, 30, 44);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
              }));
    atlas.Add("UI-Icon-Help", Icon([](const Canvas& c, cairo_t* cr) {
                  cairo_arc(cr, 48, 48, 36, 0, 2 * M_PI);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  c.TextPath("?", "DejaVu Sans", true, 48, 48, 34, 44);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
              }));
    atlas.Add("UI-Icon-Restart", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_set_line_width(cr, 8);
                  Arrow(cr, 48, 50, 28, -M_PI * 0.3, M_PI * 1.45, false);
              }));
    atlas.Add("UI-Icon-Play", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_move_to(cr, 32, 18);
                  cairo_line_to(cr, 78, 48);
                  cairo_line_to(cr, 32, 78);
                  cairo_close_path(cr);
                  cairo_set_line_width(cr, 8);
                  // Stroking the outline with width 8 and round joins before filling it rounds the
                  // corners and makes the triangle 4 pixels larger on each side.
                  cairo_stroke_preserve(cr);
                  cairo_fill(cr);
              }));
    atlas.Add("UI-Icon-Invite", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_arc(cr, 38, 34, 15, 0, 2 * M_PI);
                  cairo_fill(cr);
                  cairo_arc(cr, 38, 84, 28, M_PI, 2 * M_PI);
                  cairo_fill(cr);
                  cairo_move_to(cr, 76, 30);
                  cairo_line_to(cr, 76, 58);
                  cairo_move_to(cr, 62, 44);
                  cairo_line_to(cr, 90, 44);
                  cairo_stroke(cr);
              }));
    atlas.Add("UI-Icon-Mail", Icon([](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(14, 24, 68, 48, 8);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  cairo_move_to(cr, 18, 30);
                  cairo_line_to(cr, 48, 52);
                  cairo_line_to(cr, 78, 30);
                  cairo_set_line_width(cr, 5);
                  cairo_stroke(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
              }));
    atlas.Add("UI-Icon-Quit", Icon([](const Canvas&, cairo_t* cr) {
                  // The arc runs clockwise from -54 to 234 degrees and leaves a gap of 72 degrees
                  // centred on the top, where the upright bar passes through.
                  cairo_arc(cr, 48, 52, 28, -M_PI * 0.3, M_PI * 1.3);
                  cairo_stroke(cr);
                  cairo_move_to(cr, 48, 14);
                  cairo_line_to(cr, 48, 48);
                  cairo_stroke(cr);
              }));
    for (bool on : {true, false}) {
        atlas.Add(on ? "UI-Icon-Sound-On" : "UI-Icon-Sound-Off", Icon([on](const Canvas&, cairo_t* cr) {
                      // The speaker is the same for both states, so changing the sprite does not
                      // make it jump; waves or a cross are added to its right. The waves span 0.8
                      // radians, about 46 degrees, above and below the horizontal.
                      cairo_move_to(cr, 14, 38);
                      cairo_line_to(cr, 30, 38);
                      cairo_line_to(cr, 50, 20);
                      cairo_line_to(cr, 50, 76);
                      cairo_line_to(cr, 30, 58);
                      cairo_line_to(cr, 14, 58);
                      cairo_close_path(cr);
                      cairo_fill(cr);
                      cairo_set_line_width(cr, 6);
                      if (on) {
                          cairo_arc(cr, 52, 48, 16, -0.8, 0.8);
                          cairo_stroke(cr);
                          cairo_arc(cr, 52, 48, 30, -0.8, 0.8);
                          cairo_stroke(cr);
                      } else {
                          cairo_move_to(cr, 62, 34);
                          cairo_line_to(cr, 84, 62);
                          cairo_move_to(cr, 84, 34);
                          cairo_line_to(cr, 62, 62);
                          cairo_stroke(cr);
                      }
                  }));
    }
    atlas.Add("UI-Icon-Backdrop", Icon([](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(12, 18, 72, 60, 8);
                  cairo_set_line_width(cr, 6);
                  cairo_stroke(cr);
                  cairo_move_to(cr, 16, 72);
                  cairo_line_to(cr, 38, 44);
                  cairo_line_to(cr, 52, 60);
                  cairo_line_to(cr, 62, 50);
                  cairo_line_to(cr, 80, 72);
                  cairo_close_path(cr);
                  cairo_fill(cr);
                  cairo_arc(cr, 64, 34, 7, 0, 2 * M_PI);
                  cairo_fill(cr);
              }));
    atlas.Add("UI-Icon-CardBack", Icon([](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(24, 12, 48, 72, 8);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  c.RoundedRect(31, 19, 34, 58, 4);
                  cairo_set_line_width(cr, 3);
                  cairo_stroke(cr);
                  c.Polygon(48, 48, 12, 4);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
              }));
    atlas.Add("UI-Icon-CardFront", Icon([](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(24, 12, 48, 72, 8);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  c.TextPath("A", "DejaVu Sans", true, 38, 28, 14, 16);
                  cairo_fill(cr);
                  SuitShape::Append(cr, Suit::Hearts, 52, 56, 26);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
              }));
    atlas.Add("UI-Icon-Language", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_set_line_width(cr, 5);
                  cairo_arc(cr, 48, 48, 34, 0, 2 * M_PI);
                  cairo_stroke(cr);
                  cairo_save(cr);
                  cairo_translate(cr, 48, 48);
                  // Narrows the circle to a meridian reaching 15.3 to either side. The stroke
                  // waits until after the restore, because under the scale the line would be 2.25
                  // thick at the sides instead of 5.
                  cairo_scale(cr, 0.45, 1);
                  cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
                  cairo_restore(cr);
                  cairo_stroke(cr);
                  cairo_move_to(cr, 14, 48);
                  cairo_line_to(cr, 82, 48);
                  // The parallels lie 17 above and below the centre, where a circle of radius 34
                  // reaches 29.4 to either side; ending them at 28 keeps them inside the ring.
                  cairo_move_to(cr, 20, 31);
                  cairo_line_to(cr, 76, 31);
                  cairo_move_to(cr, 20, 65);
                  cairo_line_to(cr, 76, 65);
                  cairo_stroke(cr);
              }));
    atlas.Add("UI-Icon-Bell", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_move_to(cr, 18, 70);
                  cairo_curve_to(cr, 26, 62, 24, 50, 26, 40);
                  cairo_curve_to(cr, 28, 24, 40, 18, 48, 18);
                  cairo_curve_to(cr, 56, 18, 68, 24, 70, 40);
                  cairo_curve_to(cr, 72, 50, 70, 62, 78, 70);
                  cairo_close_path(cr);
                  cairo_fill(cr);
                  cairo_arc(cr, 48, 76, 9, 0, M_PI);
                  cairo_fill(cr);
                  cairo_arc(cr, 48, 15, 5, 0, 2 * M_PI);
                  cairo_fill(cr);
              }));
    atlas.Add("UI-Icon-Trophy", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_move_to(cr, 26, 16);
                  cairo_line_to(cr, 70, 16);
                  cairo_curve_to(cr, 70, 44, 62, 58, 48, 60);
                  cairo_curve_to(cr, 34, 58, 26, 44, 26, 16);
                  cairo_fill(cr);
                  cairo_set_line_width(cr, 5);
                  cairo_arc(cr, 24, 32, 11, M_PI * 0.5, M_PI * 1.5);
                  cairo_stroke(cr);
                  // The right handle mirrors the left one: going from 90 down to -90 degrees
                  // passes through 0, so the curve bulges to the right, while the left arc goes
                  // from 90 up to 270 through 180.
                  cairo_arc_negative(cr, 72, 32, 11, M_PI * 0.5, -M_PI * 0.5);
                  cairo_stroke(cr);
                  cairo_rectangle(cr, 43, 58, 10, 14);
                  cairo_rectangle(cr, 30, 72, 36, 10);
                  cairo_fill(cr);
              }));
    atlas.Add("UI-Icon-Clock", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_arc(cr, 48, 48, 34, 0, 2 * M_PI);
                  cairo_stroke(cr);
                  cairo_move_to(cr, 48, 26);
                  cairo_line_to(cr, 48, 48);
                  cairo_line_to(cr, 64, 58);
                  cairo_set_line_width(cr, 6);
                  cairo_stroke(cr);
              }));
    atlas.Add("UI-Icon-Moves", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_set_line_width(cr, 6);
                  for (int d = 0; d < 4; ++d) {
                      // The arrow is drawn pointing up and turned by a further 90 degrees on each
                      // pass; save and restore keep the turns from adding up. Stroking under the
                      // rotation is fine, since turning does not change the line width.
                      cairo_save(cr);
                      cairo_translate(cr, 48, 48);
                      cairo_rotate(cr, d * M_PI / 2);
                      cairo_move_to(cr, 0, -8);
                      cairo_line_to(cr, 0, -34);
                      cairo_stroke(cr);
                      cairo_move_to(cr, -10, -26);
                      cairo_line_to(cr, 0, -38);
                      cairo_line_to(cr, 10, -26);
                      cairo_close_path(cr);
                      cairo_fill(cr);
                      cairo_restore(cr);
                  }
              }));
    atlas.Add("UI-Icon-Score", Icon([](const Canvas& c, cairo_t* cr) {
                  cairo_arc(cr, 48, 48, 36, 0, 2 * M_PI);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                  c.Star(48, 50, 24, 11, 5);
                  cairo_fill(cr);
                  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
              }));
    atlas.Add("UI-Icon-Hand", Icon([](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(26, 44, 46, 40, 14);
                  cairo_fill(cr);
                  for (int i = 0; i < 4; ++i) {
                      // abs(i - 1.5) * 5 gives 7.5, 2.5, 2.5, 7.5, so the middle two fingers start
                      // at y 18.5 and the outer two at 23.5. A step of 11 with a width of 9 leaves
                      // gaps of 2, and the lower ends overlap the palm, which starts at y 44.
                      c.RoundedRect(28 + i * 11, 16 + std::abs(i - 1.5) * 5, 9, 40, 4.5);
                      cairo_fill(cr);
                  }
                  cairo_save(cr);
                  cairo_translate(cr, 22, 56);
                  cairo_rotate(cr, -0.7);
                  c.RoundedRect(-5, -16, 10, 30, 5);
                  cairo_restore(cr);
                  cairo_fill(cr);
              }));
    atlas.Add("UI-Icon-Orientation", Icon([](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(30, 14, 36, 60, 7);
                  cairo_set_line_width(cr, 6);
                  cairo_stroke(cr);
                  cairo_set_line_width(cr, 5);
                  Arrow(cr, 48, 48, 40, M_PI * 0.15, M_PI * 0.7, true);
              }));
    atlas.Add("UI-Icon-Auto", Icon([](const Canvas& c, cairo_t* cr) {
                  cairo_move_to(cr, 18, 80);
                  cairo_line_to(cr, 60, 38);
                  cairo_set_line_width(cr, 9);
                  cairo_stroke(cr);
                  c.Star(66, 30, 18, 7, 4);
                  cairo_fill(cr);
                  c.Star(32, 26, 8, 3, 4);
                  c.Star(78, 64, 8, 3, 4);
                  cairo_fill(cr);
              }));
    atlas.Add("UI-Icon-Close", Icon([](const Canvas&, cairo_t* cr) {
                  cairo_set_line_width(cr, 10);
                  cairo_move_to(cr, 24, 24);
                  cairo_line_to(cr, 72, 72);
                  cairo_move_to(cr, 72, 24);
                  cairo_line_to(cr, 24, 72);
                  cairo_stroke(cr);
              }));
}

// A fan of four small cards, one per suit, centred on (cx, cy); size is one card's height.
void CardFan(const Canvas& c, double cx, double cy, double size) {
    cairo_t* cr = c.Cr();
    const double w = size * 0.72, h = size;
    // Drawn from left to right, each card covers part of the one before it. The order alternates
    // black and red and puts hearts in front; the test for i == 3 below refers to that last card.
    const Suit suits[] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // The cards turn about a point 0.55 of a card height below the centre, as if held in a
        // hand: move to the pivot, rotate, move back up. The angles are -0.51, -0.17, 0.17 and
        // 0.51 radians, because i - 1.5 runs from -1.5 to 1.5.
        cairo_translate(cr, cx, cy + h * 0.55);
        cairo_rotate(cr, (i - 1.5) * 0.34);
        cairo_translate(cr, 0, -h * 0.55);
        c.RoundedRect(-w / 2 + 2, -h / 2 + 4, w, h, size * 0.08);
        Fill(cr, Rgba{0, 0, 0, 0.25});
        c.RoundedRect(-w / 2, -h / 2, w, h, size * 0.08);
        c.FillVertical(Hex(0xFFFFFF), Hex(0xEDEAE2), -h / 2, h / 2);
        c.RoundedRect(-w / 2, -h / 2, w, h, size * 0.08);
        Stroke(cr, Hex(0x9A9486), size * 0.012);
        // Each card shows its suit in the corner that stays visible in the fan; the front card also in the
        // middle.
        const bool red = suits[i] == Suit::Diamonds || suits[i] == Suit::Hearts;
        SuitShape::Append(cr, suits[i], -w * 0.28, -h * 0.3, size * 0.2);
        // Append extends the path without painting, so the corner sign and the large one are
        // filled together below.
        if (i == 3) {
            SuitShape::Append(cr, suits[i], w * 0.04, h * 0.04, size * 0.42);
        }
        Fill(cr, red ? Hex(0xD0152F) : Hex(0x1D1D26));
        cairo_restore(cr);
    }
}

void AddSuitParticles(AtlasBuilder& atlas) {
    for (Suit s : {Suit::Diamonds, Suit::Hearts, Suit::Spades, Suit::Clubs}) {
        // The sprite name ends in SuitShape::Name, so a change to those names also renames these
        // sprites. The sign is 42 pixels tall and leaves about 3 pixels free above and below on
        // the 48 pixel canvas.
        atlas.Add(std::string("UI-Suit-") + SuitShape::Name(s), Make(48, 48, [s](const Canvas&, cairo_t* cr) {
                      SuitShape::Append(cr, s, 24, 24, 42);
                      Fill(cr, kWhite);
                  }));
    }
    atlas.Add("UI-Sparkle", Make(64, 64, [](const Canvas& c, cairo_t* cr) {
                  // A faint disc that fades outwards goes first, then a solid star on top. The
                  // star's curves pass close to the centre on the way from one tip to the next,
                  // which pinches it into four thin rays.
                  cairo_arc(cr, 32, 32, 30, 0, 2 * M_PI);
                  c.FillRadial(Rgba{1, 1, 1, 0.55}, Rgba{1, 1, 1, 0}, 32, 32, 30);
                  cairo_move_to(cr, 32, 2);
                  cairo_curve_to(cr, 34, 26, 38, 30, 62, 32);
                  cairo_curve_to(cr, 38, 34, 34, 38, 32, 62);
                  cairo_curve_to(cr, 30, 38, 26, 34, 2, 32);
                  cairo_curve_to(cr, 26, 30, 30, 26, 32, 2);
                  cairo_close_path(cr);
                  Fill(cr, kWhite);
              }));
    atlas.Add("UI-Particle-Dot", Make(32, 32, [](const Canvas& c, cairo_t* cr) {
                  // The gradient reaches alpha 0 at 15, the radius of the disc itself, so no edge
                  // shows.
                  cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
                  c.FillRadial(Rgba{1, 1, 1, 1}, Rgba{1, 1, 1, 0}, 16, 16, 15);
              }));
    atlas.Add("UI-Glow", Make(128, 128, [](const Canvas& c, cairo_t* cr) {
                  cairo_arc(cr, 64, 64, 63, 0, 2 * M_PI);
                  c.FillRadial(Rgba{1, 1, 1, 0.85}, Rgba{1, 1, 1, 0}, 64, 64, 63);
              }));
    atlas.Add("UI-Shine", Make(256, 256, [](const Canvas& c, cairo_t* cr) {
                  for (int i = 0; i < 12; ++i) {
                      // Twelve wedges start 30 degrees apart and are M_PI / 14, about 12.9
                      // degrees, wide, which leaves gaps of about 17. They become the clip, so a
                      // single radial fill gives the rays one common fade from the centre.
                      const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
                      cairo_move_to(cr, 128, 128);
                      cairo_arc(cr, 128, 128, 127, a0, a1);
                      cairo_close_path(cr);
                  }
                  cairo_clip(cr);
                  cairo_arc(cr, 128, 128, 127, 0, 2 * M_PI);
                  c.FillRadial(Rgba{1, 0.95, 0.75, 0.7}, Rgba{1, 0.95, 0.75, 0}, 128, 128, 127);
                  // Without this reset the bright centre would also be cut into wedges.
                  cairo_reset_clip(cr);
                  cairo_arc(cr, 128, 128, 60, 0, 2 * M_PI);
                  c.FillRadial(Rgba{1, 0.97, 0.85, 0.6}, Rgba{1, 0.97, 0.85, 0}, 128, 128, 60);
              }));
}

void AddPanels(AtlasBuilder& atlas) {
    atlas.Add("UI-White",
              Make(8, 8,
                   [](const Canvas&, cairo_t* cr) {
                       cairo_paint(cr);
                       cairo_set_source_rgba(cr, 1, 1, 1, 1);
                       cairo_paint(cr);
                   }),
              {2, 2, 2, 2});
    atlas.Add("UI-Panel",
              WithShadow(160, 168, 4, 6, 0.35,
                         [](const Canvas& c, cairo_t* cr) {
                             // The body takes x 12 to 148 and y 10 to 150 of the 160 x 168 canvas.
                             // The 18 pixels left at the bottom, against 10 at the top, hold the
                             // shadow, which is shifted down by 4 and blurred.
                             c.RoundedRect(12, 10, 136, 140, 32);
                             c.FillVertical(Hex(0xFFFFFF), Hex(0xEEF2F7), 10, 150);
                             c.RoundedRect(12.75, 10.75, 134.5, 138.5, 31);
                             Stroke(cr, Hex(0xFFFFFF, 0.9), 1.5);
                         }),
              {52, 60, 52, 52});
    atlas.Add("UI-Panel-Header",
              Make(160, 96,
                   [](const Canvas& c, cairo_t* cr) {
                       // The x range of 12 to 148, the top at y 10 and the corner radius of 32 are
                       // those of UI-Panel, so the header fits over the panel's upper corners;
                       // change one and the other has to follow. The lower end is square and runs
                       // to the canvas edge.
                       cairo_move_to(cr, 12, 96);
                       cairo_line_to(cr, 12, 42);
                       cairo_arc(cr, 44, 42, 32, M_PI, 1.5 * M_PI);
                       cairo_arc(cr, 116, 42, 32, 1.5 * M_PI, 2 * M_PI);
                       cairo_line_to(cr, 148, 96);
                       cairo_close_path(cr);
                       c.FillVertical(Hex(0x4C8DEB), Hex(0x2A62C4), 10, 96);
                       // The path stays open, so the light line follows the two corners and the
                       // top edge without running down the sides or across the bottom.
                       cairo_move_to(cr, 14, 40);
                       cairo_arc(cr, 44, 42, 30, M_PI, 1.5 * M_PI);
                       cairo_arc(cr, 116, 42, 30, 1.5 * M_PI, 2 * M_PI);
                       Stroke(cr, Rgba{1, 1, 1, 0.35}, 2);
                   }),
              {52, 8, 52, 52});
    atlas.Add("UI-Panel-Dark",
              Make(96, 96,
                   [](const Canvas& c, cairo_t* cr) {
                       c.RoundedRect(0, 0, 96, 96, 28);
                       Fill(cr, Rgba{0.04, 0.06, 0.1, 0.72});
                   }),
              {32, 32, 32, 32});
    atlas.Add("UI-Panel-Inset",
              Make(96, 96,
                   [](const Canvas& c, cairo_t* cr) {
                       c.RoundedRect(1, 1, 94, 94, 20);
                       c.FillVertical(Hex(0xE3E8EF), Hex(0xF1F4F8), 0, 96);
                       c.RoundedRect(1.5, 1.5, 93, 93, 19.5);
                       Stroke(cr, Hex(0xCBD3DD), 1.5);
                   }),
              {24, 24, 24, 24});
    atlas.Add("UI-Tile",
              WithShadow(112, 112, 3, 4, 0.35,
                         [](const Canvas& c, cairo_t* cr) {
                             c.RoundedRect(8, 6, 96, 96, 16);
                             Fill(cr, kWhite);
                         }),
              {28, 32, 28, 28});
    atlas.Add("UI-Frame",
              Make(96, 96,
                   [](const Canvas& c, cairo_t* cr) {
                       c.RoundedRect(3, 3, 90, 90, 20);
                       Stroke(cr, kGold, 5);
                       c.RoundedRect(8, 8, 80, 80, 15);
                       Stroke(cr, Rgba{kGold.r, kGold.g, kGold.b, 0.45}, 1.5);
                   }),
              {28, 28, 28, 28});
    atlas.Add("UI-Frame-Select",
              Make(128, 128,
                   [](const Canvas& c, cairo_t* cr) {
                       // The glow gets a canvas of its own, so that the blur does not soften the
                       // crisp ring. It is a wider stroke of the same rectangle, laid down first
                       // so that the ring covers its middle.
                       Canvas glow(128, 128);
                       glow.RoundedRect(14, 14, 100, 100, 18);
                       glow.SetColor(Hex(0xFFD54A));
                       cairo_set_line_width(glow.Cr(), 10);
                       cairo_stroke(glow.Cr());
                       glow.Blur(5);
                       c.Paint(glow, 0, 0);
                       c.RoundedRect(14, 14, 100, 100, 18);
                       Stroke(cr, Hex(0xFFE27A), 6);
                       c.RoundedRect(14, 14, 100, 100, 18);
                       Stroke(cr, Hex(0xFFFFFF, 0.8), 1.5);
                   }),
              {44, 44, 44, 44});
    atlas.Add("UI-Hint-Frame",
              Make(128, 128,
                   [](const Canvas& c, cairo_t* cr) {
                       // Built like UI-Frame-Select, but the ring sits 18 pixels in instead of 14,
                       // because the wider glow needs more room: its 14 pixel stroke reaches to 11
                       // from the edge before the blur.
                       Canvas glow(128, 128);
                       glow.RoundedRect(18, 18, 92, 92, 16);
                       glow.SetColor(Hex(0xFFB300));
                       cairo_set_line_width(glow.Cr(), 14);
                       cairo_stroke(glow.Cr());
                       glow.Blur(6);
                       c.Paint(glow, 0, 0);
                       c.RoundedRect(18, 18, 92, 92, 16);
                       Stroke(cr, Hex(0xFFEA61), 5);
                   }),
              {46, 46, 46, 46});
    // The keyboard focus on a button: a white ring edged in deep blue inside a cyan glow, so that it shows
    // on the white panels, on every button colour and on the felt.
    atlas.Add("UI-Key-Focus",
              Make(128, 128,
                   [](const Canvas& c, cairo_t* cr) {
                       Canvas glow(128, 128);
                       glow.RoundedRect(16, 16, 96, 96, 22);
                       glow.SetColor(Hex(0x3FD7FF));
                       cairo_set_line_width(glow.Cr(), 20);
                       cairo_stroke(glow.Cr());
                       glow.Blur(7);
                       c.Paint(glow, 0, 0);
                       c.RoundedRect(16, 16, 96, 96, 22);
                       // Both strokes follow the same line, so the blue of width 16 shows 3.5
                       // pixels on either side of the white of width 9. The blue has to go first.
                       Stroke(cr, Hex(0x0D2B6B), 16);
                       c.RoundedRect(16, 16, 96, 96, 22);
                       Stroke(cr, kWhite, 9);
                   }),
              {44, 44, 44, 44});
    atlas.Add("UI-Bar-Top",
              Make(64, 88,
                   [](const Canvas& c, cairo_t* cr) {
                       cairo_rectangle(cr, 0, 0, 64, 88);
                       c.FillVertical(Rgba{0, 0, 0, 0.55}, Rgba{0, 0, 0, 0.25}, 0, 88);
                       cairo_rectangle(cr, 0, 86, 64, 2);
                       Fill(cr, Rgba{1, 1, 1, 0.12});
                   }),
              {8, 8, 8, 8});
    atlas.Add("UI-Bar-Bottom",
              Make(128, 144,
                   [](const Canvas& c, cairo_t* cr) {
                       cairo_move_to(cr, 0, 144);
                       cairo_line_to(cr, 0, 32);
                       cairo_arc(cr, 32, 32, 32, M_PI, 1.5 * M_PI);
                       cairo_arc(cr, 96, 32, 32, 1.5 * M_PI, 2 * M_PI);
                       cairo_line_to(cr, 128, 144);
                       cairo_close_path(cr);
                       c.FillVertical(Rgba{0.06, 0.09, 0.14, 0.78}, Rgba{0.02, 0.03, 0.06, 0.88}, 0, 144);
                       // Traced one pixel inside the edge, with radius 31 instead of 32, so that
                       // the 2 pixel line stays on the canvas. The path is not closed, so the
                       // bottom edge gets no line.
                       cairo_move_to(cr, 1, 144);
                       cairo_line_to(cr, 1, 32);
                       cairo_arc(cr, 32, 32, 31, M_PI, 1.5 * M_PI);
                       cairo_arc(cr, 96, 32, 31, 1.5 * M_PI, 2 * M_PI);
                       cairo_line_to(cr, 127, 144);
                       Stroke(cr, Rgba{1, 1, 1, 0.14}, 2);
                   }),
              {40, 16, 40, 40});
    atlas.Add("UI-Handle", Make(128, 56, [](const Canvas& c, cairo_t* cr) {
                  cairo_move_to(cr, 0, 56);
                  cairo_curve_to(cr, 20, 56, 22, 4, 44, 4);
                  cairo_line_to(cr, 84, 4);
                  cairo_curve_to(cr, 106, 4, 108, 56, 128, 56);
                  cairo_close_path(cr);
                  // Both ends of the gradient have the same colour, which is also the top colour
                  // of UI-Bar-Bottom, so the two sprites match when placed together. Change them
                  // together.
                  c.FillVertical(Rgba{0.06, 0.09, 0.14, 0.78}, Rgba{0.06, 0.09, 0.14, 0.78}, 0, 56);
              }));
    atlas.Add("UI-Handle-Arrow", Make(48, 32, [](const Canvas&, cairo_t* cr) {
                  cairo_move_to(cr, 8, 8);
                  cairo_line_to(cr, 24, 24);
                  cairo_line_to(cr, 40, 8);
                  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                  Stroke(cr, kWhite, 6);
              }));
    atlas.Add("UI-Tip-Box",
              WithShadow(96, 100, 3, 4, 0.3,
                         [](const Canvas& c, cairo_t* cr) {
                             c.RoundedRect(8, 6, 80, 80, 18);
                             Fill(cr, Hex(0xFFFBEA));
                             c.RoundedRect(8.75, 6.75, 78.5, 78.5, 17);
                             Stroke(cr, Hex(0xE8C66A), 1.5);
                         }),
              {28, 32, 28, 26});
    atlas.Add("UI-Tip-Arrow", Make(36, 22, [](const Canvas&, cairo_t* cr) {
                  cairo_move_to(cr, 0, 0);
                  cairo_line_to(cr, 18, 20);
                  cairo_line_to(cr, 36, 0);
                  cairo_close_path(cr);
                  // The same fill as UI-Tip-Box, so the arrow looks like part of the box.
                  Fill(cr, Hex(0xFFFBEA));
              }));
    atlas.Add("UI-Divider",
              Make(32, 4,
                   [](const Canvas&, cairo_t* cr) {
                       cairo_rectangle(cr, 0, 1, 32, 2);
                       Fill(cr, Hex(0xD5DCE5));
                   }),
              {4, 0, 4, 0});
    // The history chart's marks and bars, white so that each is tinted as it is drawn.
    atlas.Add("UI-Chart-Dot", Make(24, 24, [](const Canvas&, cairo_t* cr) {
                  cairo_arc(cr, 12, 12, 10.5, 0, 2 * M_PI);
                  Fill(cr, kWhite);
              }));
    // A white rounded rectangle of w x h; a taller shape than the canvas leaves the bottom corners square.
    auto whiteRounded = [](int w, int h, double shapeHeight, double radius) {
        return Make(w, h, [w, shapeHeight, radius](const Canvas& c, cairo_t* cr) {
            c.RoundedRect(0, 0, w, shapeHeight, radius);
            Fill(cr, kWhite);
        });
    };
    // The bar's shape is 32 tall on a canvas of 24: its lower corners, with radius 5, begin at y
    // 27 and are cut off, so the foot is square. The tag's shape is as tall as its canvas and
    // keeps four round corners.
    atlas.Add("UI-Chart-Bar", whiteRounded(16, 24, 32, 5), {6, 6, 6, 6});
    atlas.Add("UI-Chart-Tag", whiteRounded(32, 24, 24, 9), {10, 10, 10, 10});
    atlas.Add("UI-Progress-Back",
              Make(64, 36,
                   [](const Canvas& c, cairo_t* cr) {
                       // Back and fill share a 64 x 36 canvas, and the fill's shape, x 3 to 61 and
                       // y 3 to 33, sits 2 pixels inside the back's, 1 to 63 and 1 to 35. Drawn
                       // over the same area, the back shows as an even border.
                       c.RoundedRect(1, 1, 62, 34, 17);
                       c.FillVertical(Hex(0xC9D1DC), Hex(0xE4E9EF), 0, 36);
                       c.RoundedRect(1.5, 1.5, 61, 33, 16.5);
                       Stroke(cr, Hex(0xAEB8C5), 1.5);
                   }),
              {18, 17, 18, 17});
    atlas.Add("UI-Progress-Fill",
              Make(64, 36,
                   [](const Canvas& c, cairo_t* cr) {
                       c.RoundedRect(3, 3, 58, 30, 15);
                       c.FillVertical(Hex(0x7DDB6A), Hex(0x2FA84F), 3, 33);
                       c.RoundedRect(7, 5, 50, 10, 5);
                       Fill(cr, Rgba{1, 1, 1, 0.35});
                   }),
              {18, 17, 18, 17});
    atlas.Add("UI-Record-Bar",
              Make(128, 56,
                   [](const Canvas& c, cairo_t* cr) {
                       c.RoundedRect(2, 4, 124, 48, 12);
                       c.FillVertical(Hex(0xFFD36B), Hex(0xF29A1F), 4, 52);
                       c.RoundedRect(2.75, 4.75, 122.5, 46.5, 11);
                       Stroke(cr, Hex(0xFFFFFF, 0.5), 1.5);
                   }),
              {20, 20, 20, 20});
    atlas.Add("UI-Ribbon",
              WithShadow(256, 112, 3, 4, 0.3,
                         [](const Canvas& c, cairo_t* cr) {
                             const Rgba red = Hex(0xE0454A);
                             for (int side = -1; side <= 1; side += 2) {
                                 // side mirrors one tail: the left one runs from x 6 inwards to 58
                                 // with its notch at 24, the right one from 250 to 198 with its
                                 // notch at 232. The band drawn afterwards covers x 40 to 216 and
                                 // hides the inner ends.
                                 const double x = side < 0 ? 6 : 250;
                                 cairo_move_to(cr, x, 30);
                                 cairo_line_to(cr, x + side * -52, 30);
                                 cairo_line_to(cr, x + side * -52, 92);
                                 cairo_line_to(cr, x, 92);
                                 cairo_line_to(cr, x + side * -18, 61);
                                 cairo_close_path(cr);
                                 Fill(cr, Shade(red, -0.25));
                             }
                             cairo_rectangle(cr, 40, 16, 176, 64);
                             c.FillVertical(Shade(red, 0.15), Shade(red, -0.1), 16, 80);
                             cairo_rectangle(cr, 40, 20, 176, 3);
                             cairo_rectangle(cr, 40, 73, 176, 3);
                             Fill(cr, Rgba{1, 1, 1, 0.35});
                         }),
              {72, 36, 72, 36});
    atlas.Add("UI-Calendar-Cell", Make(88, 88, [](const Canvas& c, cairo_t* cr) {
                  // The four day cells share this canvas size, position and radius, so a cell can
                  // change its state without moving.
                  c.RoundedRect(4, 4, 80, 80, 18);
                  Fill(cr, Hex(0xF3F6FA));
              }));
    atlas.Add("UI-Calendar-Cell-Today", Make(88, 88, [](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(4, 4, 80, 80, 18);
                  Fill(cr, Hex(0xFFF3D6));
                  c.RoundedRect(5.5, 5.5, 77, 77, 16.5);
                  Stroke(cr, Hex(0xF2A93B), 3);
              }));
    atlas.Add("UI-Calendar-Cell-Selected", Make(88, 88, [](const Canvas& c, cairo_t*) {
                  c.RoundedRect(4, 4, 80, 80, 18);
                  c.FillVertical(Hex(0x5A9BF0), Hex(0x2E6BD0), 4, 84);
              }));
    atlas.Add("UI-Calendar-Cell-Disabled", Make(88, 88, [](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(4, 4, 80, 80, 18);
                  Fill(cr, Hex(0xF3F6FA, 0.45));
              }));
    atlas.Add("UI-Calendar-Playable", Make(16, 16, [](const Canvas&, cairo_t* cr) {
                  cairo_arc(cr, 8, 8, 6, 0, 2 * M_PI);
                  Fill(cr, Hex(0x2FA84F));
              }));
}

void AddControls(AtlasBuilder& atlas) {
    // A row gives one button sprite, named UI-Button- plus its name, with the same size and radius
    // as the rest of the set. The round green and blue buttons below repeat two of these colours
    // as literals, so a new tone has to be entered in both places.
    const struct {
        const char* name;
        std::uint32_t color;
    } buttons[] = {{"Green", 0x34B45A}, {"Blue", 0x3A82E4},   {"Orange", 0xF5A023}, {"Red", 0xE5484D},
                   {"Grey", 0x8D99A8},  {"Purple", 0x8C5AD8}, {"Gold", 0xE9B52E}};
    for (const auto& b : buttons) {
        atlas.Add(std::string("UI-Button-") + b.name, Button(Hex(b.color), 128, 104, 30), {38, 44, 38, 38});
    }
    atlas.Add("UI-Button-White", Button(Hex(0xF4F6F9), 128, 104, 30), {38, 44, 38, 38});
    atlas.Add("UI-Button-Round", RoundButton(Hex(0xF4F6F9), 104));
    atlas.Add("UI-Button-Round-Green", RoundButton(Hex(0x34B45A), 104));
    atlas.Add("UI-Button-Round-Blue", RoundButton(Hex(0x3A82E4), 104));
    atlas.Add("UI-Close", WithShadow(88, 88, 2, 3, 0.35, [](const Canvas& c, cairo_t* cr) {
                  cairo_arc(cr, 44, 43, 36, 0, 2 * M_PI);
                  c.FillVertical(Hex(0xF06A6E), Hex(0xC9343A), 7, 79);
                  cairo_arc(cr, 44, 43, 36, 0, 2 * M_PI);
                  Stroke(cr, kWhite, 4);
                  cairo_move_to(cr, 31, 30);
                  cairo_line_to(cr, 57, 56);
                  cairo_move_to(cr, 57, 30);
                  cairo_line_to(cr, 31, 56);
                  Stroke(cr, kWhite, 7);
              }));
    // The shadow is made after the chevron is turned, so it falls downwards for all four
    // directions, which rotating one finished sprite would not give.
    const struct {
        const char* name;
        double angle;
    } arrows[] = {{"Right", 0}, {"Down", M_PI / 2}, {"Left", M_PI}, {"Up", -M_PI / 2}};
    for (const auto& a : arrows) {
        atlas.Add(std::string("UI-Arrow-") + a.name,
                  WithShadow(64, 64, 2, 2, 0.35, [a](const Canvas&, cairo_t* cr) {
                      Chevron(cr, 32, 32, 40, a.angle);
                      Stroke(cr, kWhite, 8);
                  }));
    }
    for (int prev = 0; prev < 2; ++prev) {
        // The chevron is drawn on the finished button, so it gets no shadow of its own. Its y of
        // 43 is the button's centre for size 88 (44 - 1), and its x is 2 pixels off the middle in
        // the direction it points, 46 for next and 42 for previous.
        Canvas base = RoundButton(Hex(0x3A82E4), 88);
        Chevron(base.Cr(), prev ? 42 : 46, 43, 34, prev ? M_PI : 0);
        Stroke(base.Cr(), kWhite, 7);
        atlas.Add(prev ? "UI-Page-Prev" : "UI-Page-Next", std::move(base));
    }
    atlas.Add("UI-Check", Make(64, 64, [](const Canvas&, cairo_t* cr) {
                  cairo_move_to(cr, 12, 34);
                  cairo_line_to(cr, 26, 48);
                  cairo_line_to(cr, 53, 17);
                  Stroke(cr, Hex(0x2FA84F), 9);
              }));
    for (int on = 0; on < 2; ++on) {
        atlas.Add(on ? "UI-Checkbox-On" : "UI-Checkbox", Make(64, 64, [on](const Canvas& c, cairo_t* cr) {
                      c.RoundedRect(5, 5, 54, 54, 12);
                      if (on) {
                          c.FillVertical(Hex(0x4CC46A), Hex(0x2A9A47), 5, 59);
                          cairo_move_to(cr, 17, 33);
                          cairo_line_to(cr, 28, 44);
                          cairo_line_to(cr, 48, 21);
                          Stroke(cr, kWhite, 7);
                      } else {
                          Fill(cr, kWhite);
                          c.RoundedRect(6, 6, 52, 52, 11);
                          Stroke(cr, Hex(0xAEB8C5), 3);
                      }
                  }));
        atlas.Add(on ? "UI-Radio-On" : "UI-Radio-Off", Make(56, 56, [on](const Canvas&, cairo_t* cr) {
                      cairo_arc(cr, 28, 28, 24, 0, 2 * M_PI);
                      Fill(cr, kWhite);
                      cairo_arc(cr, 28, 28, 24, 0, 2 * M_PI);
                      Stroke(cr, on ? Hex(0x3A82E4) : Hex(0xAEB8C5), 3.5);
                      if (on) {
                          cairo_arc(cr, 28, 28, 13, 0, 2 * M_PI);
                          Fill(cr, Hex(0x3A82E4));
                      }
                  }));
        atlas.Add(on ? "UI-Toggle-On" : "UI-Toggle-Off", Make(128, 72, [on](const Canvas& c, cairo_t* cr) {
                      c.RoundedRect(4, 6, 120, 60, 30);
                      if (on) {
                          c.FillVertical(Hex(0x4CC46A), Hex(0x2A9A47), 6, 66);
                      } else {
                          c.FillVertical(Hex(0xB5BEC9), Hex(0xCDD4DD), 6, 66);
                      }
                      // The track is 120 wide with an end radius of 30, so its round ends are
                      // centred at x 34 and 94, and the knob takes one of these. Its radius of 25
                      // leaves 5 pixels of track around it; the dark copy 2 pixels lower is its
                      // shadow.
                      const double kx = on ? 94 : 34;
                      cairo_arc(cr, kx, 38, 25, 0, 2 * M_PI);
                      Fill(cr, Rgba{0, 0, 0, 0.18});
                      cairo_arc(cr, kx, 36, 25, 0, 2 * M_PI);
                      c.FillVertical(Hex(0xFFFFFF), Hex(0xEEF1F5), 11, 61);
                  }));
    }
    atlas.Add("UI-Badge", WithShadow(44, 44, 1, 2, 0.35, [](const Canvas& c, cairo_t* cr) {
                  cairo_arc(cr, 22, 21, 17, 0, 2 * M_PI);
                  c.FillVertical(Hex(0xFF6B6B), Hex(0xE02F3A), 4, 38);
                  cairo_arc(cr, 22, 21, 17, 0, 2 * M_PI);
                  Stroke(cr, kWhite, 3);
              }));
    atlas.Add("UI-Badge-New", WithShadow(96, 52, 1, 2, 0.35, [](const Canvas& c, cairo_t* cr) {
                  c.RoundedRect(4, 4, 88, 42, 21);
                  c.FillVertical(Hex(0xFF6B6B), Hex(0xE02F3A), 4, 46);
                  c.RoundedRect(4, 4, 88, 42, 21);
                  Stroke(cr, kWhite, 3);
                  c.TextFit("NEW", "DejaVu Sans", true, 48, 25, 56, 20, kWhite);
              }));
}

void AddAwards(AtlasBuilder& atlas) {
    atlas.Add("UI-Crown", Crown(Hex(0xFFD447), Hex(0xD89412), Hex(0xE0394A), ""));
    atlas.Add("UI-Crown-Platinum", Crown(Hex(0xEAF2FA), Hex(0x8EA3BA), Hex(0x3FA7E0), ""));
    atlas.Add("UI-Crown-Seven", Crown(Hex(0xFFD447), Hex(0xD89412), Hex(0xE0394A), "7"));
    atlas.Add("UI-Crown-Grey", Crown(Hex(0xDDE2E8), Hex(0xA9B2BD), Hex(0xC3CAD3), ""));
    // A row gives two sprites, the coloured medal and a grey one with the suffix -Grey. The label
    // is the text drawn on the disc and is independent of the sprite name.
    const struct {
        const char* name;
        std::uint32_t metal, ribbon;
        const char* label;
    } medals[] = {{"UI-Medal-10", 0xD9894A, 0x3A82E4, "10"},
                  {"UI-Medal-20", 0xC5CED8, 0xE5484D, "20"},
                  {"UI-Medal-All", 0xF2C23A, 0x8C5AD8, "ALL"}};
    for (const auto& m : medals) {
        atlas.Add(m.name, Medal(Hex(m.metal), Hex(m.ribbon), m.label, false));
        atlas.Add(std::string(m.name) + "-Grey", Medal(Hex(m.metal), Hex(m.ribbon), m.label, true));
    }
    atlas.Add("UI-Star", StarSprite(72, Hex(0xFFC83A), false));
    atlas.Add("UI-Star-Empty", StarSprite(72, Hex(0xFFC83A), true));
    atlas.Add("UI-Star-Big", StarSprite(144, Hex(0xFFC83A), false));
    atlas.Add("UI-Lock", Lock(Hex(0xF2B933), ""));
    atlas.Add("Card-Lock", Lock(Hex(0xF2B933), "star"));
    atlas.Add("Card-Lock2", Lock(Hex(0x3A82E4), "plus"));
}

// The cross-promotion button's pictures "Tip-Button-01" to "-21", one picked at random each time the button
// shows: stand-ins for the publisher's other games, seven colours by three emblems (a star, a die's face, a
// target), 128 x 128.
void AddPromotionIcons(AtlasBuilder& atlas) {
    const std::uint32_t hues[] = {0x3A82E4, 0xE5484D, 0x8C5AD8, 0xF2A03A, 0x2FA36B, 0x1FB5C4, 0xD94F9C};
    for (int n = 1; n <= 21; ++n) {
        // Colour and emblem are the remainder and the quotient of n - 1 by 7, so the 21 numbers
        // give 21 different pairs: 1 to 7 are stars, 8 to 14 dice, 15 to 21 targets. Number 10
        // gives 9 % 7 = 2, the third colour, and 9 / 7 = 1, a die, with 9 % 6 + 1 = 4 pips. The 7s
        // must match the length of hues.
        const Rgba hue = Hex(hues[(n - 1) % 7]);
        const int emblem = (n - 1) / 7;
        const int pips = (n - 1) % 6 + 1;
        char name[32];
        std::snprintf(name, sizeof name, "Tip-Button-%02d", n);
        atlas.Add(name, Make(128, 128, [&](const Canvas& c, cairo_t* cr) {
                      c.RoundedRect(4, 4, 120, 120, 28);
                      c.FillRadial(Shade(hue, 0.3), Shade(hue, -0.35), 64, 52, 90);
                      c.RoundedRect(4, 4, 120, 120, 28);
                      Stroke(cr, Shade(hue, -0.5), 3);
                      if (emblem == 0) {
                          c.Star(64, 66, 40, 17, 5);
                          Fill(cr, kWhite);
                      } else if (emblem == 1) {
                          c.RoundedRect(28, 28, 72, 72, 14);
                          Fill(cr, kWhite);
                          // The pips of a die's face, on a 3 x 3 grid.
                          static const int faces[6][9] = {
                              {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
                              {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1},
                              {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1}};
                          // Cells count row by row: cell % 3 is the column and cell / 3 the row,
                          // with centres at 44, 64 and 84. Cell 5 is the right one in the middle
                          // row, at (84, 64). pips runs from 1 to 6, so pips - 1 stays inside the
                          // table.
                          for (int cell = 0; cell < 9; ++cell) {
                              if (faces[pips - 1][cell] != 0) {
                                  cairo_arc(cr, 44 + 20 * (cell % 3), 44 + 20 * (cell / 3), 7, 0, 2 * M_PI);
                                  Fill(cr, Shade(hue, -0.4));
                              }
                          }
                      } else {
                          // Painted from the largest disc to the smallest, since a larger one
                          // painted later would cover the others. r is compared with the same
                          // literal it came from, so the equality is exact.
                          for (const double r : {42.0, 28.0, 14.0}) {
                              cairo_arc(cr, 64, 64, r, 0, 2 * M_PI);
                              Fill(cr, r == 28.0 ? hue : kWhite);
                          }
                      }
                  }));
    }
}

} // namespace

// Expects a square canvas, since only the width is read. The layout is in fractions of it: at 256
// the corner radius is 56.3 and the cards are 128 tall. The canvas is not cleared first, so what
// it already holds stays visible outside the rounded corners.
void UiArt::DrawAppIcon(const Canvas& c) {
    const double s = c.Width();
    c.RoundedRect(0, 0, s, s, s * 0.22);
    c.FillRadial(Hex(0x37A862), Hex(0x125A2E), s * 0.5, s * 0.4, s * 0.75);
    CardFan(c, s * 0.5, s * 0.5, s * 0.5);
}

// AddAll does not include these sprites, so a caller that wants them has to call this as well.
void UiArt::AddStart(AtlasBuilder& atlas) {
    atlas.Add("UI-Logo", WithShadow(560, 400, 4, 6, 0.4, [](const Canvas& c, cairo_t* cr) {
                  // Inside WithShadow the fan and the title cast one common shadow. The title is
                  // built twice, for the gradient and for the outline, and the arguments must
                  // agree so that the two coincide.
                  CardFan(c, 280, 150, 200);
                  c.TextPath("Solitaire", "DejaVu Serif", true, 280, 340, 500, 84);
                  c.FillVertical(Hex(0xFFF4C8), Hex(0xF2B933), 300, 382);
                  c.TextPath("Solitaire", "DejaVu Serif", true, 280, 340, 500, 84);
                  Stroke(cr, Hex(0x7A4E0A), 2);
              }));
    // A small picture of the felt, stretched over the window: a smooth gradient loses nothing by it.
    atlas.Add("UI-Start-Backdrop", Make(90, 160, [](const Canvas& c, cairo_t* cr) {
                  cairo_rectangle(cr, 0, 0, 90, 160);
                  c.FillRadial(Hex(0x2A9454), Hex(0x0B4422), 45, 72, 100);
              }));
    atlas.Add("UI-Start-Fill", Make(8, 8, [](const Canvas&, cairo_t* cr) {
                  cairo_rectangle(cr, 0, 0, 8, 8);
                  // The same colour the backdrop's gradient ends on, so a plain area beside it
                  // carries on from the backdrop's darkest part.
                  Fill(cr, Hex(0x0B4422));
              }));
}

// The icon is drawn at 256 x 256 and moved into the atlas, so icon must not be used after the Add.
// The groups that follow draw on canvases of their own and do not build on each other's pictures.
void UiArt::AddAll(AtlasBuilder& atlas) {
    Canvas icon(256, 256);
    DrawAppIcon(icon);
    atlas.Add("UI-App-Icon", std::move(icon));
    AddPanels(atlas);
    AddControls(atlas);
    AddIcons(atlas);
    AddAwards(atlas);
    AddPromotionIcons(atlas);
    AddSuitParticles(atlas);
}

} // namespace artgen
