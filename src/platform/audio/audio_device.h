#pragma once

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Plays short sounds fire and forget from a pool of sources. Without a sound device it stays silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Whether sound can be heard at all.
    virtual bool Available() const = 0;
    // Decodes a WAV file; nullptr (and a log line) for data that is not one.
    virtual std::shared_ptr<AudioClip> Load(std::span<const std::uint8_t> bytes, const std::string& name) = 0;
    // Starts the clip on a free source at volume 0 to 1; when every source is busy the oldest is reused.
    virtual void Play(const AudioClip& clip, float volume = 1.0f) = 0;
};

} // namespace platform
