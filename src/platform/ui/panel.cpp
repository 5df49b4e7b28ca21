/*
 * Holds the depth, alpha and clip rectangle of a drawing layer and marks the scene dirty when they
 * change. The static methods walk from an object up through its parents, one to find the nearest
 * panel, the other to test a point against the clips on the way.
 */
#include "platform/ui/panel.h"

#include "platform/scene/scene_manager.h"

#include <algorithm>

namespace platform {

void Panel::SetDepth(int depth) {
    if (depth != depth_) {
        depth_ = depth;
        Scene().MarkDirty();
    }
}

void Panel::SetAlpha(float alpha) {
    if (alpha != alpha_) {
        alpha_ = alpha;
        Scene().MarkDirty();
    }
}

void Panel::SetClipping(const Rect& local) {
    clipping_ = true;
    clip_ = local;
    Scene().MarkDirty();
}

void Panel::ClearClipping() {
    if (clipping_) {
        clipping_ = false;
        Scene().MarkDirty();
    }
}

// All four corners are transformed because a turned object may have any of them outermost. The
// result is the upright box around them, so for a turned panel it is larger than the rectangle
// itself.
Rect Panel::WorldClip() const {
    const Vec3 corners[4] = {Object()->TransformPoint({clip_.x, clip_.y}),
                             Object()->TransformPoint({clip_.x + clip_.w, clip_.y}),
                             Object()->TransformPoint({clip_.x, clip_.y + clip_.h}),
                             Object()->TransformPoint({clip_.x + clip_.w, clip_.y + clip_.h})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool Panel::VisibleAt(const SceneObject* object, const Vec3& world) {
    for (const SceneObject* at = object; at != nullptr; at = at->Parent()) {
        const auto* panel = at->GetComponent<Panel>();
        // A disabled panel does not clip, though Of still returns it.
        if (panel != nullptr && panel->Enabled() && panel->clipping_) {
            const Rect r = panel->WorldClip();
            // Points on the edge count as inside; one clip that misses the point is enough to hide
            // it.
            if (world.x < r.x || world.x > r.x + r.w || world.y < r.y || world.y > r.y + r.h) {
                return false;
            }
        }
    }
    return true;
}

Panel* Panel::Of(const SceneObject* object) {
    for (const SceneObject* at = object; at != nullptr; at = at->Parent()) {
        if (auto* panel = at->GetComponent<Panel>()) {
            return panel;
        }
    }
    return nullptr;
}

} // namespace platform
