#include "platform/backend/sdl/sdl_context.h"
#include "platform/backend/sdl/sdl_scaled_cache.h"
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

// A scaled copy is made in the renderer's own pixel layout straight from the picture's RGBA, without a
// converted region in between; it must hold the very pixels that converting the region first and scaling
// it in the renderer's layout would give.
namespace {

using platform::SdlScaledCache;
using platform::Texture;

// Every channel differs and varies, and alpha is soft, so a channel put in the wrong place shows.
std::shared_ptr<Texture> Picture(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5),
                                         static_cast<std::uint8_t>(200 - x * 3),
                                         static_cast<std::uint8_t>(60 + (x * y) % 190)});
        }
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), "picture");
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The copy made the long way: the region converted to the layout on its own, then scaled in it.
std::vector<std::uint8_t> Reference(const Texture& texture, const SDL_Rect& source, int width, int height,
                                    Uint32 format) {
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels().data()),
                                                        texture.Width(), texture.Height(), 32,
                                                        texture.Width() * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
    SurfacePtr region(SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, format));
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    SDL_Rect from = source;
    EXPECT_EQ(SDL_BlitSurface(whole.get(), &from, region.get(), nullptr), 0);
    if (source.w == width && source.h == height) {
        scaled = std::move(region);
    } else {
        EXPECT_EQ(SDL_SoftStretchLinear(region.get(), nullptr, scaled.get(), nullptr), 0);
    }
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(scaled->pixels) + y * scaled->pitch;
        pixels.insert(pixels.end(), row, row + width * 4);
    }
    return pixels;
}

std::vector<std::uint8_t> CopyPixels(SDL_Texture* copy, int width, int height) {
    void* pixels = nullptr;
    int pitch = 0;
    std::vector<std::uint8_t> out;
    if (SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return out;
    }
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels) + y * pitch;
        out.insert(out.end(), row, row + width * 4);
    }
    SDL_UnlockTexture(copy);
    return out;
}

TEST(SdlScaledCacheTest, ACopyHoldsThePixelsOfTheRegionConvertedThenScaled) {
    platform::SdlContext context;
    ASSERT_TRUE(context.Ok());
    const auto picture = Picture(64, 48);
    struct Case {
        const char* what;
        SDL_Rect source;
        int width;
        int height;
    };
    const Case cases[] = {
        {"halved", {0, 0, 64, 48}, 32, 24},
        {"a region scaled down unevenly", {5, 3, 40, 30}, 17, 23},
        {"a region scaled up", {10, 20, 12, 9}, 50, 31},
        {"a region at its own size", {7, 1, 20, 20}, 20, 20},
        {"the last column and row", {50, 30, 14, 18}, 9, 40},
    };
    // A window's layout; the renderer keeps its copies in its own one with alpha, which is not RGBA.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_RGB888));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr);
    {
        SdlScaledCache cache(renderer);
        for (const Case& c : cases) {
            const SdlScaledCache::Copy* copy = cache.Get(picture, c.source, c.width, c.height);
            ASSERT_NE(copy, nullptr) << c.what;
            Uint32 format = 0;
            SDL_QueryTexture(copy->texture, &format, nullptr, nullptr, nullptr);
            EXPECT_NE(format, Uint32{SDL_PIXELFORMAT_RGBA32});
            EXPECT_EQ(CopyPixels(copy->texture, c.width, c.height),
                      Reference(*picture, c.source, c.width, c.height, format))
                << c.what;
        }
    }
    SDL_DestroyRenderer(renderer);
}

} // namespace
