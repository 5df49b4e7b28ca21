#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Draws off screen and decodes pictures, for backends without a window of their own.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    // Renders the list at width x height into a PNG file; false (with a log line) on failure.
    virtual bool SavePng(const std::string& path, const DrawList& list, int width, int height) = 0;
    // Decodes a picture; nullptr for data that is not one or exceeds the size limits.
    virtual std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, const std::string& name) = 0;
};

} // namespace platform
