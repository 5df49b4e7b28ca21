/*
 * Converts a window placement to one line of comma-separated whole numbers and back. Format writes
 * the fields as they are, while Parse checks the count, the ranges and the flag, so text written
 * from an undersized window is refused when read.
 */
#include "platform/display/window_placement.h"

#include <charconv>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {
constexpr int kMinSide = 200;
constexpr int kMaxSide = 16384;
constexpr int kMaxOffset = 100000;
} // namespace

std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view text) {
    std::vector<int> values;
    size_t start = 0;
    // Reading stops at a sixth number, which is enough to show that the text has too many.
    while (values.size() < 6) {
        const size_t comma = text.find(',', start);
        const std::string_view part =
            text.substr(start, comma == std::string_view::npos ? text.size() - start : comma - start);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill its whole field, so "12px" and " 12" fail. A trailing comma leaves
        // an empty last field and fails too.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) {
            return std::nullopt;
        }
        values.push_back(value);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (values.size() != 5) {
        return std::nullopt;
    }
    const WindowPlacement p{values[0], values[1], values[2], values[3], values[4] == 1};
    if (std::abs(p.x) > kMaxOffset || std::abs(p.y) > kMaxOffset || p.width < kMinSide ||
        p.width > kMaxSide || p.height < kMinSide || p.height > kMaxSide ||
        (values[4] != 0 && values[4] != 1)) {
        return std::nullopt;
    }
    return p;
}

std::string WindowPlacement::Format() const {
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," +
           std::to_string(height) + "," + (fullScreen ? "1" : "0");
}

} // namespace platform
