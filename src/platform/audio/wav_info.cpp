/*
 * Walks the chunks of a RIFF file up to the data chunk, collecting the format on the way and
 * leaving the samples unread. The format chunk has to come before the data chunk.
 */
#include "platform/audio/wav_info.h"

#include <cstring>

namespace platform {

namespace {
// Joins the bytes lowest first, whatever the machine's own order: 44 AC 00 00 in hex gives 44100.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
} // namespace

std::optional<WavInfo> WavInfo::Read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = Le32(chunk + 4);
        const size_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Format tag 1 is plain PCM. The 16 bytes required reach just past bitsPerSample, at
            // offset 14.
            if (size < 16 || body + 16 > bytes.size() || Le16(bytes.data() + body) != 1) {
                return std::nullopt;
            }
            info.channels = Le16(bytes.data() + body + 2);
            info.sampleRate = static_cast<int>(Le32(bytes.data() + body + 4));
            info.bitsPerSample = Le16(bytes.data() + body + 14);
            haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample > 0;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || body + size > bytes.size()) {
                return std::nullopt;
            }
            info.dataBytes = size;
            return info;
        }
        // An odd-sized chunk is followed by a pad byte its size leaves out: 5 bytes from offset 20
        // put the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace platform
