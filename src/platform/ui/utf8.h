#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Walks UTF-8 text one code point at a time and classifies code points for fonts and line breaking.
class Utf8 {
public:
    // The code point starting at byte at, which moves past it; a malformed byte reads as U+FFFD.
    static char32_t Next(std::string_view text, std::size_t& at);
    // The number of code points.
    static std::size_t Count(std::string_view text);
    // Whether the code point is Chinese, Japanese or Korean script or punctuation (drawn with the CJK font,
    // and a line may break before or after it).
    static bool IsCjk(char32_t c);
    // Whether any code point of the text is CJK.
    static bool HasCjk(std::string_view text);
};

} // namespace platform
