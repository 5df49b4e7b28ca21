// shotcheck WIDTH HEIGHT FILE.png...: every file must be a PNG of exactly WIDTH x HEIGHT that is not blank
// (a sample grid over it finds many colours); prints one line per file and fails on the first bad one.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// Colours found on a 32 x 32 grid of samples; a blank or single-colour frame finds one or two.
size_t SampledColours(SDL_Surface* surface) {
    std::set<Uint32> colours;
    SDL_LockSurface(surface);
    for (int gy = 0; gy < 32; ++gy) {
        for (int gx = 0; gx < 32; ++gx) {
            const int x = (gx * 2 + 1) * surface->w / 64;
            const int y = (gy * 2 + 1) * surface->h / 64;
            const auto* row =
                static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
            colours.insert(reinterpret_cast<const Uint32*>(row)[x]);
        }
    }
    SDL_UnlockSurface(surface);
    return colours.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: shotcheck WIDTH HEIGHT FILE.png...\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    constexpr size_t kFewestColours = 16;
    for (int i = 3; i < argc; ++i) {
        SDL_Surface* loaded = IMG_Load(argv[i]);
        SDL_Surface* surface =
            loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        if (surface == nullptr) {
            std::fprintf(stderr, "shotcheck: %s is not a readable picture\n", argv[i]);
            return 1;
        }
        const size_t colours = SampledColours(surface);
        const bool sized = surface->w == width && surface->h == height;
        std::printf("%s: %d x %d, %zu sampled colours\n", argv[i], surface->w, surface->h, colours);
        SDL_FreeSurface(surface);
        if (!sized || colours < kFewestColours) {
            std::fprintf(stderr, "shotcheck: %s is %s\n", argv[i], sized ? "blank" : "not the window's size");
            return 1;
        }
    }
    return 0;
}
