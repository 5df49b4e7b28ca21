#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A piece of text's size in pixels: its advance width, the font's line height and the distance from the top
// of that line to the baseline.
struct TextExtent {
    int width = 0;
    int height = 0;
    int ascent = 0;
};

// Draws off screen and decodes pictures, for backends without a window of their own.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    // Renders the list at width x height into a PNG file; false (with a log line) on failure.
    virtual bool SavePng(const std::string& path, const DrawList& list, int width, int height) = 0;
    // Decodes a picture; nullptr for data that is not one or exceeds the size limits.
    virtual std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, const std::string& name) = 0;
    // The order of pixels it draws pictures from without converting them (Texture::Reorder).
    virtual PixelOrder DrawnPixelOrder() const { return PixelOrder::rgba; }
    // White text on transparent pixels (straight alpha) at a font size in pixels, one line; nullptr for
    // empty text or when no font can be used.
    virtual std::shared_ptr<Texture> RenderText(const std::string& /*utf8*/, int /*pixelSize*/,
                                                bool /*bold*/) {
        return nullptr;
    }
    // The size RenderText's picture of the text has; an estimate when no font can be used.
    virtual TextExtent MeasureText(const std::string& utf8, int pixelSize, bool /*bold*/) {
        return EstimateText(utf8, pixelSize);
    }

    // The stand-in measure without fonts: 0.6 of the size a character, lines 1.2 sizes apart.
    static TextExtent EstimateText(std::string_view utf8, int pixelSize) {
        int characters = 0;
        for (const char c : utf8) {
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0; // not a continuation byte
        }
        return {static_cast<int>(0.6 * pixelSize * characters + 0.5), static_cast<int>(1.2 * pixelSize + 0.5),
                static_cast<int>(0.95 * pixelSize + 0.5)};
    }
};

} // namespace platform
