#pragma once

#include "platform/scene/vec3.h"

// Small vector helpers of the table's animations.
class TableVector {
public:
    // Whether two points are the same place: closer than 0.00001 units.
    static bool Same(const platform::Vec3& a, const platform::Vec3& b) { return (a - b).Length() < 0.00001f; }
    // One step from `from` towards `to` of at most maxDistance, never past `to`.
    static platform::Vec3 MoveTowards(const platform::Vec3& from, const platform::Vec3& to,
                                      float maxDistance) {
        const platform::Vec3 way = to - from;
        const float length = way.Length();
        if (length <= maxDistance || length == 0) {
            return to;
        }
        return from + way * (maxDistance / length);
    }
};
