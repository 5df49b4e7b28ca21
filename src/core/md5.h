#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The MD5 digest, for the checksums the game compares with what its servers hand out.
class Md5 {
public:
    static std::array<std::uint8_t, 16> Digest(std::string_view bytes);
    // The digest as 32 lowercase hex digits.
    static std::string HexDigest(std::string_view bytes);
};
