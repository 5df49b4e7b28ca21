#pragma once

#include "platform/display/screen_orientation.h"

#include <string>

// The orientation setting's values and the conversions between the engine's screen and device
// orientations and the game's two layouts (0 portrait, 1 landscape).
class Orientation {
public:
    static constexpr int portrait = 0;
    static constexpr int landscape = 1;
    // Follow the device (on the desktop: the window's shape).
    static constexpr int auto_ = 2;

    // "portrait", "landscape", "auto", anything else "null".
    static std::string ToString(int orientation);
    // Landscape left or right give 1; everything else (portrait, upside down, undefined) 0.
    static int ScreentOrientationToMyOrientation(platform::ScreenOrientation so);
    // The layout of the engine's current screen orientation.
    static int CurrentOrientation();
    // Whether both screen orientations give the same layout.
    static bool IsSameLayout(platform::ScreenOrientation leftSo, platform::ScreenOrientation rightSo);
    // The screen orientation of the same name; undefined, face up and face down give undefined.
    static platform::ScreenOrientation
    DeviceOrientationToScreenOrientation(platform::DeviceOrientation orientation);
};
