#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace artgen {

/// Draws the table backdrops, 1080 x 1920 portrait pictures kept calm so the cards stay readable.
class BackdropArt {
public:
    static constexpr int kWidth = 1080;  ///< backdrop width in pixels
    static constexpr int kHeight = 1920; ///< backdrop height in pixels
    /// The names of all backdrops, the chooser's first nine in its display order first.
    static const std::vector<std::string>& Names();
    /// Draws the named backdrop (an unknown name gives the default green felt).
    static Canvas Draw(const std::string& name);
};

} // namespace artgen
