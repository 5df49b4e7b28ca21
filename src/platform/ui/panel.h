#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

namespace platform {

// A drawing layer: every widget belongs to the nearest panel above it (or to none, depth 0). Panels draw in
// depth order; inside a panel, widgets draw by their own depth, then in tree order.
class Panel : public Component {
public:
    int Depth() const { return depth_; }
    void SetDepth(int depth);
    // Multiplies the alpha of every widget of the panel.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

    // Clips everything below this object, drawing and taps, to a rectangle in its local UI units.
    void SetClipping(const Rect& local);
    // Stops clipping.
    void ClearClipping();
    // Whether the panel clips, and to what rectangle.
    bool IsClipping() const { return clipping_; }
    const Rect& ClipRect() const { return clip_; }
    // The clip rectangle's bounds in world space (window pixels from the centre, y up; x, y bottom left).
    Rect WorldClip() const;

    // The panel a widget on this object draws in, or nullptr.
    static Panel* Of(const SceneObject* object);
    // Whether a world point lies inside the clip of every enabled clipping panel on the object or above it.
    static bool VisibleAt(const SceneObject* object, const Vec3& world);

private:
    int depth_ = 0;
    float alpha_ = 1;
    bool clipping_ = false;
    Rect clip_;
};

} // namespace platform
