/*
 * Maps the engine's screen and device orientations onto the game's two layouts and names the
 * setting's values. CurrentOrientation and IsSameLayout both go through
 * ScreentOrientationToMyOrientation, so the rule for what counts as landscape stands in one place.
 */
#include "core/orientation.h"

#include "platform/engine.h"

std::string Orientation::ToString(int orientation) {
    switch (orientation) {
    case portrait:
        return "portrait";
    case landscape:
        return "landscape";
    case auto_:
        return "auto";
    default:
        return "null";
    }
}

int Orientation::ScreentOrientationToMyOrientation(platform::ScreenOrientation so) {
    using SO = platform::ScreenOrientation;
    return so == SO::landscapeLeft || so == SO::landscapeRight ? landscape : portrait;
}

int Orientation::CurrentOrientation() {
    return ScreentOrientationToMyOrientation(platform::Engine::Current().GetScreenOrientation());
}

bool Orientation::IsSameLayout(platform::ScreenOrientation leftSo, platform::ScreenOrientation rightSo) {
    // Turning from landscapeLeft to landscapeRight compares 1 with 1 and keeps the layout;
    // portrait to landscapeLeft compares 0 with 1.
    return ScreentOrientationToMyOrientation(leftSo) == ScreentOrientationToMyOrientation(rightSo);
}

platform::ScreenOrientation
Orientation::DeviceOrientationToScreenOrientation(platform::DeviceOrientation orientation) {
    using DO = platform::DeviceOrientation;
    using SO = platform::ScreenOrientation;
    switch (orientation) {
    case DO::portrait:
        return SO::portrait;
    case DO::portraitUpsideDown:
        return SO::portraitUpsideDown;
    case DO::landscapeLeft:
        return SO::landscapeLeft;
    case DO::landscapeRight:
        return SO::landscapeRight;
    default:
        // Callers should test for undefined before asking for a layout, since
        // ScreentOrientationToMyOrientation counts it as portrait.
        return SO::undefined;
    }
}
