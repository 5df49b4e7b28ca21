/*
 * Parse walks the text once and cuts it at each bracket pair that holds a colour ParseColor
 * accepts or a lone "-". A stack of open colours decides how the next piece is coloured: its top
 * is the present colour, and an empty stack means none. Strip joins the text of the runs Parse
 * returns, so both agree on what counts as a code.
 */
#include "platform/ui/text_markup.h"

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<Color> TextMarkup::ParseColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Alpha keeps its 1 when only six digits are given: "ff001e" becomes 1, 0, 30/255, 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextMarkup::Run> TextMarkup::Parse(std::string_view text) {
    std::vector<Run> runs;
    std::vector<Color> stack;
    const auto append = [&](std::string_view piece) {
        if (piece.empty()) {
            return;
        }
        std::optional<Color> color;
        if (!stack.empty()) {
            color = stack.back();
        }
        if (!runs.empty() && runs.back().color == color) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), color});
        }
    };
    std::size_t plainFrom = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '[') {
            ++at;
            continue;
        }
        const std::size_t close = text.find(']', at + 1);
        // With no closing bracket ahead no further code can follow, so the rest goes out as text
        // through the last append.
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view code = text.substr(at + 1, close - at - 1);
        const std::optional<Color> color = ParseColor(code);
        if (!color && code != "-") {
            // Moves one character on, not past the closing bracket, so that in "[[ff0000]x" the
            // second bracket is still found as a code.
            ++at; // not ours: the bracket stays as text
            continue;
        }
        // The text before the code must go out before the stack changes, or it would take the new
        // colour.
        append(text.substr(plainFrom, at - plainFrom));
        if (color) {
            stack.push_back(*color);
        } else if (!stack.empty()) {
            // A "[-]" with nothing open is still cut from the text but changes no colour.
            stack.pop_back();
        }
        at = plainFrom = close + 1;
    }
    append(text.substr(plainFrom));
    return runs;
}

std::string TextMarkup::Strip(std::string_view text) {
    std::string out;
    for (const Run& run : Parse(text)) {
        out += run.text;
    }
    return out;
}

} // namespace platform
