#pragma once

#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

#include <functional>

namespace platform {

// Receives the pointer gestures aimed at the collider of its object: press and release, tap, and a drag's
// start, movement (in window pixels, y up) and end.
class EventListener : public Component {
public:
    std::function<void()> onClick;
    std::function<void(bool pressed)> onPress;
    std::function<void()> onDragStart;
    std::function<void(const Vec3& deltaPixels)> onDrag;
    std::function<void()> onDragEnd;

    // The listener of an object, added when it has none.
    static EventListener* Get(SceneObject* object);
};

} // namespace platform
