#pragma once

#include "canvas.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace artgen {

/// Collects named sprites, packs them into one texture and writes the atlas PNG and its JSON description.
class AtlasBuilder {
public:
    /// Starts an empty atlas with the given name.
    explicit AtlasBuilder(std::string name);

    /// Adds a sprite; border holds the 9-slice insets in pixels as left, bottom, right, top.
    void Add(const std::string& spriteName, Canvas image, std::array<int, 4> border = {0, 0, 0, 0});
    /// Packs the sprites and writes folder/<name>.png and folder/<name>.json; false on any failure. An
    /// atlas of one sprite is as large as the sprite and its padding.
    bool Write(const std::string& folder);
    /// Writes each sprite as an atlas of its own, named after the sprite, into folder: pictures the game
    /// decodes one by one, only while they are drawn. False on any failure.
    bool WriteEach(const std::string& folder);
    /// The atlas name.
    const std::string& Name() const { return name; }
    /// The sprite of that name, or nullptr; valid until Write.
    const Canvas* Find(const std::string& spriteName) const;
    /// The 9-slice border of the sprite of that name (all zero when unknown).
    std::array<int, 4> Border(const std::string& spriteName) const;
    /// The number of sprites added so far.
    size_t Count() const { return sprites.size(); }

private:
    struct Entry {
        std::string name;
        std::unique_ptr<Canvas> image;
        std::array<int, 4> border;
        int x = 0, y = 0;
    };
    /// Shelf-packs every entry into the given width; returns the height used, or -1 when it exceeds the
    /// limit.
    int Pack(int width);

    std::string name;
    std::vector<Entry> sprites;
};

} // namespace artgen
