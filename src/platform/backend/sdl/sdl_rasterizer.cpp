#include "platform/backend/sdl/sdl_rasterizer.h"

#include "platform/backend/sdl/sdl_drawing.h"
#include "platform/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Screenshots larger than this on a side are refused rather than allocated.
constexpr int kMaxRenderSide = 16384;

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t offset, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    }
    return value;
}

// The size a PNG claims in its first chunk, which the format puts right after the signature.
std::optional<PictureSize> PngHeaderSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return PictureSize{ReadBigEndian(bytes, 16, 4), ReadBigEndian(bytes, 20, 4)};
}

// The size in a JPEG's frame header, found by walking the marker segments before the image data.
std::optional<PictureSize> JpegHeaderSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        at += 2;
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue; // markers without a length
        }
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) {
            return std::nullopt;
        }
        const std::uint32_t length = ReadBigEndian(bytes, at, 2);
        if (length < 2) {
            return std::nullopt;
        }
        const bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (at + 7 > bytes.size()) {
                return std::nullopt;
            }
            return PictureSize{ReadBigEndian(bytes, at + 5, 2), ReadBigEndian(bytes, at + 3, 2)};
        }
        at += length;
    }
    return std::nullopt;
}

// The two formats the engine decodes: the shipped art is PNG, and a player's picture is a photo or a
// drawing, so PNG or JPEG. Every other format is refused by its first bytes, before a decoder sees it.
enum class Format { png, jpeg };

std::optional<Format> FormatOf(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0) {
        return Format::png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return Format::jpeg;
    }
    return std::nullopt;
}

bool WithinLimits(PictureSize size) {
    return size.width <= SdlRasterizer::kMaxPictureSide && size.height <= SdlRasterizer::kMaxPictureSide &&
           static_cast<std::int64_t>(size.width) * size.height <= SdlRasterizer::kMaxPicturePixels;
}

void WarnTooLarge(const std::string& name, PictureSize size) {
    Log::Warning("picture '" + name + "' is " + std::to_string(size.width) + "x" +
                 std::to_string(size.height) + " pixels, over the limit of " +
                 std::to_string(SdlRasterizer::kMaxPictureSide) + " a side and " +
                 std::to_string(SdlRasterizer::kMaxPicturePixels) + " pixels; not loaded");
}

} // namespace

bool SdlRasterizer::SavePng(const std::string& path, const DrawList& list, int width, int height) {
    if (!context_.Ok()) {
        Log::Warning("SDL is not running; screenshot " + path + " skipped");
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxRenderSide || height > kMaxRenderSide) {
        Log::Warning("screenshot " + path + " of " + std::to_string(width) + "x" + std::to_string(height) +
                     " pixels refused");
        return false;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Warning("screenshot " + path + " skipped, no memory for it: " + SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (renderer == nullptr) {
        Log::Warning("screenshot " + path + " skipped, no software renderer: " + SDL_GetError());
        return false;
    }
    // The drawing (and with it the renderer) must go before the surface it draws into.
    SdlDrawing drawing(renderer);
    drawing.SetTarget(surface.get());
    drawing.Draw(list);
    SDL_RenderFlush(renderer);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Warning("screenshot " + path + " could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

PixelOrder SdlRasterizer::DrawnPixelOrder() const {
    return SDL_PIXELFORMAT_ARGB8888 == SDL_PIXELFORMAT_BGRA32 ? PixelOrder::bgra : PixelOrder::rgba;
}

std::shared_ptr<Texture> SdlRasterizer::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (!context_.Ok()) {
        Log::Warning("SDL is not running; picture '" + name + "' not loaded");
        return nullptr;
    }
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Warning("picture '" + name + "' has " + std::to_string(bytes.size()) + " bytes; not loaded");
        return nullptr;
    }
    const std::optional<Format> format = FormatOf(bytes);
    if (!format) {
        Log::Warning("picture '" + name + "' is neither a PNG nor a JPEG picture; not loaded");
        return nullptr;
    }
    // Refuse oversized pictures from their header, before the decoder allocates room for the pixels; a
    // header that does not say its size is refused too, since the decoder would find it out too late.
    const std::optional<PictureSize> claimed =
        *format == Format::png ? PngHeaderSize(bytes) : JpegHeaderSize(bytes);
    if (!claimed) {
        Log::Warning("picture '" + name + "' does not state its size in its header; not loaded");
        return nullptr;
    }
    if (!WithinLimits(*claimed)) {
        WarnTooLarge(name, *claimed);
        return nullptr;
    }

    // The decoder of the format itself: the picture library's guessing would hand other formats on too.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded;
    if (source != nullptr) {
        loaded.reset(*format == Format::png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
        SDL_RWclose(source);
    }
    if (!loaded) {
        Log::Warning("picture '" + name + "' could not be decoded: " + IMG_GetError());
        return nullptr;
    }
    const PictureSize size{static_cast<std::uint32_t>(loaded->w), static_cast<std::uint32_t>(loaded->h)};
    if (!WithinLimits(size)) {
        WarnTooLarge(name, size); // a header that named another size than the pixels have
        return nullptr;
    }
    // Most pictures decode as RGBA already; only the others pay for a converted copy.
    SurfacePtr rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                          ? std::move(loaded)
                          : SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Warning("picture '" + name + "' could not be converted: " + SDL_GetError());
        return nullptr;
    }
    loaded.reset();

    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(rgba->h);
    if (!SDL_MUSTLOCK(rgba.get()) && static_cast<std::size_t>(rgba->pitch) == rowBytes) {
        // The texture keeps the decoder's surface: a large picture is not held twice while it is copied.
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        const int width = rgba->w;
        const int height = rgba->h;
        std::shared_ptr<const std::uint8_t> owner(pixels, [surface = rgba.release()](const std::uint8_t*) {
            SDL_FreeSurface(surface);
        });
        return std::make_shared<Texture>(width, height, std::move(owner), pixelBytes, name);
    }
    if (SDL_LockSurface(rgba.get()) != 0) {
        Log::Warning("picture '" + name + "' could not be read: " + SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels;
    pixels.reserve(rowBytes * static_cast<std::size_t>(rgba->h));
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const std::uint8_t* row = rows + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y);
        pixels.insert(pixels.end(), row, row + rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), name);
}

} // namespace platform
