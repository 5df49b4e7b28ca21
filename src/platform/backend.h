#pragma once

#include "platform/audio/audio_device.h"
#include "platform/display/screen_orientation.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/rasterizer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace platform {

// Window size in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// What the engine needs from the machine: events, frame pacing, drawing, pictures and sound.
// The SDL backend serves a real window; the headless backend serves tests and scripts.
class Backend {
public:
    virtual ~Backend() = default;

    // What happened to the application since the last poll, besides input.
    struct Events {
        bool quit = false;   // the window was closed
        int pauseChange = 0; // +1 went to the background, -1 came back, 0 no change
    };

    // How the wait before a frame went.
    struct FrameWait {
        double seconds = 0;     // since the previous frame began
        double idleSeconds = 0; // the part of it spent asleep beyond one frame, while nothing moved
        // The sleep lasted until its time was up: no input, window event or Wake ended it.
        bool timeUp = false;
    };

    // Feeds this frame's pointer and key events into input.
    virtual Events PollEvents(Input& input) = 0;
    // Waits (without spinning) until the next frame is due. When nothing moves on screen the engine passes
    // the seconds it may sleep instead (more than a frame): the wait then ends when input or a window event
    // arrives or that time is up, whichever comes first.
    virtual FrameWait WaitForNextFrame(int targetFrameRate, double idleSeconds) = 0;
    // Ends a sleep of WaitForNextFrame early, as input would; safe to call from any thread (a worker whose
    // result the next frame should show). A backend whose frames never sleep ignores it.
    virtual void Wake() {}
    // Whether anyone can see the window; while nobody can (minimised, hidden) nothing is drawn.
    virtual bool Visible() const { return true; }
    // Shows a frame.
    virtual void Present(const DrawList& list) = 0;
    virtual ScreenSize Size() const = 0;
    // How the device is held; a window is held the way its shape says (wider than tall: landscape).
    virtual DeviceOrientation GetDeviceOrientation() const {
        const ScreenSize size = Size();
        return size.width > size.height ? DeviceOrientation::landscapeLeft : DeviceOrientation::portrait;
    }
    // Asks for another window size in pixels (a script's "resize", a test turning the device); a full-screen
    // window leaves full screen first. False when the backend cannot change its size.
    virtual bool ResizeWindow(ScreenSize /*size*/) { return false; }
    // Renders the list into a PNG file; false (and a log line) when that is not possible.
    virtual bool SaveScreenshot(const std::string& path, const DrawList& list) = 0;
    // Decodes a PNG or JPEG; nullptr for data that is not a picture or is larger than the limits allow.
    virtual std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes,
                                                 const std::string& name) = 0;
    virtual bool IsHeadless() const = 0;
    // Whether a frame waits for every picture it draws that is still being decoded, even for a sprite that
    // would rather be drawn once its picture is ready (Sprite::SetWaitsForPicture): then a frame's picture
    // never depends on how fast the decode thread ran.
    virtual bool WaitsForPictures() const { return false; }
    // The order of pixels this backend draws pictures from without converting them: the atlases, drawn
    // most, are decoded in it.
    virtual PixelOrder DrawnPixelOrder() const { return PixelOrder::rgba; }
    // The sound output; silent (but working) when the machine has no sound device.
    virtual AudioDevice& Audio() = 0;
    // White text on transparent pixels at a font size in pixels (the quad's colour tints it); nullptr for
    // empty text or without fonts.
    virtual std::shared_ptr<Texture> RenderText(const std::string& /*utf8*/, int /*pixelSize*/,
                                                bool /*bold*/) {
        return nullptr;
    }
    // The size RenderText's picture of the text has; without fonts 0.6 of the size a character.
    virtual TextExtent MeasureText(const std::string& utf8, int pixelSize, bool /*bold*/) {
        return Rasterizer::EstimateText(utf8, pixelSize);
    }
    // The device's language, named as the localisation table names languages ("English", "French",
    // "ChineseSimplified", "Chinese" for Chinese of no known script); "English" unless set.
    const std::string& SystemLanguage() const { return systemLanguage_; }
    // Set by the backend from the desktop's locale, or by the command line and tests.
    void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }

private:
    std::string systemLanguage_ = "English";
};

} // namespace platform
