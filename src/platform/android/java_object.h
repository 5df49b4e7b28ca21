#pragma once

#include <cstdint>
#include <string>

namespace platform {

// An opaque reference to a Java object held by the bridge; id 0 is the null reference.
struct JavaObject {
    std::int64_t id = 0;
    std::string className;

    bool operator==(const JavaObject&) const = default;
};

} // namespace platform
