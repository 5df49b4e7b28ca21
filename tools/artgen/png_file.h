#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

class Canvas;

/// Writes straight-alpha PNG files, with the colour of transparent pixels bled from their neighbours.
class PngFile {
public:
    /// Writes a canvas as an RGBA PNG (every pixel opaque when opaque is true); false when the file cannot be
    /// written.
    static bool Write(const std::string& path, const Canvas& canvas, bool opaque);
    /// Writes raw 8-bit rows (4 channels when hasAlpha, else 3) as a PNG; false on failure.
    static bool WriteRaw(const std::string& path, int width, int height,
                         const std::vector<std::uint8_t>& pixels, bool hasAlpha);
    /// The RGBA pixels Write stores for a canvas.
    static std::vector<std::uint8_t> Pixels(const Canvas& canvas, bool opaque);
    /// Converts a premultiplied canvas to straight RGBA and gives fully transparent pixels nearby colours.
    static std::vector<std::uint8_t> StraightRgba(const Canvas& canvas, int bleedSteps);
};

} // namespace artgen
