#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

/// An RGBA colour with components from 0 to 1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

/// Makes a colour from a 0xRRGGBB value and an alpha.
Rgba Hex(std::uint32_t rgb, double alpha = 1.0);

/// Mixes two colours: t = 0 gives a, t = 1 gives b.
Rgba Mix(const Rgba& a, const Rgba& b, double t);

/// Lightens (amount > 0, towards white) or darkens (amount < 0, towards black) a colour.
Rgba Shade(const Rgba& c, double amount);

/// One premultiplied ARGB32 drawing surface with its Cairo context and the drawing helpers all art shares.
class Canvas {
public:
    /// Creates a transparent canvas of the given size in pixels.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    /// Moves the surface and context; the source becomes empty.
    Canvas(Canvas&& other) noexcept;
    /// Moves the surface and context; the source becomes empty.
    Canvas& operator=(Canvas&& other) noexcept;

    /// The Cairo context to draw with.
    cairo_t* Cr() const { return cr; }
    /// The Cairo surface drawn on.
    cairo_surface_t* Surface() const { return surface; }
    /// Width in pixels.
    int Width() const { return width; }
    /// Height in pixels.
    int Height() const { return height; }

    /// Sets the source to a solid colour.
    void SetColor(const Rgba& c) const;
    /// Adds a rounded rectangle to the current path.
    void RoundedRect(double x, double y, double w, double h, double radius) const;
    /// Adds a five-pointed (or n-pointed) star to the current path.
    void Star(double cx, double cy, double outer, double inner, int points, double rotation = 0) const;
    /// Adds a regular polygon to the current path.
    void Polygon(double cx, double cy, double radius, int sides, double rotation = 0) const;
    /// Fills the current path with a vertical gradient from top to bottom colour and clears the path.
    void FillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1) const;
    /// Fills the current path with a radial gradient and clears the path.
    void FillRadial(const Rgba& inner, const Rgba& outer, double cx, double cy, double r) const;
    /// Draws text centred on (cx, cy) with its ink scaled to fit within maxW x maxH.
    void TextFit(const std::string& text, const char* family, bool bold, double cx, double cy, double maxW,
                 double maxH, const Rgba& color) const;
    /// Adds the outline of text centred on (cx, cy), its ink fitted into maxW x maxH, to the current path.
    /// With squeeze the ink always fills maxH and is narrowed (never widened) to fit maxW; tracking (a
    /// fraction of the font size, ASCII text only) moves the letters closer together when negative.
    void TextPath(const std::string& text, const char* family, bool bold, double cx, double cy, double maxW,
                  double maxH, bool squeeze = false, double tracking = 0) const;
    /// Blurs the whole canvas with a box blur applied three times (close to a Gaussian).
    void Blur(int radius);
    /// Copies another canvas onto this one at (x, y), scaled by scale, with the given opacity.
    void Paint(const Canvas& other, double x, double y, double scale = 1.0, double alpha = 1.0) const;

private:
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace artgen
