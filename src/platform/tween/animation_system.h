#pragma once

#include "platform/tween/animated.h"

#include <cstddef>
#include <vector>

namespace platform {

// The list of running animations; members register while they play and leave when they stop.
class AnimationSystem {
public:
    void Add(Animated* animated);
    // Safe to call from inside Animate().
    void Remove(Animated* animated);
    // Advances every registered animation once, in registration order.
    void Step();
    std::size_t Count() const;
    // How many of them come to an end by themselves: while any does, the picture is still settling (a
    // dialog opening, a card in flight); looping ones (a blinking hint) never settle.
    std::size_t EndingCount() const;

private:
    std::vector<Animated*> items_;
    bool stepping_ = false;
    bool removedWhileStepping_ = false;
};

} // namespace platform
