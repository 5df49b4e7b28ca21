#pragma once

#include "platform/scene/vec3.h"
#include "platform/tween/tweener.h"

namespace platform {

// Turns its object: local Euler angles in degrees, interpolated angle by angle (no shortest path, so 0 to 270
// turns three quarters).
class TweenRotation : public Tweener {
public:
    // The values at factor 0 and at factor 1.
    Vec3 from;
    Vec3 to;

    // The object's present local rotation.
    Vec3 Value() const { return Object()->LocalRotation(); }
    // Adds or reuses one on object and runs it from the present local rotation to `to`.
    static TweenRotation* Begin(SceneObject* object, float duration, const Vec3& to);

protected:
    void Apply(float t) override;
};

} // namespace platform
