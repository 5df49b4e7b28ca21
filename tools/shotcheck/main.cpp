// shotcheck WIDTH HEIGHT FILE.png...: every file must be a PNG of exactly WIDTH x HEIGHT that is not blank
// (a sample grid over it finds many colours); prints one line per file and fails on the first bad one.
// shotcheck --compare A.png B.png LIMIT: the two pictures must have one size and differ by at most LIMIT
// per cent of the pixels (a pixel differs when a channel is off by more than a text edge's smoothing).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

SDL_Surface* LoadRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    SDL_Surface* surface = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (surface == nullptr) {
        std::fprintf(stderr, "shotcheck: %s is not a readable picture\n", path);
    }
    return surface;
}

int Compare(const char* first, const char* second, double limitPercent) {
    SDL_Surface* a = LoadRgba(first);
    SDL_Surface* b = LoadRgba(second);
    int status = 1;
    if (a != nullptr && b != nullptr && (a->w != b->w || a->h != b->h)) {
        std::fprintf(stderr, "shotcheck: %s is %d x %d, %s is %d x %d\n", first, a->w, a->h, second, b->w, b->h);
    } else if (a != nullptr && b != nullptr) {
        // Text drawn by two builds of the font renderer differs at its smoothed edges by a few steps.
        constexpr int kChannelTolerance = 48;
        size_t differing = 0;
        for (int y = 0; y < a->h; ++y) {
            const auto* rowA = static_cast<const Uint8*>(a->pixels) + static_cast<size_t>(y) * a->pitch;
            const auto* rowB = static_cast<const Uint8*>(b->pixels) + static_cast<size_t>(y) * b->pitch;
            for (int x = 0; x < a->w; ++x) {
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]) > kChannelTolerance) {
                        ++differing;
                        break;
                    }
                }
            }
        }
        const double percent = 100.0 * static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
        std::printf("%s and %s: %.2f%% of the pixels differ (limit %.2f%%)\n", first, second, percent,
                    limitPercent);
        status = percent <= limitPercent ? 0 : 1;
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--compare") == 0) {
        return Compare(argv[2], argv[3], std::atof(argv[4]));
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: shotcheck WIDTH HEIGHT FILE.png... | shotcheck --compare A.png B.png LIMIT\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    constexpr size_t kFewestColours = 16;
    for (int i = 3; i < argc; ++i) {
        SDL_Surface* surface = LoadRgba(argv[i]);
        if (surface == nullptr) {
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
