#pragma once

#include "platform/render/draw_list.h"

#include <memory>

namespace platform {
class SceneObject;
}

namespace platform {

class Widget;

// Hands widgets the means to add quads for themselves: rectangles in the widget's local UI units become
// window-pixel quads with the widget's world transform, alpha, colour and panel clipping applied.
class WidgetDrawer {
public:
    WidgetDrawer(DrawList& list, int screenWidth, int screenHeight)
        : list_(list), width_(screenWidth), height_(screenHeight) {}

    // Starts drawing one widget whose final alpha (its own, its ancestors' and its panel's) is alpha. The
    // caller worked out what lies above it: the clip of the clipping panels over it, in window pixels (x, y,
    // width, height; when clipped), the nearest object with a UI root (itself included; null for none), and
    // whether the widget or any object above it is turned about x or y.
    void Begin(const Widget& widget, float alpha, bool clipped, const Rect& clip, const SceneObject* uiRoot,
               bool turned);
    // A textured (or, with no texture, filled) rectangle in the widget's local space.
    void Quad(const Rect& local, const std::shared_ptr<const Texture>& texture, const Rect& source,
              const Color& color);
    // A whole texture whose top left corner lands on a whole window pixel when it is drawn upright, so
    // pictures made at their drawn size (text) stay sharp.
    void PixelQuad(const Rect& local, const std::shared_ptr<const Texture>& texture, const Color& color);

    // Window pixels per UI unit for the present widget: the scale of the UI root above it, without the
    // scales of the objects between (so a scale animation does not change it).
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Whether the present widget is clipped by a panel, and the clip in window pixels (y down).
    bool Clipped() const { return clipped_; }
    const Rect& Clip() const { return clip_; }

private:
    void Add(const Rect& local, const std::shared_ptr<const Texture>& texture, const Rect& source,
             const Color& color, bool snap);

    DrawList& list_;
    int width_;
    int height_;
    const Widget* widget_ = nullptr;
    float alpha_ = 1;
    float flipX_ = 1;
    float flipY_ = 1;
    float rotation_ = 0;
    float pixelsPerUnit_ = 1;
    bool clipped_ = false;
    Rect clip_;
};

} // namespace platform
