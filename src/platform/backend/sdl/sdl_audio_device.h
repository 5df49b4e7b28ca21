#pragma once

#include "platform/audio/audio_device.h"
#include "platform/backend/sdl/sdl_voice_mixer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Sound on SDL's own audio output: each clip is decoded once into the device's rate and channel layout, and
// a fixed pool of voices is mixed in the device's callback. The output opens on the first Open or Load,
// whichever comes first (starting SDL's audio can take long; the first frame need not wait for it). With no
// device it loads clips (so the game's logic runs the same) and plays nothing.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kSources = 16;

    SdlAudioDevice();
    // Closes the device and SDL's audio if this opened them.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Starts SDL's audio and opens the default output, once: later calls answer as the first did. False,
    // with a log line, when there is none.
    bool Open();
    // Stops every voice and closes the device and SDL's audio; clips loaded before stay valid and play
    // nothing.
    void Close();
    // The device's samples a second and channels, once open.
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }

    bool Available() const override { return device_ != 0; }
    std::shared_ptr<AudioClip> Load(std::span<const std::uint8_t> bytes, const std::string& name) override;
    void Play(const AudioClip& clip, float volume = 1.0f) override;

private:
    // SDL's callback: the device wants `bytes` more bytes of samples.
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    bool tried_ = false;
    bool audioStarted_ = false;
    std::uint32_t device_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
    // Used by the device's thread inside Fill, and by the others only under the device's lock.
    SdlVoiceMixer mixer_;
    // Each voice's clip samples, kept alive while the voice may still read them.
    std::array<std::shared_ptr<void>, kSources> playing_;
};

} // namespace platform
