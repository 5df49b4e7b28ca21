/*
 * Sets the object's local position to the mix of from and to at each factor applied.
 */
#include "platform/tween/tween_position.h"

namespace platform {

TweenPosition* TweenPosition::Begin(SceneObject* object, float duration, const Vec3& to) {
    return BeginOn<TweenPosition>(object, duration, to);
}

void TweenPosition::Apply(float t) {
    Object()->SetLocalPosition(Mix(from, to, t));
}

} // namespace platform
