#pragma once

namespace platform {

// How the screen's picture is turned; the desktop never turns its window, it only keeps the value the game
// set, so that the game can tell which layout it asked for.
enum class ScreenOrientation { undefined, portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

// How the device is held. On the desktop the device is the window: wider than tall is landscape left,
// anything else portrait; it never lies face up or face down.
enum class DeviceOrientation {
    unknown,
    portrait,
    portraitUpsideDown,
    landscapeLeft,
    landscapeRight,
    faceUp,
    faceDown
};

} // namespace platform
