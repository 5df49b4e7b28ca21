#pragma once

// A backdrop's tile in the chooser: the picture at most kMaxSide pixels on its longer side. The art tools
// write each built-in backdrop's tile under kFolder, named as the backdrop, so that opening the chooser
// decodes none of the full pictures; a player's picture is reduced when it is first shown.
struct BackdropTile {
    static constexpr const char* kFolder = "Textures/UI/BG/Tiles";
    static constexpr int kMaxSide = 256;
};
