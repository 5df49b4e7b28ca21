#pragma once

namespace platform {

// Something the engine advances in the frame's animation phase (after LateUpdate): tweens and clip players.
class Animated {
public:
    virtual ~Animated() = default;
    // Advances by this frame's time; called once per frame while registered.
    virtual void Animate() = 0;
    // Whether it comes to an end by itself; a looping one runs until something stops it.
    virtual bool Ends() const { return true; }
};

} // namespace platform
