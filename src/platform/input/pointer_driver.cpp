/*
 * Builds gestures as lists of samples per frame and hands them to the engine's input one frame at
 * a time. Play suspends its task between frames while Run steps the engine itself; both queue the
 * samples before the frame that consumes them. All samples use pointer id 0, so a Release ends an
 * earlier Press.
 */
#include "platform/input/pointer_driver.h"

#include "platform/engine.h"

namespace platform {

PointerDriver::Frames PointerDriver::Tap(const Vec3& at) {
    return {{{PointerSample::Type::down, 0, at.x, at.y}}, {{PointerSample::Type::up, 0, at.x, at.y}}};
}

PointerDriver::Frames PointerDriver::Press(const Vec3& from, const Vec3& to, int steps) {
    Frames frames{{{PointerSample::Type::down, 0, from.x, from.y}}};
    for (int step = 1; step <= steps; ++step) {
        // Even steps that finish at the target: from 0 to 100 in 4 steps gives 25, 50, 75 and 100.
        // With steps at 0 only the down remains.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        frames.push_back(
            {{PointerSample::Type::move, 0, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
    }
    return frames;
}

PointerDriver::Frames PointerDriver::Drag(const Vec3& from, const Vec3& to, int steps) {
    Frames frames = Press(from, to, steps);
    frames.push_back({{PointerSample::Type::up, 0, to.x, to.y}});
    return frames;
}

PointerDriver::Frames PointerDriver::Release(const Vec3& at) {
    return {{{PointerSample::Type::up, 0, at.x, at.y}}};
}

void PointerDriver::Inject(Engine& engine, const std::vector<PointerSample>& samples) {
    for (const PointerSample& sample : samples) {
        engine.GetInput().InjectPointer(sample);
    }
}

// Frames is taken by value so that the coroutine owns the list across its suspensions.
FrameTask PointerDriver::Play(Frames frames) {
    for (const std::vector<PointerSample>& samples : frames) {
        Inject(Engine::Current(), samples);
        co_await NextFrame();
    }
}

void PointerDriver::Run(Engine& engine, const Frames& frames) {
    for (const std::vector<PointerSample>& samples : frames) {
        Inject(engine, samples);
        engine.Frame();
    }
}

} // namespace platform
