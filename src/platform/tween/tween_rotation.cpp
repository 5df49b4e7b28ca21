/*
 * Turns each eased factor into a local rotation, replacing whatever rotation the object had
 * before.
 */
#include "platform/tween/tween_rotation.h"

namespace platform {

TweenRotation* TweenRotation::Begin(SceneObject* object, float duration, const Vec3& to) {
    return BeginOn<TweenRotation>(object, duration, to);
}

void TweenRotation::Apply(float t) {
    Object()->SetLocalRotation(Mix(from, to, t));
}

} // namespace platform
