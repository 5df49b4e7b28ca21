/*
 * Wraps a cairo image surface and its drawing context, and adds colour helpers, shapes, fitted
 * text, blur and compositing. Shape and text path methods only append to the current path; a fill
 * method or the caller's own cairo call then paints and clears it. Blur alone bypasses the context
 * and edits the pixel bytes, so it brackets its work with a flush and a dirty mark. A canvas owns
 * both handles and hands them over when moved.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace artgen {

// Splits 0xRRGGBB into channels of 0..1: 0x2F74C0 gives 47, 116 and 192 over 255.
Rgba Hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Blends alpha as well. t is not clamped, so a value outside 0..1 extrapolates.
Rgba Mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(const Rgba& c, double amount) {
    // The target takes the colour's own alpha, so only brightness changes: grey 0.5 becomes 0.6
    // with +0.2 and 0.4 with -0.2.
    const Rgba target = amount > 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
    return Mix(c, target, std::abs(amount));
}

Canvas::Canvas(int w, int h) : width(w), height(h) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    // Both handles are null after the canvas was moved from.
    if (cr != nullptr) {
        cairo_destroy(cr);
    }
    if (surface != nullptr) {
        cairo_surface_destroy(surface);
    }
}

Canvas::Canvas(Canvas&& other) noexcept
    : surface(std::exchange(other.surface, nullptr)), cr(std::exchange(other.cr, nullptr)),
      width(other.width), height(other.height) {}

// Swapping hands the old surface to the other canvas, whose destructor releases it.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(surface, other.surface);
    std::swap(cr, other.cr);
    std::swap(width, other.width);
    std::swap(height, other.height);
    return *this;
}

void Canvas::SetColor(const Rgba& c) const {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double radius) const {
    // The radius is capped at half the shorter side, or the corner arcs would overlap: 100x40 with
    // radius 30 uses 20 and becomes a pill.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Canvas::Star(double cx, double cy, double outer, double inner, int points, double rotation) const {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn puts the first vertex at the top. Outer and inner radii
        // alternate, so five points mean ten vertices, 36 degrees apart.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Canvas::Polygon(double cx, double cy, double radius, int sides, double rotation) const {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        const double a = rotation - M_PI / 2 + i * 2 * M_PI / sides;
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void Canvas::FillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1) const {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference, so this drops only the local one; the gradient remains
    // the source until another is set.
    cairo_pattern_destroy(p);
}

void Canvas::FillRadial(const Rgba& inner, const Rgba& outer, double cx, double cy, double r) const {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Canvas::TextPath(const std::string& text, const char* family, bool bold, double cx, double cy,
                      double maxW, double maxH, bool squeeze, double tracking) const {
    cairo_save(cr);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 100);
    // Drops any path the caller had pending, so shapes must be filled before text is added.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    if (tracking == 0) {
        cairo_text_path(cr, text.c_str());
    } else {
        // Letters are added byte by byte, so tracking suits only single-byte characters. It is a
        // fraction of the font size: 0.1 adds 10 units at size 100.
        for (char ch : text) {
            const char glyph[2] = {ch, 0};
            cairo_text_path(cr, glyph);
            cairo_rel_move_to(cr, tracking * 100, 0);
        }
    }
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_path_t* path = cairo_copy_path(cr);
    // Save and restore do not cover the path, so the measuring copy must be cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
    // Empty or blank text has no extent; returning here avoids dividing by zero and leaves no
    // path.
    if (x1 <= x0 || y1 <= y0) {
        cairo_path_destroy(path);
        return;
    }
    // Text measuring 150x75 in a 60x60 box could scale by 0.4 across and 0.8 down. Normally both
    // axes use 0.4, giving 60x30; with squeeze the height keeps 0.8 and only the width narrows,
    // giving 60x60.
    const double s = std::min(maxW / (x1 - x0), maxH / (y1 - y0));
    const double sy = squeeze ? maxH / (y1 - y0) : s;
    const double sx = squeeze ? std::min(sy, maxW / (x1 - x0)) : s;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, sy);
    // Centres the outline's bounding box rather than its baseline or advance width.
    cairo_translate(cr, -(x0 + x1) / 2, -(y0 + y1) / 2);
    cairo_append_path(cr, path);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void Canvas::TextFit(const std::string& text, const char* family, bool bold, double cx, double cy,
                     double maxW, double maxH, const Rgba& color) const {
    TextPath(text, family, bold, cx, cy, maxW, maxH);
    SetColor(color);
    cairo_fill(cr);
}

namespace {

// One horizontal box-blur pass over premultiplied ARGB rows (or columns when stride says so).
void BoxPass(std::uint8_t* data, int count, int length, int step, int lineStride, int radius) {
    // The line is copied first because results overwrite it while later windows still need the
    // original values.
    std::vector<int> line(static_cast<size_t>(length) * 4);
    const int window = radius * 2 + 1;
    for (int l = 0; l < count; ++l) {
        std::uint8_t* base = data + static_cast<ptrdiff_t>(l) * lineStride;
        for (int i = 0; i < length; ++i) {
            for (int c = 0; c < 4; ++c) {
                line[static_cast<size_t>(i) * 4 + c] = base[static_cast<ptrdiff_t>(i) * step + c];
            }
        }
        int sum[4] = {0, 0, 0, 0};
        // Positions past the ends repeat the edge pixel: with radius 2, the first window reads
        // pixels 0, 0, 0, 1, 2.
        for (int i = -radius; i <= radius; ++i) {
            const int j = std::clamp(i, 0, length - 1);
            for (int c = 0; c < 4; ++c) {
                sum[c] += line[static_cast<size_t>(j) * 4 + c];
            }
        }
        for (int i = 0; i < length; ++i) {
            for (int c = 0; c < 4; ++c) {
                base[static_cast<ptrdiff_t>(i) * step + c] = static_cast<std::uint8_t>(sum[c] / window);
            }
            // Sliding the window drops one pixel and adds one, so the cost does not grow with the
            // radius.
            const int out = std::clamp(i - radius, 0, length - 1);
            const int in = std::clamp(i + radius + 1, 0, length - 1);
            for (int c = 0; c < 4; ++c) {
                sum[c] += line[static_cast<size_t>(in) * 4 + c] - line[static_cast<size_t>(out) * 4 + c];
            }
        }
    }
}

} // namespace

void Canvas::Blur(int radius) {
    if (radius <= 0) {
        return;
    }
    cairo_surface_flush(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Three box passes come close to a Gaussian, and colour can spread up to three times the
    // radius. The second call swaps the pixel step and row stride to run down the columns.
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, height, width, 4, stride, radius);
        BoxPass(data, width, height, stride, 4, radius);
    }
    cairo_surface_mark_dirty(surface);
}

void Canvas::Paint(const Canvas& other, double x, double y, double scale, double alpha) const {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The source is fixed to the transform in force now, so translate and scale must come first.
    // The filter belongs to this new source and has to be set after it.
    cairo_set_source_surface(cr, other.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

} // namespace artgen
