/*
 * Looks up the widget at each Apply and sets its alpha to the mix of from and to; without one the
 * tween still runs its course.
 */
#include "platform/tween/tween_alpha.h"

#include "platform/log.h"
#include "platform/ui/widget.h"

namespace platform {

float TweenAlpha::Value() const {
    const auto* widget = GetComponent<Widget>();
    return widget != nullptr ? widget->Alpha() : 1.0f;
}

TweenAlpha* TweenAlpha::Begin(SceneObject* object, float duration, float to) {
    return BeginOn<TweenAlpha>(object, duration, to);
}

void TweenAlpha::Apply(float t) {
    if (auto* widget = GetComponent<Widget>()) {
        widget->SetAlpha(Mix(from, to, t));
    } else if (!warned_) {
        // Apply may run every frame, so the flag limits the warning to one per tween.
        warned_ = true;
        Log::Warning("alpha tween on " + Object()->Name() + " has no widget to fade");
    }
}

} // namespace platform
