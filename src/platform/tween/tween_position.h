#pragma once

#include "platform/scene/vec3.h"
#include "platform/tween/tweener.h"

namespace platform {

// Moves its object's local position between two points.
class TweenPosition : public Tweener {
public:
    // The values at factor 0 and at factor 1.
    Vec3 from;
    Vec3 to;

    // The object's present local position.
    Vec3 Value() const { return Object()->LocalPosition(); }
    // Adds or reuses one on object and runs it from the present local position to `to`.
    static TweenPosition* Begin(SceneObject* object, float duration, const Vec3& to);

protected:
    void Apply(float t) override;
};

} // namespace platform
