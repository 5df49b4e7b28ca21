#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animated.h"

#include <functional>
#include <vector>

namespace platform {

// Base of the tweens: moves one property of its object from `from` to `to` over `duration` seconds.
// The enabled flag is the playing flag: an enabled tween on an active object advances once per frame in the
// animation phase, and disabling it pauses it where it is. A tween added to an active object therefore plays
// at once; set its fields right after adding it, or disable it.
// Timing: a run from one end finishes on the first step at which the time played reaches duration (within
// 1e-6 s), so 0.2 s at 60 frames a second finishes on the 12th step after it started; a run from mid-way
// needs only the part that is left. The delay counts from the last Play or ResetToBeginning, and the rest of
// the step in which it runs out already moves the tween. A once-tween that finishes applies exactly `to`
// (forward) or `from` (reverse), disables itself and then calls the finished callbacks, which may start it or
// another tween again. Loop and ping-pong never finish.
class Tweener : public Component, public Animated {
public:
    // How the factor maps onto the value between `from` and `to`.
    enum class Curve { linear, easeIn, easeOut, easeInOut };
    // What happens at the end: stop, start over, or turn around.
    enum class Style { once, loop, pingPong };

    // Leaves the animation system if it is still registered there.
    ~Tweener() override;

    // Seconds for a whole run from one end to the other; 0 lands on the end value at the next step.
    float duration = 1.0f;
    // Seconds to wait before moving.
    float delay = 0.0f;
    // Advance with real time, so a time scale of 0 does not stop it.
    bool ignoreTimeScale = false;
    // Easing of the factor; linear by default.
    Curve curve = Curve::linear;
    // What a run does at its end; once by default.
    Style style = Style::once;

    // Plays from the present factor towards `to` (forward) or `from` (reverse) and restarts the delay.
    void Play(bool forward);
    // Play(true): towards `to`.
    void PlayForward() { Play(true); }
    // Play(false): back towards `from`.
    void PlayReverse() { Play(false); }
    // Puts the factor at the start of the present direction (0 forward, 1 reverse), applies that value at
    // once and restarts the delay; it neither starts nor stops playing.
    void ResetToBeginning();
    // Puts the tween at factor (clamped to 0..1) and applies the value there through the curve.
    void Sample(float factor);
    // Position between `from` (0) and `to` (1), before the curve.
    float Factor() const { return static_cast<float>(factor_); }
    // The direction of the last Play, or of a ping-pong's present leg.
    bool PlaysForward() const { return forward_; }

    // Called each time a once-tween finishes; a one-shot callback is dropped after its first call.
    void AddOnFinished(std::function<void()> callback, bool oneShot = false);
    // Drops every finished callback.
    void ClearOnFinished() { onFinished_.clear(); }

protected:
    // Writes the value at the eased factor t; t is exactly 0 or 1 at the ends.
    virtual void Apply(float t) = 0;

    // Interpolates so that the ends are exact: a + (b - a) * 1 need not equal b in floating point.
    template <class V> static V Mix(const V& a, const V& b, float t) {
        return t <= 0 ? a : t >= 1 ? b : a + (b - a) * t;
    }

    // Shared body of the subclasses' Begin: adds or reuses a T on object, runs it from the present value to
    // `to` over duration seconds. Other settings of a reused tween (curve, style, delay, callbacks) stay.
    template <class T, class V> static T* BeginOn(SceneObject* object, float duration, const V& to);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Finished {
        std::function<void()> callback;
        bool oneShot;
    };

    void Animate() override;
    bool Ends() const override { return style == Style::once; }
    // Advances by dt seconds of movement; returns when the run is over or the step is used up.
    void Advance(double dt);
    void Finish();
    void SetRegistered(bool registered);

    double factor_ = 0;
    double delayWaited_ = 0;
    bool forward_ = true;
    bool registered_ = false;
    std::vector<Finished> onFinished_;
};

template <class T, class V> T* Tweener::BeginOn(SceneObject* object, float duration, const V& to) {
    if (object == nullptr) {
        return nullptr;
    }
    T* tween = object->GetComponent<T>();
    if (tween == nullptr) {
        tween = object->AddComponent<T>();
    }
    tween->duration = duration;
    tween->from = tween->Value();
    tween->to = to;
    tween->forward_ = true;
    tween->ResetToBeginning();
    tween->Play(true);
    return tween;
}

} // namespace platform
