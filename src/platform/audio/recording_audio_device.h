#pragma once

#include "platform/audio/audio_device.h"

#include <string>
#include <vector>

namespace platform {

// The headless backend's sound: checks and "plays" clips silently, remembering each play so tests can ask
// which sounds a move made.
class RecordingAudioDevice : public AudioDevice {
public:
    bool Available() const override { return true; }
    std::shared_ptr<AudioClip> Load(std::span<const std::uint8_t> bytes, const std::string& name) override;
    void Play(const AudioClip& clip, float volume = 1.0f) override;

    // The names of the clips played so far, in order.
    const std::vector<std::string>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<std::string> played_;
};

} // namespace platform
