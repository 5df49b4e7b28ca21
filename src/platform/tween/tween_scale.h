#pragma once

#include "platform/scene/vec3.h"
#include "platform/tween/tweener.h"

namespace platform {

// Grows or shrinks its object: local scale from one value to another.
class TweenScale : public Tweener {
public:
    // The values at factor 0 and at factor 1.
    Vec3 from;
    Vec3 to;

    // The object's present local scale.
    Vec3 Value() const { return Object()->LocalScale(); }
    // Adds or reuses one on object and runs it from the present local scale to `to`.
    static TweenScale* Begin(SceneObject* object, float duration, const Vec3& to);

protected:
    void Apply(float t) override;
};

} // namespace platform
