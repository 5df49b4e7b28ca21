#pragma once

#include <string>
#include <vector>

namespace soundgen {

/// Writes mono 16-bit PCM WAV files.
class WavFile {
public:
    /// Writes samples (-1..1, clamped) at the given rate; false when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate);
};

} // namespace soundgen
