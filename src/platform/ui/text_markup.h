#pragma once

#include "platform/render/draw_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Colour mark-up in label text: "[ff001e]" (or "[ff001e80]" with alpha) switches to that colour until the
// matching "[-]", pushes nest and each "[-]" restores the colour before it. Any other bracket is plain text.
class TextMarkup {
public:
    // A stretch of text in one colour; no colour means the label's own.
    struct Run {
        std::string text;
        std::optional<Color> color;
        bool operator==(const Run&) const = default;
    };

    // Splits marked-up text into runs, neighbours of the same colour joined; empty text gives no runs.
    static std::vector<Run> Parse(std::string_view text);
    // The text with its colour codes taken out.
    static std::string Strip(std::string_view text);
    // "rrggbb" or "rrggbbaa" in hexadecimal (either case); nullopt for anything else.
    static std::optional<Color> ParseColor(std::string_view hex);
};

} // namespace platform
