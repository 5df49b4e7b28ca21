#include "platform/time/time.h"

namespace platform {

namespace {
// Sums of 1/60 drift below this; comparisons of clock values allow for it.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

Time::State Time::state_;

void Time::BeginFrame(double realSeconds) {
    if (realSeconds < 0) {
        realSeconds = 0;
    }
    state_.frameCount += 1;
    state_.unscaledDeltaTime = realSeconds;
    state_.unscaledTime += realSeconds;
    state_.deltaTime = (realSeconds < kMaximumDeltaTime ? realSeconds : kMaximumDeltaTime) * state_.timeScale;
    state_.time += state_.deltaTime;
}

bool Time::NextFixedStep() {
    if (state_.fixedTime + kFixedDeltaTime > state_.time + kTimeEpsilon) {
        return false;
    }
    state_.fixedTime += kFixedDeltaTime;
    return true;
}

} // namespace platform
