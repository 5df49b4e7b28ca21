#pragma once

#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

namespace platform {

// The touchable area of an object, a rectangle in its local UI units. With autoSize it follows the rectangle
// of the widget on the same object.
class BoxCollider : public Component {
public:
    bool autoSize = true;
    Vec3 center;
    float width = 0;
    float height = 0;

    // Whether a world-space point lies inside.
    bool Contains(const Vec3& world) const;
};

} // namespace platform
