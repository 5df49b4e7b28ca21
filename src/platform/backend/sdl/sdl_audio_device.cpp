#include "platform/backend/sdl/sdl_audio_device.h"

#include "platform/audio/wav_info.h"
#include "platform/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace platform {

void SdlAudioDevice::SetOpen(bool open) {
    open_ = open;
    if (open_) {
        Mix_AllocateChannels(kSources);
    }
}

std::shared_ptr<AudioClip> SdlAudioDevice::Load(std::span<const std::uint8_t> bytes,
                                                const std::string& name) {
    const auto info = WavInfo::Read(bytes);
    if (!info) {
        Log::Warning("not a WAV file: " + name);
        return nullptr;
    }
    if (!open_) {
        return std::make_shared<AudioClip>(name, info->Seconds(), nullptr);
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr) {
        Log::Warning("cannot decode " + name + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, info->Seconds(), std::shared_ptr<void>(chunk, [](void* c) {
                                           Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
                                       }));
}

void SdlAudioDevice::Play(const AudioClip& clip, float volume) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.BackendData());
    if (!open_ || chunk == nullptr) {
        return;
    }
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every source is busy: cut the one whose turn it is, round the pool.
        channel = nextSource_;
        nextSource_ = (nextSource_ + 1) % kSources;
        Mix_HaltChannel(channel);
        channel = Mix_PlayChannel(channel, chunk, 0);
    }
    if (channel >= 0) {
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
}

} // namespace platform
