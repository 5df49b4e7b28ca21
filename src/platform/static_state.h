#pragma once

#include <functional>

namespace platform {

// Class-wide state (singleton instances and their flags) registers a reset here, so that each new engine,
// and each test, starts from a clean slate.
class StaticState {
public:
    // Adds a reset; call it once per piece of state, the first time that state is touched.
    static void Register(std::function<void()> reset);
    // Runs every registered reset; the engine does this when it starts.
    static void ResetAll();
};

} // namespace platform
