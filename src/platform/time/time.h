#pragma once

#include <cstdint>

namespace platform {

// Frame timing of the running engine. The engine advances it once per frame; components read it.
// Game time is scaled by TimeScale (0 pauses it); real time is not.
class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // A hitch longer than this advances game time by this much only, so fixed steps cannot pile up.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Seconds of game time since the previous frame.
    static float DeltaTime() { return static_cast<float>(state_.deltaTime); }
    static float UnscaledDeltaTime() { return static_cast<float>(state_.unscaledDeltaTime); }
    // Seconds of game time since the engine started.
    static double GameTime() { return state_.time; }
    static double RealTime() { return state_.unscaledTime; }
    static double FixedTime() { return state_.fixedTime; }
    static std::int64_t FrameCount() { return state_.frameCount; }
    static float TimeScale() { return static_cast<float>(state_.timeScale); }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }

    // Engine side: starts a frame that lasted realSeconds, of which idleSeconds the engine slept because
    // nothing moved. Real and game time count all of it, so waits end on time; the frame's delta counts
    // only the rest (a frame's worth after a sleep), so what starts moving now starts smoothly; and fixed
    // steps skip the sleep but for the last kMaximumDeltaTime, as after a hitch.
    static void BeginFrame(double realSeconds, double idleSeconds = 0);
    // Engine side: whether another fixed step is due in this frame; advances the fixed clock when it is.
    static bool NextFixedStep();
    // Back to the state before the first frame (a new engine).
    static void Reset() { state_ = State{}; }

private:
    struct State {
        double deltaTime = 0;
        double unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        double fixedTime = 0;
        double timeScale = 1;
        std::int64_t frameCount = 0;
    };
    static State state_;
};

} // namespace platform
