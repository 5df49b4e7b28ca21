/*
 * Keeps plain pointers to the running animations and steps them by index, so that animations may
 * add or remove entries during a pass. An entry must be removed before its object is destroyed.
 */
#include "platform/tween/animation_system.h"

#include <algorithm>

namespace platform {

void AnimationSystem::Add(Animated* animated) {
    if (std::find(items_.begin(), items_.end(), animated) == items_.end()) {
        items_.push_back(animated);
    }
}

void AnimationSystem::Remove(Animated* animated) {
    auto it = std::find(items_.begin(), items_.end(), animated);
    if (it == items_.end()) {
        return;
    }
    if (stepping_) {
        // Keep indices stable during the pass; the hole is swept afterwards.
        *it = nullptr;
        removedWhileStepping_ = true;
    } else {
        items_.erase(it);
    }
}

void AnimationSystem::Step() {
    stepping_ = true;
    // The count is fixed first, so an animation added during the pass waits for the next Step.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Animated* animated = items_[i]) {
            animated->Animate();
        }
    }
    stepping_ = false;
    if (removedWhileStepping_) {
        // If A removes B from A, B, C, the list is A, null, C until here and A, C afterwards.
        std::erase(items_, nullptr);
        removedWhileStepping_ = false;
    }
}

size_t AnimationSystem::Count() const {
    return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](auto* a) { return a != nullptr; }));
}

size_t AnimationSystem::EndingCount() const {
    return static_cast<size_t>(
        std::count_if(items_.begin(), items_.end(), [](auto* a) { return a != nullptr && a->Ends(); }));
}

} // namespace platform
