#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A picture of 4-byte pixels made smaller by a box filter: each pixel is the mean of the source pixels it
// covers, channel by channel. Header only, so the art tools make the same small copies the game would.
struct ReducedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // The picture with its longer side at most maxSide, in the same proportions; empty when it is already
    // that small (or maxSide is not positive) or the pixels do not cover width x height.
    static ReducedPicture Of(std::span<const std::uint8_t> src, int width, int height, int maxSide) {
        ReducedPicture out;
        const int longer = std::max(width, height);
        if (maxSide <= 0 || longer <= maxSide || width <= 0 || height <= 0 ||
            src.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
            return out;
        }
        const int tw = std::max(1, width * maxSide / longer);
        const int th = std::max(1, height * maxSide / longer);
        out.width = tw;
        out.height = th;
        out.pixels.resize(static_cast<size_t>(tw) * static_cast<size_t>(th) * 4);
        for (int y = 0; y < th; ++y) {
            const int y0 = y * height / th;
            const int y1 = std::max(y0 + 1, (y + 1) * height / th);
            for (int x = 0; x < tw; ++x) {
                const int x0 = x * width / tw;
                const int x1 = std::max(x0 + 1, (x + 1) * width / tw);
                std::uint64_t sum[4] = {0, 0, 0, 0};
                for (int sy = y0; sy < y1; ++sy) {
                    const std::uint8_t* row = src.data() + static_cast<size_t>(sy) * static_cast<size_t>(width) * 4;
                    for (int sx = x0; sx < x1; ++sx) {
                        for (int c = 0; c < 4; ++c) {
                            sum[c] += row[static_cast<size_t>(sx) * 4 + static_cast<size_t>(c)];
                        }
                    }
                }
                const std::uint64_t count =
                    static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
                std::uint8_t* o = &out.pixels[(static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)) * 4];
                for (int c = 0; c < 4; ++c) {
                    o[c] = static_cast<std::uint8_t>(sum[c] / count);
                }
            }
        }
        return out;
    }
};

} // namespace platform
