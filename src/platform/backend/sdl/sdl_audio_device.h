#pragma once

#include "platform/audio/audio_device.h"

namespace platform {

// Sound through SDL_mixer: each clip is a decoded chunk, played on one of a fixed pool of channels.
// With no device open it loads clips (so the game's logic runs the same) and plays nothing.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kSources = 16;

    // Call once the mixer is open (or not); nothing here opens or closes the device.
    void SetOpen(bool open);

    bool Available() const override { return open_; }
    std::shared_ptr<AudioClip> Load(std::span<const std::uint8_t> bytes, const std::string& name) override;
    void Play(const AudioClip& clip, float volume = 1.0f) override;

private:
    bool open_ = false;
    int nextSource_ = 0;
};

} // namespace platform
