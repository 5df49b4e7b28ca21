#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace platform {
class Animation;
class SceneObject;
} // namespace platform

// The banner that announces a medal of the month: for 10 days (index 0), 20 days (1) or every day (2).
class UIDaily30GetMedal : public platform::Component {
public:
    static constexpr const char* kClip = "AM_Daily30GetMedal";

    platform::Animation* ani = nullptr;
    // The three medal pictures by medal index.
    std::vector<platform::SceneObject*> uiMedals;

    // Hides the banner, or shows it with only the medal of index and plays its clip from the start.
    void Show(bool show, int index);
};
