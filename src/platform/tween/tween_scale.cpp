/*
 * Writes the whole local scale at each Apply, so other changes to it are overwritten.
 */
#include "platform/tween/tween_scale.h"

namespace platform {

TweenScale* TweenScale::Begin(SceneObject* object, float duration, const Vec3& to) {
    return BeginOn<TweenScale>(object, duration, to);
}

void TweenScale::Apply(float t) {
    Object()->SetLocalScale(Mix(from, to, t));
}

} // namespace platform
