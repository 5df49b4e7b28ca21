#pragma once

#include "atlas_builder.h"

#include <memory>
#include <string>
#include <vector>

namespace artgen {

/// The whole generated art: runs every atlas and backdrop in parallel and writes the index.
class ArtSet {
public:
    /// Draws and writes everything under folder; false when any file fails.
    bool Generate(const std::string& folder);
    /// After Generate, writes a PNG showing both decks, the backs, some backdrops and the UI atlas.
    bool WriteContactSheet(const std::string& folder, const std::string& file) const;

private:
    std::unique_ptr<AtlasBuilder> cards;
    std::unique_ptr<AtlasBuilder> ui;
    std::unique_ptr<AtlasBuilder> flags;
    std::unique_ptr<AtlasBuilder> start;
    // The card backs, each written as an atlas of its own (Atlas/Backs/<name>).
    std::unique_ptr<AtlasBuilder> backs;
};

} // namespace artgen
