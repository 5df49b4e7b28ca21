#include "platform/backend/sdl/sdl_audio_device.h"

#include "platform/audio/wav_info.h"
#include "platform/log.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace platform {

namespace {

using Samples = std::vector<std::int16_t>;

// The device's sample format; clips are converted to it when they load, so mixing is a plain sum.
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;

} // namespace

SdlAudioDevice::SdlAudioDevice() : mixer_(kSources) {}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open() {
    if (tried_) {
        return device_ != 0;
    }
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio (") + SDL_GetError() + "); the game plays silent");
        return false;
    }
    audioStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = kFormat;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // The device's own rate and channel count are taken as they are (the clips are converted to them
    // once, instead of every buffer being converted); the sample format stays ours.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        Log::Warning(std::string("no audio device (") + SDL_GetError() + "); the game plays silent");
        // Left running, the audio subsystem would keep a thread that looks for new devices ten times a
        // second, the largest cost of an idle game.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
        return false;
    }
    sampleRate_ = got.freq;
    channels_ = got.channels;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        // Closing waits for the device's thread, so no callback runs after this.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        mixer_.HaltAll();
        playing_.fill(nullptr);
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
    }
}

void SdlAudioDevice::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->mixer_.Mix({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
}

std::shared_ptr<AudioClip> SdlAudioDevice::Load(std::span<const std::uint8_t> bytes, const std::string& name) {
    const auto info = WavInfo::Read(bytes);
    if (!info) {
        Log::Warning("not a WAV file: " + name);
        return nullptr;
    }
    if (!Open()) {
        return std::make_shared<AudioClip>(name, info->Seconds(), nullptr);
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* wav = nullptr;
    Uint32 length = 0;
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &spec, &wav, &length) == nullptr) {
        Log::Warning("cannot decode " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT convert{};
    const int built = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, kFormat,
                                        static_cast<Uint8>(channels_), sampleRate_);
    if (built < 0) {
        Log::Warning("cannot convert " + name + " for the audio device: " + SDL_GetError());
        SDL_FreeWAV(wav);
        return nullptr;
    }
    // The conversion works in place, in a buffer large enough for its widest step.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(work.data(), wav, length);
    SDL_FreeWAV(wav);
    std::size_t converted = length;
    if (built == 1) {
        convert.buf = work.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) != 0) {
            Log::Warning("cannot convert " + name + " for the audio device: " + SDL_GetError());
            return nullptr;
        }
        converted = static_cast<std::size_t>(convert.len_cvt);
    }
    // Whole frames only, so that every voice stays aligned on the device's channels.
    const std::size_t frame = static_cast<std::size_t>(channels_);
    auto samples = std::make_shared<Samples>(converted / 2 / frame * frame);
    std::memcpy(samples->data(), work.data(), samples->size() * 2);
    return std::make_shared<AudioClip>(name, info->Seconds(), std::shared_ptr<void>(samples, samples.get()));
}

void SdlAudioDevice::Play(const AudioClip& clip, float volume) {
    const auto* samples = static_cast<const Samples*>(clip.BackendData());
    if (device_ == 0 || samples == nullptr) {
        return;
    }
    SDL_LockAudioDevice(device_);
    const int voice = mixer_.Start(*samples, volume);
    SDL_UnlockAudioDevice(device_);
    // The voice's earlier clip is let go only now, once the mixer no longer reads it.
    playing_[static_cast<std::size_t>(voice)] = clip.SharedBackendData();
}

} // namespace platform
