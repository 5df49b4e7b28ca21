#pragma once

#include "platform/audio/recording_audio_device.h"
#include "platform/backend.h"
#include "platform/render/rasterizer.h"

#include <memory>

namespace platform {

// No window: every frame lasts exactly 1/60 s of virtual time and returns at once (an idle scene does not
// sleep here, so tests see the same frames either way), input comes only from
// injection (tests, scripts), and screenshots go through an optional software rasterizer.
class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessBackend(ScreenSize size = {720, 1280}, std::unique_ptr<Rasterizer> rasterizer = nullptr);

    Events PollEvents(Input& input) override;
    FrameWait WaitForNextFrame(int targetFrameRate, double idleSeconds) override;
    void Present(const DrawList& list) override;
    ScreenSize Size() const override { return size_; }
    // The size changes at once, as a window resized between two frames.
    bool ResizeWindow(ScreenSize size) override {
        if (size.width <= 0 || size.height <= 0) {
            return false;
        }
        size_ = size;
        return true;
    }
    bool SaveScreenshot(const std::string& path, const DrawList& list) override;
    std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes,
                                         const std::string& name) override;
    bool IsHeadless() const override { return true; }
    // Its frames wait for pictures being decoded, so that tests and screenshots see the same frames on any
    // machine; a test of what a window does meanwhile switches that off.
    bool WaitsForPictures() const override { return waitsForPictures_; }
    void SetWaitsForPictures(bool waits) { waitsForPictures_ = waits; }
    // The rasterizer's, so that screenshots draw pictures as a window would.
    PixelOrder DrawnPixelOrder() const override {
        return rasterizer_ ? rasterizer_->DrawnPixelOrder() : PixelOrder::rgba;
    }
    AudioDevice& Audio() override { return audio_; }
    // Text goes through the rasterizer; without one it measures by estimate and draws nothing.
    std::shared_ptr<Texture> RenderText(const std::string& utf8, int pixelSize, bool bold) override;
    TextExtent MeasureText(const std::string& utf8, int pixelSize, bool bold) override;
    // The sounds played so far.
    RecordingAudioDevice& RecordedAudio() { return audio_; }

    // Test side: the window size changes (an orientation switch), the app is paused or resumed, or closed.
    void SetSize(ScreenSize size) { size_ = size; }
    void RequestPause(bool paused) { pending_.pauseChange = paused ? 1 : -1; }
    void RequestQuit() { pending_.quit = true; }
    std::int64_t PresentedFrames() const { return presented_; }

private:
    ScreenSize size_;
    std::unique_ptr<Rasterizer> rasterizer_;
    RecordingAudioDevice audio_;
    Events pending_;
    std::int64_t presented_ = 0;
    bool waitsForPictures_ = true;
};

} // namespace platform
