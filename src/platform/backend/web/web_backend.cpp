#include "platform/backend/web/web_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

namespace platform {

namespace {

// The canvas's size on the page (CSS pixels): the page stretches it over the browser window.
SdlWindowOptions SizedToCanvas(SdlWindowOptions options) {
    double width = 0;
    double height = 0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS &&
        width >= 1 && height >= 1) {
        options.size = {static_cast<int>(width), static_cast<int>(height)};
    } else {
        options.size = SdlBackend::kDesignSize;
    }
    // The canvas follows the browser window, so the window must take any size.
    options.resizable = true;
    return options;
}

} // namespace

WebBackend::WebBackend(SdlWindowOptions options) : SdlBackend(SizedToCanvas(std::move(options))) {}

bool WebBackend::FrameDue() const {
    return idleUntil_ <= 0 || emscripten_get_now() >= idleUntil_ || EventsWaiting();
}

Backend::FrameWait WebBackend::WaitForNextFrame(int targetFrameRate, double idleSeconds) {
    // A rate of 0 makes the desktop wait return at once, with the redraw after a resize and the clock.
    FrameWait wait = SdlBackend::WaitForNextFrame(0, 0);
    framePeriod_ = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0;
    // The frames the browser's calls skipped while idle were sleep, as the desktop's wait would count them.
    if (lastWaitIdle_) {
        wait.idleSeconds = std::max(0.0, wait.seconds - framePeriod_);
    }
    lastWaitIdle_ = idleSeconds > 0;
    idleUntil_ = lastWaitIdle_ ? emscripten_get_now() + idleSeconds * 1000.0 : 0;
    return wait;
}

} // namespace platform
