/*
 * Brings the world point into the object's local space and tests it against one axis-aligned
 * rectangle, edges included.
 */
#include "platform/ui/box_collider.h"

#include "platform/ui/widget.h"

namespace platform {

bool BoxCollider::Contains(const Vec3& world) const {
    const Vec3 local = Object()->InverseTransformPoint(world);
    Rect rect{center.x - width / 2, center.y - height / 2, width, height};
    // With no widget on the object, center, width and height still apply.
    if (autoSize) {
        if (const auto* widget = GetComponent<Widget>()) {
            rect = widget->LocalRect();
        }
    }
    return local.x >= rect.x && local.x <= rect.x + rect.w && local.y >= rect.y && local.y <= rect.y + rect.h;
}

} // namespace platform
