#pragma once

#include "platform/backend.h"
#include "platform/backend/sdl/sdl_audio_device.h"
#include "platform/backend/sdl/sdl_context.h"
#include "platform/backend/sdl/sdl_rasterizer.h"
#include "platform/display/window_placement.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlDrawing;

// How the desktop window opens.
struct SdlWindowOptions {
    // Window size in screen units; zero means the 720 x 1280 design size shrunk to fit the display.
    ScreenSize size{0, 0};
    std::string title = "Solitaire";
    bool resizable = true;
    // Where the text fonts are (the data folder's Fonts); empty leaves text undrawn.
    std::string fontFolder;
};

// The desktop backend: a real SDL window with mouse, touch and keys, paced frames, and sound
// mixed on SDL's audio output (silent when the machine has no audio device).
class SdlBackend : public Backend {
public:
    // The size the game is laid out for; the default window keeps its aspect ratio.
    static constexpr ScreenSize kDesignSize{720, 1280};

    // Opens the window and its renderer (the audio device opens after the first frame); check IsOpen()
    // afterwards.
    explicit SdlBackend(SdlWindowOptions options = {});
    // Closes audio, the window and the SDL subsystems this backend started.
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Whether the window and its renderer exist; without them every frame reports quit.
    bool IsOpen() const { return drawing_ != nullptr; }
    // Whether an audio device was opened.
    bool HasAudio() const { return audio_.Available(); }

    // Turns the window's mouse, touch, key and window events into input samples and application events.
    Events PollEvents(Input& input) override;
    // Sleeps until the next frame at the target rate is due, or while idle until an event arrives, and
    // returns the real seconds since the last frame.
    FrameWait WaitForNextFrame(int targetFrameRate, double idleSeconds) override;
    // Pushes an empty user event, which ends SDL_WaitEventTimeout; SDL_PushEvent is thread-safe.
    void Wake() override;
    // False while the window is minimised or hidden.
    bool Visible() const override;
    // Whether input or a window event waits in the queue, for a frame loop the browser drives.
    bool EventsWaiting() const;
    // Draws the list to the window and shows it.
    void Present(const DrawList& list) override;
    // The drawable size in pixels, which can exceed the window size on high-density screens.
    ScreenSize Size() const override { return drawableSize_; }
    // Resizes the window (leaving full screen first); the size arrives with the window's next events.
    bool ResizeWindow(ScreenSize size) override;
    // Where the window is and how large it is when not full screen, and whether it is full screen, for the
    // next run; nullopt without a window.
    std::optional<WindowPlacement> Placement() const;
    // Puts the window where an earlier run left it; a place on no display now connected is replaced by the
    // centre of the first display, and a size larger than its usable area shrinks to fit.
    void ApplyPlacement(const WindowPlacement& placement);
    // Enters or leaves full screen (desktop resolution); F11 toggles it.
    void SetFullScreen(bool full);
    bool FullScreen() const { return fullScreen_; }
    // Renders the list off screen at the drawable size into a PNG file.
    bool SaveScreenshot(const std::string& path, const DrawList& list) override;
    // Decodes a PNG or JPEG through the rasterizer, with its size limits.
    std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes,
                                         const std::string& name) override;
    // Always false: this backend has a real window and real time.
    bool IsHeadless() const override { return false; }
    // BGRA for a window drawn on the CPU (a GPU takes RGBA as well as any).
    PixelOrder DrawnPixelOrder() const override;
    // A fixed pool of voices mixed on SDL's audio output; silent when no device opened.
    AudioDevice& Audio() override { return audio_; }
    // Text through the rasterizer's fonts and cache.
    std::shared_ptr<Texture> RenderText(const std::string& utf8, int pixelSize, bool bold) override {
        return rasterizer_.RenderText(utf8, pixelSize, bold);
    }
    TextExtent MeasureText(const std::string& utf8, int pixelSize, bool bold) override {
        return rasterizer_.MeasureText(utf8, pixelSize, bold);
    }

private:
    void Open(const SdlWindowOptions& options);
    // Whether SDL, finding no display, picked a driver that shows nothing although none was asked for.
    static bool FellBackToNoDisplay();
    void OpenWindow(const SdlWindowOptions& options);
    void ReadSystemLanguage();
    void UpdateSizes();
    // Remembers the window's place while it is not full screen.
    void RememberWindowedRect();
    // The event that ended an idle wait first, then the queue's.
    bool NextEvent(SDL_Event& event);
    // Draws and shows a list without keeping it.
    void Show(const DrawList& list);
    // Window coordinates to drawable pixels.
    float ToDrawableX(float x) const {
        return x * drawableSize_.width / (windowSize_.width > 0 ? windowSize_.width : 1);
    }
    float ToDrawableY(float y) const {
        return y * drawableSize_.height / (windowSize_.height > 0 ? windowSize_.height : 1);
    }

    SdlContext context_;
    SdlRasterizer rasterizer_;
    SdlAudioDevice audio_;
    bool videoStarted_ = false;
    bool ttfStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlDrawing> drawing_;
    ScreenSize windowSize_;
    bool fullScreen_ = false;
    // The window's place and size the last time it was not full screen.
    WindowPlacement windowed_;
    ScreenSize drawableSize_;
    bool redrawNeeded_ = false;
    bool inBackground_ = false;
    std::uint64_t nextFrameDue_ = 0;
    std::uint64_t lastFrameAt_ = 0;
    // The first frame is due at once: nothing on screen yet to keep a rhythm with.
    bool firstFrame_ = true;
    // The event that woke an idle wait, until PollEvents takes it (SDL's types stay in the source file).
    struct HeldEvent;
    std::unique_ptr<HeldEvent> held_;
};

} // namespace platform
