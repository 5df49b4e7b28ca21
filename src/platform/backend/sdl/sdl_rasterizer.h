#pragma once

#include "platform/backend/sdl/sdl_context.h"
#include "platform/render/rasterizer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Draws lists off screen with SDL's software renderer and decodes PNG and JPEG with SDL_image.
// Works without a display; the window backend uses it for screenshots and pictures too.
class SdlRasterizer : public Rasterizer {
public:
    // Pictures wider or taller than this are refused.
    static constexpr int kMaxPictureSide = 8192;
    // Pictures with more pixels than this are refused.
    static constexpr std::int64_t kMaxPicturePixels = 40'000'000;

    // Renders the list at width x height into a PNG file; false (with a log line) on failure.
    bool SavePng(const std::string& path, const DrawList& list, int width, int height) override;
    // Decodes a picture into straight RGBA; nullptr (with a log line) for data that is not one or too large.
    std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, const std::string& name) override;

private:
    SdlContext context_;
};

} // namespace platform
