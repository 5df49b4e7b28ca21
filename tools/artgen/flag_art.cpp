/*
 * Draws one small rounded picture per language and adds it to the atlas as "Flag_" plus the
 * language name. AddAll pairs names with drawing functions, and Flag runs each function inside a
 * shared setting: origin at the corner of the flag, clip to the rounded shape, then light and
 * outline on top. A drawing function therefore paints just its plain design in an area of kW by
 * kH, and has to undo any move or rotation of its own before it returns.
 */
#include "flag_art.h"

#include <cmath>
#include <functional>
#include <string>

namespace artgen {

namespace {

// The area a design is drawn in. Several designs place details at fixed coordinates, so changing
// the size means adjusting them as well.
constexpr int kW = 120;
constexpr int kH = 80;

using Draw = std::function<void(const Canvas&, cairo_t*)>;

void Fill(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

// Fills the whole current path, not just the new rectangle, so no unpainted shape may be pending
// when it is called.
void Rect(cairo_t* cr, double x, double y, double w, double h, std::uint32_t color) {
    cairo_rectangle(cr, x, y, w, h);
    Fill(cr, Hex(color));
}

// A flag on a rounded card with a thin outline and a soft wave of light across it.
Canvas Flag(const Draw& draw) {
    // Leaves a margin of 4 pixels on all sides, which makes the canvas 128 by 88.
    Canvas c(kW + 8, kH + 8);
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_translate(cr, 4, 4);
    c.RoundedRect(0, 0, kW, kH, 10);
    cairo_clip(cr);
    draw(c, cr);
    cairo_rectangle(cr, 0, 0, kW, kH);
    // The light runs from corner to corner: white at the upper left, clear at 45 percent, then a
    // slight darkening to the lower right. It is drawn inside the clip, over the finished design.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kW, kH);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.14);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // After the restore, coordinates count from the canvas corner again. The line is 1.5 wide and
    // lies half a pixel inside the flag, so it covers the clipped edge.
    c.RoundedRect(4.5, 4.5, kW - 1, kH - 1, 9.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c;
}

void Vertical3(cairo_t* cr, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The first two bands run one pixel too far and the next band covers the excess, so no seam
    // shows. This needs the order from left to right.
    Rect(cr, 0, 0, kW / 3.0 + 1, kH, a);
    Rect(cr, kW / 3.0, 0, kW / 3.0 + 1, kH, b);
    Rect(cr, 2 * kW / 3.0, 0, kW / 3.0, kH, c);
}

void Horizontal3(cairo_t* cr, std::uint32_t a, std::uint32_t b, std::uint32_t c, double middle = 1.0 / 3) {
    // The middle share sets the outer bands: a third gives bands of about 26.7 rows each, while
    // Spain's 0.5 gives 20, 40 and 20. The extra pixel again closes the seams, here at fractional
    // edges.
    const double edge = (1 - middle) / 2 * kH;
    Rect(cr, 0, 0, kW, edge + 1, a);
    Rect(cr, 0, edge, kW, middle * kH + 1, b);
    Rect(cr, 0, edge + middle * kH, kW, edge, c);
}

void UnionFlag(const Canvas&, cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, 0x012169);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kW, kH);
    cairo_move_to(cr, kW, 0);
    cairo_line_to(cr, 0, kH);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    // The layers depend on their order: wide white diagonals, narrow red ones, then the white
    // cross and the red cross. The last two are 26 and 16 wide, which leaves a white edge of 5 on
    // both sides.
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kW, kH);
    cairo_move_to(cr, kW, 0);
    cairo_line_to(cr, 0, kH);
    cairo_set_source_rgba(cr, 0.78, 0.06, 0.18, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Rect(cr, kW / 2.0 - 13, 0, 26, kH, 0xFFFFFF);
    Rect(cr, 0, kH / 2.0 - 13, kW, 26, 0xFFFFFF);
    Rect(cr, kW / 2.0 - 8, 0, 16, kH, 0xC8102E);
    Rect(cr, 0, kH / 2.0 - 8, kW, 16, 0xC8102E);
}

void ChinaFlag(const Canvas& c, cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, 0xDE2910);
    c.Star(20, 20, 12, 4.6, 5);
    Fill(cr, Hex(0xFFDE00));
    const double small[4][2] = {{40, 8}, {48, 16}, {48, 28}, {40, 36}};
    for (const auto& s : small) {
        // The angle starts from the direction of the large star at (20, 20). For the star at (40,
        // 8), atan2(12, -20) is about 149 degrees, and the quarter turn makes it 239.
        const double a = std::atan2(20 - s[1], 20 - s[0]) + M_PI / 2;
        c.Star(s[0], s[1], 4, 1.5, 5, a);
    }
    Fill(cr, Hex(0xFFDE00));
}

void KoreaFlag(const Canvas&, cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, 0xFFFFFF);
    const double cx = kW / 2.0, cy = kH / 2.0, r = 20;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // 0.588 radians, about 34 degrees, is the slope of the flag's diagonal: atan(80 / 120).
    cairo_rotate(cr, 0.588);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    Fill(cr, Hex(0x0047A0));
    // Red: the upper half with the swirl's two small half circles.
    cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
    cairo_arc(cr, r / 2, 0, r / 2, 0, M_PI);
    cairo_arc_negative(cr, -r / 2, 0, r / 2, 0, -M_PI);
    cairo_close_path(cr);
    Fill(cr, Hex(0xCD2E3A));
    cairo_restore(cr);
    // Four trigrams, simplified to three bars each.
    const double pos[4][3] = {{-1, -1, 0.588}, {1, 1, 0.588}, {1, -1, -0.588}, {-1, 1, -0.588}};
    for (const auto& p : pos) {
        cairo_save(cr);
        cairo_translate(cr, cx + p[0] * 38, cy + p[1] * 25);
        cairo_rotate(cr, p[2]);
        // The bars are 3.5 high and start 5.5 apart, which leaves gaps of 2. Restoring the context
        // keeps the path, so the single fill after the loop paints all twelve bars.
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, -9, -7 + i * 5.5, 18, 3.5);
        }
        cairo_restore(cr);
    }
    Fill(cr, Hex(0x000000));
}

void PortugalFlag(const Canvas&, cairo_t* cr) {
    Rect(cr, 0, 0, kW * 0.4, kH, 0x006600);
    Rect(cr, kW * 0.4, 0, kW * 0.6, kH, 0xFF0000);
    cairo_arc(cr, kW * 0.4, kH / 2.0, 16, 0, 2 * M_PI);
    Fill(cr, Hex(0xFFCC00));
    // The smaller red disc leaves a yellow ring 5 wide, centred on the border between the fields
    // at x 48.
    cairo_arc(cr, kW * 0.4, kH / 2.0, 11, 0, 2 * M_PI);
    Fill(cr, Hex(0xFF0000));
    cairo_rectangle(cr, kW * 0.4 - 6, kH / 2.0 - 8, 12, 14);
    Fill(cr, Hex(0xFFFFFF));
    cairo_rectangle(cr, kW * 0.4 - 3.5, kH / 2.0 - 5, 7, 8);
    Fill(cr, Hex(0x003399));
}

void SpainFlag(const Canvas&, cairo_t* cr) {
    Horizontal3(cr, 0xAA151B, 0xF1BF00, 0xAA151B, 0.5);
    cairo_rectangle(cr, 26, 30, 12, 18);
    Fill(cr, Hex(0xAA151B, 0.85));
    cairo_rectangle(cr, 24, 26, 16, 4);
    Fill(cr, Hex(0xC8A04A));
}

void JapanFlag(const Canvas&, cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, 0xFFFFFF);
    cairo_arc(cr, kW / 2.0, kH / 2.0, 24, 0, 2 * M_PI);
    Fill(cr, Hex(0xBC002D));
}

void PolandFlag(const Canvas&, cairo_t* cr) {
    // The halves meet at y 40, a whole pixel, so they need no overlap as in Horizontal3.
    Rect(cr, 0, 0, kW, kH / 2.0, 0xFFFFFF);
    Rect(cr, 0, kH / 2.0, kW, kH / 2.0, 0xDC143C);
}

// A white crescent opening towards a white star on red.
void TurkeyFlag(const Canvas& c, cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, 0xE30A17);
    cairo_arc(cr, 48, kH / 2.0, 20, 0, 2 * M_PI);
    Fill(cr, Hex(0xFFFFFF));
    // A disc in the colour of the field cuts the crescent out of the white one. White spans x 28
    // to 68 and red 37 to 69, so the left side stays 9 thick and the right side is open.
    cairo_arc(cr, 53, kH / 2.0, 16, 0, 2 * M_PI);
    Fill(cr, Hex(0xE30A17));
    c.Star(77, kH / 2.0, 10, 4, 5, -M_PI / 2);
    Fill(cr, Hex(0xFFFFFF));
}

// A language badge for scripts shared by several countries: the script's own sign on a colour field.
Draw Script(const std::string& text, std::uint32_t color) {
    // Text and colour are captured by value, because the returned function runs after the
    // arguments are gone.
    return [text, color](const Canvas& c, cairo_t* cr) {
        Rect(cr, 0, 0, kW, kH, color);
        c.TextFit(text, "Noto Sans CJK SC", true, kW / 2.0, kH / 2.0, 60, 52, Hex(0xFFFFFF));
    };
}

} // namespace

void FlagArt::AddAll(AtlasBuilder& atlas) {
    // The language becomes part of the sprite name, so renaming an entry renames its sprite. Two
    // entries may share a design, as "Chinese" and "ChineseSimplified" do; each still gets a
    // sprite of its own.
    const struct {
        const char* language;
        Draw draw;
    } flags[] = {
        {"English", UnionFlag},
        {"Chinese", ChinaFlag},
        {"ChineseSimplified", ChinaFlag},
        {"ChineseTraditional", Script("繁", 0xC0392B)},
        {"French", [](const Canvas&, cairo_t* cr) { Vertical3(cr, 0x0055A4, 0xFFFFFF, 0xEF4135); }},
        {"German", [](const Canvas&, cairo_t* cr) { Horizontal3(cr, 0x000000, 0xDD0000, 0xFFCE00); }},
        {"Spanish", SpainFlag},
        {"Italian", [](const Canvas&, cairo_t* cr) { Vertical3(cr, 0x009246, 0xFFFFFF, 0xCE2B37); }},
        {"Japanese", JapanFlag},
        {"Korean", KoreaFlag},
        {"Portuguese", PortugalFlag},
        {"Russian", [](const Canvas&, cairo_t* cr) { Horizontal3(cr, 0xFFFFFF, 0x0039A6, 0xD52B1E); }},
        {"Dutch", [](const Canvas&, cairo_t* cr) { Horizontal3(cr, 0xAE1C28, 0xFFFFFF, 0x21468B); }},
        {"Polish", PolandFlag},
        {"Turkish", TurkeyFlag},
    };
    for (const auto& f : flags) {
        atlas.Add(std::string("Flag_") + f.language, Flag(f.draw));
    }
}

} // namespace artgen
