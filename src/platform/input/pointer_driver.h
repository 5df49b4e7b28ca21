#pragma once

#include "platform/input/input.h"
#include "platform/scene/vec3.h"
#include "platform/tasks/frame_task.h"

#include <vector>

namespace platform {

class Engine;

// A finger's gestures as the pointer samples of each frame, in window pixels: the one way scripts and tests
// press, move and let go. A gesture is built once, then either played inside a frame task (scripts) or run by
// stepping the engine (tests), so both send the same samples on the same frames.
class PointerDriver {
public:
    // The samples of each frame, first frame first.
    using Frames = std::vector<std::vector<PointerSample>>;

    // Down on one frame, up on the next, as a finger taps.
    static Frames Tap(const Vec3& at);
    // Down at from, then steps moves that end at to, a frame each, without letting go.
    static Frames Press(const Vec3& from, const Vec3& to, int steps);
    // Press, then up at to on the frame after.
    static Frames Drag(const Vec3& from, const Vec3& to, int steps);
    // Up at a point, for a press that was held.
    static Frames Release(const Vec3& at);

    // Queues one frame's samples on the engine's input.
    static void Inject(Engine& engine, const std::vector<PointerSample>& samples);
    // Plays the frames inside a frame task on the current engine: one frame's samples, then the next frame.
    static FrameTask Play(Frames frames);
    // Plays the frames by running the engine a frame after each frame's samples (headless tests).
    static void Run(Engine& engine, const Frames& frames);
};

} // namespace platform
