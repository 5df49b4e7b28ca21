#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/android/java_object.h"

namespace platform {

// A boxed Java argument or result; std::monostate stands for Java's null.
using JavaValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObject>;

} // namespace platform
