#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// What a RIFF/WAVE header says about its PCM samples.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    double Seconds() const {
        const double bytesPerSecond = static_cast<double>(sampleRate) * channels * bitsPerSample / 8;
        return bytesPerSecond > 0 ? dataBytes / bytesPerSecond : 0;
    }

    // Reads the header of an uncompressed PCM WAV file; nullopt for anything else or a truncated file.
    static std::optional<WavInfo> Read(std::span<const std::uint8_t> bytes);
};

} // namespace platform
