#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where a desktop window sat and how large it was when not full screen, and whether it was full screen:
// what the desktop keeps between runs. Stored as "x,y,width,height,fullScreen".
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    // The stored text back; nullopt for text that is not five whole numbers, a size outside 200 to 16384
    // pixels a side, a position beyond 100,000 pixels or a flag other than 0 or 1.
    static std::optional<WindowPlacement> Parse(std::string_view text);
    std::string Format() const;
};

} // namespace platform
