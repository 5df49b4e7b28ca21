#pragma once

#include "platform/backend/sdl/sdl_context.h"
#include "platform/backend/sdl/sdl_text_renderer.h"
#include "platform/render/rasterizer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Draws lists off screen with SDL's software renderer, decodes PNG and JPEG with SDL_image and draws text
// with SDL_ttf. Works without a display; the window backend uses it for screenshots, pictures and text too.
class SdlRasterizer : public Rasterizer {
public:
    // Pictures wider or taller than this are refused.
    static constexpr int kMaxPictureSide = 8192;
    // Pictures with more pixels than this are refused.
    static constexpr std::int64_t kMaxPicturePixels = 40'000'000;

    // Text uses the fonts in fontFolder (the data folder's Fonts); without it text is measured by estimate
    // and not drawn.
    explicit SdlRasterizer(std::string fontFolder = {}) : text_(std::move(fontFolder)) {}

    // Renders the list at width x height into a PNG file; false (with a log line) on failure.
    bool SavePng(const std::string& path, const DrawList& list, int width, int height) override;
    // Decodes a picture into straight RGBA; nullptr (with a log line) for data that is not one or too large.
    std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, const std::string& name) override;
    // SDL's software renderer blends from its first layout, ARGB8888: BGRA in memory on a little-endian
    // machine.
    PixelOrder DrawnPixelOrder() const override;
    // One line of white text, cached; nullptr for empty text or without fonts.
    std::shared_ptr<Texture> RenderText(const std::string& utf8, int pixelSize, bool bold) override {
        return text_.Render(utf8, pixelSize, bold);
    }
    TextExtent MeasureText(const std::string& utf8, int pixelSize, bool bold) override {
        return text_.Measure(utf8, pixelSize, bold);
    }
    // The text renderer, for its cache counts.
    const SdlTextRenderer& Text() const { return text_; }

private:
    SdlContext context_;
    SdlTextRenderer text_;
};

} // namespace platform
