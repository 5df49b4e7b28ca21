// artgen OUTPUT_DIR [--sheet FILE]: draws the sprite atlases into OUTPUT_DIR/Atlas and the backdrops into
// OUTPUT_DIR/Textures/UI/BG; --sheet also writes a contact sheet of everything for a quick look.
#include "art_set.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::string out, sheet;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
            sheet = argv[++i];
        } else if (out.empty()) {
            out = argv[i];
        } else {
            std::fprintf(stderr, "usage: artgen OUTPUT_DIR [--sheet FILE]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: artgen OUTPUT_DIR [--sheet FILE]\n");
        return 2;
    }
    artgen::ArtSet art;
    if (!art.Generate(out)) {
        return 1;
    }
    if (!sheet.empty() && !art.WriteContactSheet(out, sheet)) {
        return 1;
    }
    return 0;
}
