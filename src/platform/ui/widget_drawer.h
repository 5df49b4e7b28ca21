#pragma once

#include "platform/render/draw_list.h"

#include <memory>

namespace platform {

class Widget;

// Hands widgets the means to add quads for themselves: rectangles in the widget's local UI units become
// window-pixel quads with the widget's world transform, alpha and colour applied.
class WidgetDrawer {
public:
    WidgetDrawer(DrawList& list, int screenWidth, int screenHeight)
        : list_(list), width_(screenWidth), height_(screenHeight) {}

    // Starts drawing one widget whose final alpha (its own, its ancestors' and its panel's) is alpha.
    void Begin(const Widget& widget, float alpha);
    // A textured (or, with no texture, filled) rectangle in the widget's local space.
    void Quad(const Rect& local, const std::shared_ptr<const Texture>& texture, const Rect& source,
              const Color& color);

private:
    DrawList& list_;
    int width_;
    int height_;
    const Widget* widget_ = nullptr;
    float alpha_ = 1;
    float flipX_ = 1;
    float flipY_ = 1;
    float rotation_ = 0;
};

} // namespace platform
