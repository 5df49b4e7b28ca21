/*
 * Walks a subtree and grows one box around the rectangles of its enabled widgets, measured in the
 * space object's local units.
 */
#include "platform/ui/widget_bounds.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace platform {

namespace {

void Collect(const SceneObject& space, const SceneObject& at, bool includeInactive, bool& any, float& left,
             float& bottom, float& right, float& top) {
    // An inactive object cuts off everything below it, whereas a disabled widget is left out alone
    // and its children still count.
    if (!includeInactive && !at.ActiveSelf()) {
        return;
    }
    if (const auto* widget = at.GetComponent<Widget>(); widget != nullptr && widget->Enabled()) {
        const Rect r = widget->LocalRect();
        const Vec3 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
        for (const Vec3& corner : corners) {
            // All four corners go through world space, because under rotation any of them may be
            // the outermost.
            const Vec3 p = space.InverseTransformPoint(at.TransformPoint(corner));
            // The first point seeds the box; growing from the initial zeros would wrongly pull the
            // origin into it.
            if (!any) {
                left = right = p.x;
                bottom = top = p.y;
                any = true;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    }
    for (std::size_t i = 0; i < at.ChildCount(); ++i) {
        Collect(space, *at.Child(i), includeInactive, any, left, bottom, right, top);
    }
}

} // namespace

std::optional<Rect> WidgetBounds::Of(const SceneObject& space, const SceneObject& subtree,
                                     bool includeInactive) {
    bool any = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    Collect(space, subtree, includeInactive, any, left, bottom, right, top);
    if (!any) {
        return std::nullopt;
    }
    return Rect{left, bottom, right - left, top - bottom};
}

} // namespace platform
