#include "platform/time/time.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Sums of 1/60 drift below this; comparisons of clock values allow for it.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

Time::State Time::state_;

void Time::BeginFrame(double realSeconds, double idleSeconds) {
    if (realSeconds < 0) {
        realSeconds = 0;
    }
    idleSeconds = std::clamp(idleSeconds, 0.0, realSeconds);
    const double busy = realSeconds - idleSeconds;
    state_.frameCount += 1;
    state_.unscaledDeltaTime = realSeconds;
    state_.unscaledTime += realSeconds;
    state_.deltaTime = (busy < kMaximumDeltaTime ? busy : kMaximumDeltaTime) * state_.timeScale;
    state_.time += state_.deltaTime + idleSeconds * state_.timeScale;
    if (idleSeconds > 0) {
        // Nothing moved while the engine slept: the fixed steps of that stretch would only pile up.
        const double behind = state_.time - state_.fixedTime - kMaximumDeltaTime;
        if (behind > 0) {
            state_.fixedTime += std::floor(behind / kFixedDeltaTime) * kFixedDeltaTime;
        }
    }
}

bool Time::NextFixedStep() {
    if (state_.fixedTime + kFixedDeltaTime > state_.time + kTimeEpsilon) {
        return false;
    }
    state_.fixedTime += kFixedDeltaTime;
    return true;
}

} // namespace platform
