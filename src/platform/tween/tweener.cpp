/*
 * Moves a factor between 0 and 1 over duration seconds and hands its eased value to Apply, which a
 * subclass turns into a property change. factor_ holds the linear progress; easing happens only on
 * the way to Apply, so a run reversed midway goes on from the same point. Enabling registers the
 * tween for Animate, and Finish disables it.
 */
#include "platform/tween/tweener.h"

#include "platform/engine.h"
#include "platform/time/time.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Frame times are sums of 1/60 in floats; a run this close to its end counts as arrived.
constexpr double kTolerance = 1e-6;

float Ease(Tweener::Curve curve, double factor) {
    const auto t = static_cast<float>(std::clamp(factor, 0.0, 1.0));
    // At factor 0.5 easeIn gives 0.25, easeOut 0.75 and easeInOut 0.5.
    switch (curve) {
    case Tweener::Curve::easeIn:
        return t * t;
    case Tweener::Curve::easeOut:
        return t * (2 - t);
    case Tweener::Curve::easeInOut:
        return t * t * (3 - 2 * t);
    case Tweener::Curve::linear:
        break;
    }
    return t;
}
} // namespace

Tweener::~Tweener() {
    SetRegistered(false);
}

void Tweener::Play(bool forward) {
    forward_ = forward;
    delayWaited_ = 0;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    // The beginning depends on the direction: a backward run starts at 1.
    factor_ = forward_ ? 0 : 1;
    delayWaited_ = 0;
    Apply(Ease(curve, factor_));
}

void Tweener::Sample(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    Apply(Ease(curve, factor_));
}

void Tweener::AddOnFinished(std::function<void()> callback, bool oneShot) {
    onFinished_.push_back({std::move(callback), oneShot});
}

void Tweener::OnEnable() {
    SetRegistered(true);
}

void Tweener::OnDisable() {
    SetRegistered(false);
}

void Tweener::SetRegistered(bool registered) {
    if (registered == registered_ || !Engine::Exists()) {
        return;
    }
    registered_ = registered;
    if (registered) {
        Engine::Current().Animations().Add(this);
    } else {
        Engine::Current().Animations().Remove(this);
    }
}

void Tweener::Animate() {
    if (IsActiveAndEnabled()) {
        Advance(ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

void Tweener::Advance(double dt) {
    if (delayWaited_ + kTolerance < delay) {
        delayWaited_ += dt;
        if (delayWaited_ + kTolerance < delay) {
            return;
        }
        // Time beyond the delay counts towards the run: delay 0.5, waited 0.4 and dt 0.25 leave
        // 0.15.
        dt = delayWaited_ - delay > kTolerance ? delayWaited_ - delay : 0;
        delayWaited_ = delay;
    }
    const double end = forward_ ? 1 : 0;
    const double secondsLeft = duration > 0 ? std::abs(end - factor_) * duration : 0;
    if (dt + kTolerance < secondsLeft) {
        factor_ += (forward_ ? dt : -dt) / duration;
        Apply(Ease(curve, factor_));
        return;
    }
    if (style == Style::once) {
        Finish();
        return;
    }
    // With duration 2, 0.5 seconds left and dt 0.7, over is 0.1: a forward loop resumes at 0.1, a
    // forward ping-pong turns back from 1 to 0.9.
    const double over = duration > 0 ? std::fmod(std::max(0.0, dt - secondsLeft) / duration, 1.0) : 0;
    if (style == Style::pingPong) {
        forward_ = !forward_;
    }
    const double start = forward_ ? 0 : 1;
    factor_ = duration > 0 ? start + (forward_ ? over : -over) : end;
    Apply(Ease(curve, factor_));
}

void Tweener::Finish() {
    factor_ = forward_ ? 1 : 0;
    Apply(forward_ ? 1.0f : 0.0f);
    // Disabled before the callbacks, so that one which calls Play is not switched off again.
    SetEnabled(false);
    // A copy, because a callback may add, clear or restart.
    const std::vector<Finished> callbacks = onFinished_;
    // One-shots are dropped before the calls, so those a callback adds are kept for the next
    // finish.
    std::erase_if(onFinished_, [](const Finished& f) { return f.oneShot; });
    for (const Finished& f : callbacks) {
        if (f.callback) {
            f.callback();
        }
    }
}

} // namespace platform
