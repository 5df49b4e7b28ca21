/*
 * Next decodes one code point and moves the position on by at least one byte, even on malformed
 * input, so the loops in Count and HasCjk always reach the end.
 */
#include "platform/ui/utf8.h"

namespace platform {

char32_t Utf8::Next(std::string_view text, std::size_t& at) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The position must be below the text's size, as the first byte is read without a check.
    const unsigned char lead = byte(at++);
    if (lead < 0x80) {
        return lead;
    }
    int more = 0;
    char32_t c = 0;
    // The high bits of the first byte tell how many bytes follow; the remaining bits start the
    // value.
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < more; ++i) {
        // The offending byte is not consumed but read as a new start next time: E4 41 gives U+FFFD
        // and then "A".
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each further byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, which is U+00E9.
        c = (c << 6) | (byte(at++) & 0x3F);
    }
    return c;
}

std::size_t Utf8::Count(std::string_view text) {
    std::size_t count = 0;
    // Each replacement character counts as one.
    for (std::size_t at = 0; at < text.size(); ++count) {
        Next(text, at);
    }
    return count;
}

bool Utf8::IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || // Hangul jamo
           (c >= 0x2E80 && c <= 0x2FDF) || // radicals
           (c >= 0x3000 && c <= 0x4DBF) || // punctuation, kana, bopomofo, Hangul compatibility, extension A
           (c >= 0x4E00 && c <= 0x9FFF) || // unified ideographs
           (c >= 0xA960 && c <= 0xA97F) || // Hangul jamo extended
           (c >= 0xAC00 && c <= 0xD7FF) || // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) || // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) || // full and half width forms
           (c >= 0x20000 && c <= 0x3FFFF); // supplementary ideographs
}

bool Utf8::HasCjk(std::string_view text) {
    // Stops at the first match, so only text without CJK is read to its end.
    for (std::size_t at = 0; at < text.size();) {
        if (IsCjk(Next(text, at))) {
            return true;
        }
    }
    return false;
}

} // namespace platform
