#pragma once

#include "platform/backend/sdl/sdl_backend.h"

namespace platform {

// The browser's backend: the SDL window on the page's canvas, which follows the browser window's size
// (portrait or landscape by its shape). The browser calls the frame at its display rate, so the wait before
// a frame never sleeps; an idle scene skips the browser's calls until input arrives or the engine's sleep
// is over (FrameDue).
class WebBackend : public SdlBackend {
public:
    // Opens the window at the size the page gives the canvas.
    explicit WebBackend(SdlWindowOptions options);

    // Whether the browser's call should run a frame: a frame is due unless the engine asked to sleep and
    // neither that time is up nor an event waits.
    bool FrameDue() const;
    // Returns at once with the time since the last frame; remembers how long an idle engine may sleep.
    FrameWait WaitForNextFrame(int targetFrameRate, double idleSeconds) override;

private:
    // When (in the browser's milliseconds) an idle engine wants its next frame; 0 when not idle.
    double idleUntil_ = 0;
    // The frame period the engine asked for, to tell how much of a long wait was idle.
    double framePeriod_ = 0;
    bool lastWaitIdle_ = false;
};

} // namespace platform
