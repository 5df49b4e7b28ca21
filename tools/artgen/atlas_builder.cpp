/*
 * Turns a set of named pictures into one texture plus a JSON list of where each one lies. Sprites
 * are gathered first; writing then tries several sheet widths, keeps the best one, packs again at
 * that width and copies the pixels in. Packing stores the positions in the entries themselves, so
 * the pixel copy and the JSON both read whatever the last pack left there. The mode that gives
 * each sprite its own atlas runs the same writing code on a temporary builder that borrows one
 * picture at a time.
 */
#include "atlas_builder.h"

#include "png_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace artgen {

namespace {

// Padding in pixels on each side of a sprite, so neighbours on a shelf stand 4 pixels apart.
constexpr int kPad = 2;
constexpr int kMaxSize = 4096;

} // namespace

AtlasBuilder::AtlasBuilder(std::string atlasName) : name(std::move(atlasName)) {}

// A repeated name is not rejected: both sprites are packed and written, but Find and Border return
// the first.
void AtlasBuilder::Add(const std::string& spriteName, Canvas image, std::array<int, 4> border) {
    sprites.push_back({spriteName, std::make_unique<Canvas>(std::move(image)), border});
}

const Canvas* AtlasBuilder::Find(const std::string& spriteName) const {
    for (const Entry& e : sprites) {
        if (e.name == spriteName) {
            // The canvas sits on the heap, so this pointer stays good when a later Add makes the
            // vector grow.
            return e.image.get();
        }
    }
    return nullptr;
}

std::array<int, 4> AtlasBuilder::Border(const std::string& spriteName) const {
    for (const Entry& e : sprites) {
        if (e.name == spriteName) {
            return e.border;
        }
    }
    return {0, 0, 0, 0};
}

int AtlasBuilder::Pack(int width) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps shelves full; the name breaks ties so the layout never depends on insertion luck.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sprites[a].image->Height() != sprites[b].image->Height()) {
            return sprites[a].image->Height() > sprites[b].image->Height();
        }
        return sprites[a].name < sprites[b].name;
    });
    // With width 512, sprites of 200x100, 300x80 and 100x50 take 204, 304 and 104 pixels with
    // padding. The first two share a shelf at (2,2) and (206,2), using 508; the third would reach
    // 612, so it opens a new shelf at y = 104 and lands at (2,106).
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const int w = sprites[i].image->Width() + 2 * kPad;
        const int h = sprites[i].image->Height() + 2 * kPad;
        if (w > width) {
            return -1;
        }
        if (x + w > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        sprites[i].x = x + kPad;
        sprites[i].y = y + kPad;
        x += w;
        shelf = std::max(shelf, h);
    }
    // Rounds up to a multiple of 4: the 158 rows of the example above become 160, and 160 would
    // stay 160.
    const int height = (y + shelf + 3) / 4 * 4;
    return height <= kMaxSize ? height : -1;
}

bool AtlasBuilder::Write(const std::string& folder) {
    int bestWidth = -1, bestHeight = -1;
    std::vector<int> widths = {512, 1024, 2048, 4096};
    if (sprites.size() == 1) {
        // A lone sprite gets a sheet of its exact padded width: 1080x1920 gives 1084x1924.
        widths = {sprites.front().image->Width() + 2 * kPad};
    }
    for (int width : widths) {
        const int height = Pack(width);
        if (height < 0) {
            continue;
        }
        // Squarer textures first (they suit every GPU's limits best), then the smaller area.
        const int side = std::max(width, height), bestSide = std::max(bestWidth, bestHeight);
        if (bestWidth < 0 || side < bestSide ||
            (side == bestSide &&
             static_cast<long>(width) * height < static_cast<long>(bestWidth) * bestHeight)) {
            bestWidth = width;
            bestHeight = height;
        }
    }
    if (bestWidth < 0) {
        std::fprintf(stderr, "artgen: atlas %s does not fit in %dx%d\n", name.c_str(), kMaxSize, kMaxSize);
        return false;
    }
    // Each trial overwrote the stored positions, so the winning width must be packed once more
    // before anything reads them.
    Pack(bestWidth);

    Canvas atlas(bestWidth, bestHeight);
    cairo_surface_flush(atlas.Surface());
    std::uint8_t* dst = cairo_image_surface_get_data(atlas.Surface());
    const int dstStride = cairo_image_surface_get_stride(atlas.Surface());
    for (const Entry& e : sprites) {
        cairo_surface_flush(e.image->Surface());
        const std::uint8_t* src = cairo_image_surface_get_data(e.image->Surface());
        const int srcStride = cairo_image_surface_get_stride(e.image->Surface());
        const int w = e.image->Width(), h = e.image->Height();
        // Raw premultiplied pixels are copied as they are; the padding repeats the sprite's edge pixels so
        // that filtering at the sprite border never samples a neighbour.
        for (int y = -kPad; y < h + kPad; ++y) {
            // Rows -2 and -1 read row 0, rows h and h + 1 read row h - 1. The columns below do the
            // same, so the padding corners are filled too.
            const int sy = std::clamp(y, 0, h - 1);
            const auto* srcRow =
                reinterpret_cast<const std::uint32_t*>(src + static_cast<ptrdiff_t>(sy) * srcStride);
            auto* dstRow =
                reinterpret_cast<std::uint32_t*>(dst + static_cast<ptrdiff_t>(e.y + y) * dstStride);
            for (int x = -kPad; x < w + kPad; ++x) {
                dstRow[e.x + x] = srcRow[std::clamp(x, 0, w - 1)];
            }
        }
    }
    cairo_surface_mark_dirty(atlas.Surface());
    if (!PngFile::Write(folder + "/" + name + ".png", atlas, false)) {
        std::fprintf(stderr, "artgen: cannot write %s/%s.png\n", folder.c_str(), name.c_str());
        return false;
    }

    // Listing by name keeps the JSON order independent of adding and packing. The rectangles leave
    // out the padding.
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sprites[a].name < sprites[b].name; });
    std::string json = "{\"name\":\"" + name + "\",\"width\":" + std::to_string(bestWidth) +
                       ",\"height\":" + std::to_string(bestHeight) + ",\"pixelsPerUnit\":2,\"sprites\":[";
    for (size_t k = 0; k < order.size(); ++k) {
        const Entry& e = sprites[order[k]];
        if (k > 0) {
            json += ",";
        }
        json += "{\"name\":\"" + e.name + "\",\"x\":" + std::to_string(e.x) +
                ",\"y\":" + std::to_string(e.y) + ",\"w\":" + std::to_string(e.image->Width()) +
                ",\"h\":" + std::to_string(e.image->Height()) + ",\"border\":[" +
                std::to_string(e.border[0]) + "," + std::to_string(e.border[1]) + "," +
                std::to_string(e.border[2]) + "," + std::to_string(e.border[3]) + "]}";
    }
    json += "]}";
    std::ofstream out(folder + "/" + name + ".json", std::ios::binary);
    out << json;
    return static_cast<bool>(out);
}

bool AtlasBuilder::WriteEach(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = !ec;
    for (Entry& e : sprites) {
        // The sprite's canvas is lent to its own atlas and comes back after the write, for the contact sheet.
        AtlasBuilder one(e.name);
        one.sprites.push_back({e.name, std::move(e.image), e.border});
        // Write stands first in the condition so that an earlier failure does not keep the
        // remaining sprites from being written.
        ok = one.Write(folder) && ok;
        // Write sorts index lists and never moves the entries, so the front one still holds the
        // lent canvas.
        e.image = std::move(one.sprites.front().image);
    }
    return ok;
}

} // namespace artgen
