#pragma once

#include "platform/render/texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A rectangle in pixels (source) or window pixels with y down (target).
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// Colour with straight alpha, each channel 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// One textured quad; a null texture fills the target with the colour.
struct DrawItem {
    std::shared_ptr<const Texture> texture;
    Rect source;
    Rect target;
    float rotationDegrees = 0; // clockwise on screen, about the target's centre
    Color color;
    // When clipped, only the part inside clip (window pixels, y down) shows.
    bool clipped = false;
    Rect clip{};
};

// What one frame shows, back to front.
struct DrawList {
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawItem> items;

    void Clear() { items.clear(); }
};

} // namespace platform
