/*
 * Builds a silent WAV file in memory, field by field at fixed offsets, and writes byte buffers to
 * disk.
 */
#include "harness/test_files.h"

#include <cstring>
#include <fstream>

namespace harness {

std::vector<std::uint8_t> SilentWav(int sampleRate, std::uint32_t samples) {
    // A 44-byte header, then two bytes per sample; the zero fill is already the silence. 100
    // samples give 244 bytes, so the size at offset 4 is 236 and the one at 40 is 200.
    std::vector<std::uint8_t> b(44 + samples * 2, 0);
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (size_t i = 0; i < 4; ++i) {
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    };
    auto put16 = [&](size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    std::memcpy(&b[0], "RIFF", 4);
    put32(4, static_cast<std::uint32_t>(b.size() - 8));
    std::memcpy(&b[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<std::uint32_t>(sampleRate));
    put32(28, static_cast<std::uint32_t>(sampleRate * 2));
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&b[36], "data", 4);
    put32(40, samples * 2);
    return b;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of the statement, which flushes the data.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace harness
