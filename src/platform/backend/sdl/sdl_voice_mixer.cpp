/*
 * Plays several sample buffers at once by adding them into one output. Start points a voice at the
 * caller's samples without copying them, and each Mix call continues from the position the last
 * one left in the voice. A voice whose position reaches the end of its samples is free again, so
 * no separate playing flag is kept.
 */
#include "platform/backend/sdl/sdl_voice_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {

// At least one voice exists, so the search for the oldest in Start always finds one.
SdlVoiceMixer::SdlVoiceMixer(int voices) : voices_(static_cast<std::size_t>(std::max(1, voices))) {}

int SdlVoiceMixer::Start(std::span<const std::int16_t> samples, float volume) {
    auto chosen = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.Busy(); });
    if (chosen == voices_.end()) {
        chosen = std::min_element(voices_.begin(), voices_.end(),
                                  [](const Voice& a, const Voice& b) { return a.startedAs < b.startedAs; });
    }
    chosen->samples = samples;
    chosen->at = 0;
    // A volume of 0.5 becomes 128, and values outside 0 to 1 are clamped first.
    chosen->gain = static_cast<std::int32_t>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 256.0f));
    chosen->startedAs = ++starts_;
    return static_cast<int>(chosen - voices_.begin());
}

void SdlVoiceMixer::Mix(std::span<std::int16_t> out) {
    // The voices are summed wider than 16 bits and clipped once, in pieces small enough for the stack
    // (nothing is allocated on the audio thread).
    constexpr std::size_t kPiece = 512;
    std::array<std::int32_t, kPiece> sum{};
    for (std::size_t begin = 0; begin < out.size(); begin += kPiece) {
        const std::size_t length = std::min(kPiece, out.size() - begin);
        std::fill_n(sum.begin(), length, 0);
        for (Voice& voice : voices_) {
            if (!voice.Busy()) {
                continue;
            }
            const std::size_t count = std::min(length, voice.samples.size() - voice.at);
            const std::int16_t* from = voice.samples.data() + voice.at;
            for (std::size_t i = 0; i < count; ++i) {
                // With gain 128 a sample of 1000 adds 500. Two voices at 30000 reach 60000 here,
                // which the clamp below turns into 32767.
                sum[i] += from[i] * voice.gain / 256;
            }
            voice.at += count;
        }
        for (std::size_t i = 0; i < length; ++i) {
            out[begin + i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(
                sum[i], std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
        }
    }
}

void SdlVoiceMixer::HaltAll() {
    for (Voice& voice : voices_) {
        // A position at the end makes Busy false, so the next Start can take the voice.
        voice.at = voice.samples.size();
    }
}

int SdlVoiceMixer::Playing() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.Busy(); }));
}

} // namespace platform
