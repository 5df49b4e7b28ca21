/*
 * Takes a clip's length from its WAV header and notes clip names in place of playing them.
 */
#include "platform/audio/recording_audio_device.h"

#include "platform/audio/wav_info.h"
#include "platform/log.h"

namespace platform {

std::shared_ptr<AudioClip> RecordingAudioDevice::Load(std::span<const std::uint8_t> bytes,
                                                      const std::string& name) {
    const auto info = WavInfo::Read(bytes);
    if (!info) {
        Log::Warning("not a WAV file: " + name);
        return nullptr;
    }
    // No samples are decoded, so the clip carries null backend data.
    return std::make_shared<AudioClip>(name, info->Seconds(), nullptr);
}

void RecordingAudioDevice::Play(const AudioClip& clip, float /*volume*/) {
    played_.push_back(clip.Name());
}

} // namespace platform
