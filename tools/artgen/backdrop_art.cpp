/*
 * Paints full-size table backgrounds entirely from arithmetic, with no source images. Each picture
 * starts with a ground, which computes every pixel through a shader callback, and some then get a
 * faint pattern drawn over it with cairo. That order is fixed, because the ground overwrites the
 * whole surface. All randomness comes from a hash of coordinates and a constant seed, so a given
 * name yields the same noise on each run.
 */
#include "backdrop_art.h"

#include "suit_shape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace artgen {

namespace {

constexpr int W = BackdropArt::kWidth;
constexpr int H = BackdropArt::kHeight;

// Unsigned arithmetic wraps by definition, so large products and negative coordinates are fine.
// The shifts fold high bits into the low ones, which are the bits Rand01 keeps.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double Rand01(int x, int y, std::uint32_t seed) {
    // Keeps the low 24 bits and divides by their maximum, so both 0 and 1 can occur.
    return (Hash(x, y, seed) & 0xffffff) / double(0xffffff);
}

// Smooth value noise in 0..1 with a lattice of the given cell size.
double ValueNoise(double x, double y, double cell, std::uint32_t seed) {
    // Blends the random values of the four surrounding lattice corners. With cell 6, x = 9 gives
    // fx = 1.5: cell 1, tx = 0.5, halfway between corners 1 and 2. The curve 3t² - 2t³ flattens at
    // both ends, so no creases show where cells meet.
    const double fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Rand01(ix, iy, seed), b = Rand01(ix + 1, iy, seed);
    const double c = Rand01(ix, iy + 1, seed), d = Rand01(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

using Shader = std::function<Rgba(int x, int y)>;

// Calls the shader for each pixel of a W x H area, so the canvas must be at least that large. The
// shader's alpha is ignored and every pixel is stored opaque, which also makes its plain colour
// valid as premultiplied data. Flush and mark_dirty must enclose the direct writes, or cairo could
// work from stale content.
void RunShader(const Canvas& c, const Shader& shader) {
    cairo_surface_flush(c.Surface());
    std::uint8_t* data = cairo_image_surface_get_data(c.Surface());
    const int stride = cairo_image_surface_get_stride(c.Surface());
    for (int y = 0; y < H; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < W; ++x) {
            const Rgba p = shader(x, y);
            auto ch = [](double v) {
                // Shaders may overshoot 0..1 through grain or highlights, so the clamp keeps a
                // channel from spilling into its neighbour's bits. Adding 0.5 rounds: 0.5 becomes
                // 128.
                return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
            };
            row[x] = 0xff000000u | ch(p.r) << 16 | ch(p.g) << 8 | ch(p.b);
        }
    }
    cairo_surface_mark_dirty(c.Surface());
}

// Brightness factor: 1 in the middle, falling with the squared distance. At a corner both terms
// are (2/3)², about 0.89 together, so strength 0.18 leaves roughly 0.84.
double Vignette(int x, int y, double strength) {
    const double dx = (x - W / 2.0) / (W * 0.75), dy = (y - H / 2.0) / (H * 0.75);
    return 1 - strength * std::min(1.0, dx * dx + dy * dy);
}

Rgba Scale(const Rgba& c, double k) {
    return {c.r * k, c.g * k, c.b * k, 1};
}

// Felt: a radial light in the middle, a fine grain and a darker rim.
void Felt(const Canvas& c, std::uint32_t centre, std::uint32_t rim, std::uint32_t seed) {
    const Rgba a = Hex(centre), b = Hex(rim);
    RunShader(c, [&](int x, int y) {
        const double dx = (x - W / 2.0) / W, dy = (y - H * 0.42) / H;
        // The light sits at 42% of the height, a little above the middle that Vignette uses.
        // Squaring t below keeps the lit area broad before the rim colour takes over.
        const double t = std::min(1.0, std::sqrt(dx * dx * 1.6 + dy * dy * 1.1) * 1.45);
        Rgba col = Mix(a, b, t * t);
        // Three noise sizes, per pixel, 6 pixels and 90 pixels, are centred on zero and change the
        // brightness by at most about 6% either way. Separate seeds keep the layers from lining
        // up.
        const double grain = (Rand01(x, y, seed) - 0.5) * 0.035 +
                             (ValueNoise(x, y, 6, seed + 1) - 0.5) * 0.03 +
                             (ValueNoise(x, y, 90, seed + 2) - 0.5) * 0.05;
        return Scale(col, (1 + grain) * Vignette(x, y, 0.18));
    });
}

void Wood(const Canvas& c, std::uint32_t light, std::uint32_t dark, std::uint32_t seed) {
    const Rgba a = Hex(light), b = Hex(dark);
    // The width of 1080 divides into exactly six planks of 180 pixels.
    const int plank = 180;
    RunShader(c, [&](int x, int y) {
        const int p = x / plank;
        const double local = x - p * plank;
        // Each plank is cut from a different part of the log: its own offset, grain density and tone.
        const double offset = Rand01(p, 0, seed) * 5000;
        const double yy = y + offset;
        const double density = 0.07 + 0.05 * Rand01(p, 3, seed);
        // Squeezing yy stretches the noise along the plank, so the rings bend slowly as they run
        // down. The warp moves them sideways by up to 51 pixels.
        const double warp =
            ValueNoise(local, yy * 0.06, 36, seed + 3) * 46 + ValueNoise(local, yy * 0.3, 9, seed + 4) * 5;
        // One ring spans 4 / density pixels, about 33 to 57. The sixth power then thins the wave
        // into narrow dark lines: 0.9 keeps 0.53, but 0.5 drops to 0.016.
        const double ring = 0.5 + 0.5 * std::sin((local + warp) * density * 2 * M_PI / 4);
        const double line = std::pow(ring, 6);
        const double fibre = ValueNoise(x, yy * 0.012, 1.7, seed + 5);
        const double tone = Rand01(p, 1, seed);
        const double t =
            0.18 + 0.38 * line + 0.22 * fibre + 0.3 * tone - 0.1 * ValueNoise(local, yy, 220, seed + 6);
        // The terms can add up to 1.08, hence the clamp before mixing.
        Rgba col = Mix(a, b, std::clamp(t, 0.0, 1.0));
        // Dark gaps between planks and at the butt joints along each plank.
        const double edge = std::min(local, plank - 1 - local);
        // Counting from either side, pixels 0 and 1 are dark, 2 and 3 softer, and 4 slightly lit
        // like a bevel. Two planks together therefore show a dark gap of 4 pixels.
        double k = edge < 1.5 ? 0.5 : edge < 3.5 ? 0.82 : edge < 5 ? 1.04 : 1.0;
        // Joints recur every 1300 to 1800 pixels, at a spacing and offset that differ by plank so
        // that they do not line up across the table.
        const double joint = std::fmod(yy + 700, 1300 + 500 * Rand01(p, 2, seed));
        k *= joint < 2 ? 0.55 : joint < 4 ? 0.85 : 1.0;
        k *= 1 + (Rand01(x, y, seed + 9) - 0.5) * 0.025;
        return Scale(col, k * Vignette(x, y, 0.22));
    });
}

void Gradient(const Canvas& c, std::uint32_t top, std::uint32_t bottom, double vignette, std::uint32_t seed) {
    const Rgba a = Hex(top), b = Hex(bottom);
    RunShader(c, [&](int x, int y) {
        // The x term tilts the gradient: the top right corner already starts at about 0.12, and t
        // reaches 1 only towards the bottom right.
        const double t = (y + 0.25 * x) / (H + 0.25 * W);
        // A faint dither keeps the long gradient free of bands.
        const double d = (Rand01(x, y, seed) - 0.5) / 255.0 * 1.5;
        Rgba col = Mix(a, b, t);
        col = Scale(col, Vignette(x, y, vignette));
        // The dither, at most 0.75 of an 8-bit level, is added after the vignette so that
        // darkening does not weaken it.
        return Rgba{col.r + d, col.g + d, col.b + d, 1};
    });
}

// Save and restore keep the source colour and line width from leaking out. Cairo does not save the
// path, so each callback must use up its own with a fill or stroke.
void Overlay(const Canvas& c, const std::function<void(cairo_t*)>& draw) {
    cairo_save(c.Cr());
    draw(c.Cr());
    cairo_restore(c.Cr());
}

void Bokeh(const Canvas& c, std::uint32_t seed, const Rgba& tint, int count) {
    Overlay(c, [&](cairo_t* cr) {
        for (int i = 0; i < count; ++i) {
            const double x = Rand01(i, 1, seed) * W, y = Rand01(i, 2, seed) * H;
            const double r = 30 + Rand01(i, 3, seed) * 110;
            cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, tint.a);
            // Alpha falls only to 70% by 0.8 of the radius and then drops to zero, which gives a
            // nearly flat disc with a soft rim. Each disc is filled separately, so overlaps grow
            // brighter.
            cairo_pattern_add_color_stop_rgba(p, 0.8, tint.r, tint.g, tint.b, tint.a * 0.7);
            cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    });
}

void SuitPattern(const Canvas& c, const Rgba& ink, double step, double size) {
    Overlay(c, [&](cairo_t* cr) {
        int row = 0;
        // Rows lie 0.866 of a step apart and odd ones shift by half a step, so neighbours are
        // equally far away: with step 150, offsets of 75 and 129.9 give 150.
        for (double y = step / 2; y < H + step; y += step * 0.866, ++row) {
            int col = 0;
            for (double x = (row % 2) ? step / 2 : 0; x < W + step; x += step, ++col) {
                SuitShape::Append(cr, static_cast<Suit>((col + row) % 4), x, y, size);
            }
        }
        cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a);
        cairo_fill(cr);
    });
}

void DiamondGrid(const Canvas& c, const Rgba& ink, double step, double width) {
    Overlay(c, [&](cairo_t* cr) {
        // Each start point sends out two lines, 30 degrees either side of vertical (0.577 is tan
        // 30°). They drift about 1108 pixels sideways, so starting H beyond both edges covers the
        // corners. One stroke for the whole path keeps the crossings from getting denser.
        for (double d = -H; d < W + H; d += step) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + H * 0.577, H);
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d - H * 0.577, H);
        }
        cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    });
}

void Deco(const Canvas& c, const Rgba& ink) {
    Overlay(c, [&](cairo_t* cr) {
        const double s = 120;
        int row = 0;
        for (double y = 0; y < H + s; y += s / 2, ++row) {
            for (double x = (row % 2) ? s / 2 : 0; x < W + s; x += s) {
                for (int k = 0; k < 4; ++k) {
                    // Without a new sub-path, cairo would join each arc to the previous one with a
                    // straight line. The radii are 60, 46, 32 and 18, and the angles give the
                    // upper half.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y + s / 2, s / 2 - k * 14, M_PI, 2 * M_PI);
                }
            }
        }
        cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
}

void Waves(const Canvas& c, const Rgba& ink) {
    Overlay(c, [&](cairo_t* cr) {
        for (double y = -40; y < H + 40; y += 48) {
            cairo_move_to(cr, 0, y);
            for (double x = 0; x <= W; x += 6) {
                cairo_line_to(cr, x, y + 14 * std::sin(x / 70.0 + y / 210.0));
            }
        }
        cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
}

void Rays(const Canvas& c, const Rgba& ink) {
    Overlay(c, [&](cairo_t* cr) {
        // Each beam widens from 70 to 220 pixels, so neighbours overlap near the bottom. They
        // share one path and winding direction, and the single fill inks an overlap only once.
        for (int i = 0; i < 9; ++i) {
            const double x0 = 80 + i * 130;
            cairo_move_to(cr, x0, -10);
            cairo_line_to(cr, x0 + 70, -10);
            cairo_line_to(cr, x0 + 380, H);
            cairo_line_to(cr, x0 + 160, H);
            cairo_close_path(cr);
        }
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
        cairo_pattern_add_color_stop_rgba(p, 0, ink.r, ink.g, ink.b, ink.a);
        cairo_pattern_add_color_stop_rgba(p, 1, ink.r, ink.g, ink.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

} // namespace

// A name added here also needs a branch in Draw, or it gets the default felt.
const std::vector<std::string>& BackdropArt::Names() {
    static const std::vector<std::string> names = {"BG01", "BG02", "BG03", "BG32", "BG33", "BG34", "BG29",
                                                   "BG30", "BG31", "BG04", "BG05", "BG06", "BG07", "BG08"};
    return names;
}

Canvas BackdropArt::Draw(const std::string& name) {
    Canvas c(W, H);
    if (name == "BG02") {
        Felt(c, 0x2F74C0, 0x0F3468, 2);
    } else if (name == "BG03") {
        Felt(c, 0xA8323F, 0x4A0C18, 3);
    } else if (name == "BG32") {
        Wood(c, 0xC08A55, 0x8A5A30, 32);
    } else if (name == "BG33") {
        Gradient(c, 0x1F8A8A, 0x0D3F52, 0.25, 33);
        DiamondGrid(c, Rgba{1, 1, 1, 0.035}, 96, 2);
    } else if (name == "BG34") {
        Gradient(c, 0x3A2A78, 0x120C2E, 0.3, 34);
        Bokeh(c, 34, Rgba{0.75, 0.6, 1.0, 0.06}, 36);
    } else if (name == "BG29") {
        Gradient(c, 0x2E2922, 0x100E0C, 0.3, 29);
        Deco(c, Rgba{0.88, 0.72, 0.38, 0.13});
        Overlay(c, [](cairo_t* cr) {
            // Beyond the last stop the gradient stays fully transparent, so painting the whole
            // surface leaves the corners as they were.
            cairo_pattern_t* p =
                cairo_pattern_create_radial(W / 2.0, H * 0.45, 0, W / 2.0, H * 0.45, H * 0.55);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.95, 0.78, 0.4, 0.12);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.78, 0.4, 0);
            cairo_set_source(cr, p);
            cairo_paint(cr);
            cairo_pattern_destroy(p);
        });
    } else if (name == "BG30") {
        Gradient(c, 0xF08A5D, 0x6A2C70, 0.2, 30);
        Waves(c, Rgba{1, 1, 1, 0.05});
    } else if (name == "BG31") {
        Felt(c, 0x1C9C6E, 0x06402B, 31);
        SuitPattern(c, Rgba{1, 1, 1, 0.035}, 150, 46);
    } else if (name == "BG04") {
        Gradient(c, 0x56677A, 0x1E2630, 0.25, 4);
    } else if (name == "BG05") {
        Wood(c, 0x6B4630, 0x3A2216, 5);
    } else if (name == "BG06") {
        Gradient(c, 0x2AB3D6, 0x0B3C6B, 0.2, 6);
        Rays(c, Rgba{1, 1, 1, 0.07});
    } else if (name == "BG07") {
        Felt(c, 0x6E4AA8, 0x2A1648, 7);
    } else if (name == "BG08") {
        Felt(c, 0x4A4E55, 0x17191C, 8);
        DiamondGrid(c, Rgba{0, 0, 0, 0.08}, 64, 1.5);
    } else {
        // BG01 has no branch of its own and is drawn here, as is any unknown name.
        Felt(c, 0x2E9650, 0x0E4A24, 1);
    }
    return c;
}

} // namespace artgen
