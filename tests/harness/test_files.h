#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

// The bytes of a mono 16-bit PCM WAV file of silence.
std::vector<std::uint8_t> SilentWav(int sampleRate, std::uint32_t samples);
// Writes bytes to a file, replacing it.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace harness
