#pragma once

#include "platform/scene/component.h"

namespace platform {
class Animation;
} // namespace platform

// The banner that announces a crown won on the calendar.
class UIDaily30GetCrown : public platform::Component {
public:
    static constexpr const char* kClip = "AM_Daily30GetCrown";

    platform::Animation* ani = nullptr;

    // Hides the banner, or shows it and plays its clip from the start.
    void Show(bool show);
};
