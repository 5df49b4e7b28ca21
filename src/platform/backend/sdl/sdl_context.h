#pragma once

namespace platform {

// Keeps SDL and SDL_image initialised while at least one instance lives; the last one to go shuts them down.
// Safe to create from any thread.
class SdlContext {
public:
    // Starts SDL and SDL_image when no other instance has.
    SdlContext();
    // Shuts them down when this is the last instance.
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // Whether SDL came up; drawing and decoding are refused when it did not.
    bool Ok() const { return ok_; }

private:
    bool ok_ = false;
};

} // namespace platform
