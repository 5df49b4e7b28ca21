// Bare SDL programs the first-playable figures are measured against, built with the same compiler and
// flags and drawn with the same software renderer as the game:
//   sdl_baseline window WxH              opens a window, presents once, reports and exits
//   sdl_baseline poll WxH SECONDS        a window that polls its events 60 times a second, drawing nothing
//   sdl_baseline cards WxH FRAMES        copies 52 card-sized textures a frame (the drag's own draw work)
// Each prints "report KEY VALUE" lines like the game's --report.

#include <SDL.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long long UnixNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ReportPeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("report peak_rss_kb %ld\n", usage.ru_maxrss);
}

bool Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
    }
    return true;
}

// Clears to the table's green and copies count textures laid out as the piles of a table.
void DrawCards(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& cards, int width, int height,
               int offset) {
    SDL_SetRenderDrawColor(renderer, 20, 90, 40, 255);
    SDL_RenderClear(renderer);
    int cardWidth = 0;
    int cardHeight = 0;
    SDL_QueryTexture(cards.front(), nullptr, nullptr, &cardWidth, &cardHeight);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int column = static_cast<int>(i % 7);
        const int row = static_cast<int>(i / 7);
        const SDL_Rect to{column * width / 7 + offset % 16, height / 4 + row * cardHeight / 3, cardWidth,
                          cardHeight};
        SDL_RenderCopy(renderer, cards[i], nullptr, &to);
    }
}

} // namespace

int main(int argc, char** argv) {
    const long long start = UnixNanos();
    if (argc < 3) {
        std::fprintf(stderr, "usage: sdl_baseline window|poll|cards WxH [SECONDS|FRAMES]\n");
        return 2;
    }
    const char* mode = argv[1];
    int width = 720;
    int height = 1280;
    if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "sdl_baseline: bad size %s\n", argv[2]);
        return 2;
    }
    const double amount = argc > 3 ? std::atof(argv[3]) : 0;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_baseline: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "sdl_baseline: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 20, 90, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("report start_unix_ns %lld\n", start);
    std::printf("report first_present_unix_ns %lld\n", UnixNanos());

    if (std::strcmp(mode, "poll") == 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(amount);
        while (Pump() && std::chrono::steady_clock::now() < end) {
            SDL_Delay(16);
        }
    } else if (std::strcmp(mode, "cards") == 0) {
        // Card faces at the size the game draws them at this width, already scaled, as its cache keeps them.
        const int cardWidth = width * 96 / 720;
        const int cardHeight = cardWidth * 4 / 3;
        std::vector<Uint32> pixels(static_cast<std::size_t>(cardWidth) * cardHeight, 0xFFF0F0F0u);
        std::vector<SDL_Texture*> cards;
        for (int i = 0; i < 52; ++i) {
            SDL_Texture* card = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STATIC, cardWidth, cardHeight);
            SDL_UpdateTexture(card, nullptr, pixels.data(), cardWidth * 4);
            SDL_SetTextureBlendMode(card, SDL_BLENDMODE_BLEND);
            cards.push_back(card);
        }
        std::vector<double> times;
        const int frames = std::max(1, static_cast<int>(amount));
        for (int frame = 0; frame < frames && Pump(); ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            DrawCards(renderer, cards, width, height, frame);
            SDL_RenderPresent(renderer);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
            SDL_Delay(16);
        }
        std::sort(times.begin(), times.end());
        std::printf("report frame_ms_median %.3f\n", times[times.size() / 2]);
        for (SDL_Texture* card : cards) {
            SDL_DestroyTexture(card);
        }
    } else if (std::strcmp(mode, "window") != 0) {
        std::fprintf(stderr, "sdl_baseline: unknown mode %s\n", mode);
        return 2;
    }
    ReportPeakMemory();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
