#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Sums a fixed number of voices of 16-bit samples, each at its own volume, into an output buffer; a voice
// plays its samples once and falls silent. The samples are already in the output's rate and channel
// layout, so mixing is a sum per sample. Not locked: the audio device calls Mix on its own thread and
// holds its lock around every other call.
class SdlVoiceMixer {
public:
    explicit SdlVoiceMixer(int voices);

    // Starts the samples on a free voice, or on the one that started longest ago when every voice is
    // busy (cutting it off), and returns that voice. The samples must outlive the voice's use of them.
    int Start(std::span<const std::int16_t> samples, float volume);
    // Writes the sum of the playing voices over the whole buffer (silence where none plays), clipped to
    // the 16-bit range, and moves each voice on.
    void Mix(std::span<std::int16_t> out);
    // Silences every voice.
    void HaltAll();
    // How many voices are playing.
    int Playing() const;

private:
    struct Voice {
        std::span<const std::int16_t> samples;
        std::size_t at = 0;
        // Volume in 1/256 steps, so that full volume passes the samples through unchanged.
        std::int32_t gain = 0;
        std::uint64_t startedAs = 0;
        bool Busy() const { return at < samples.size(); }
    };
    std::vector<Voice> voices_;
    std::uint64_t starts_ = 0;
};

} // namespace platform
