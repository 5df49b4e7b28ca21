/*
 * Turns a string, a pixel size and a weight into a white texture, or measures it without drawing.
 * Render looks in the cache first; on a miss it gets a font from FontFor, lets SDL_ttf draw,
 * copies the pixels into a Texture and hands that to Remember, which also evicts. Measure shares
 * the size clamp and FontFor with Render, so both work from the same font. Open keeps fonts by
 * face and size and remembers faces that failed.
 */
#include "platform/backend/sdl/sdl_text_renderer.h"

#include "platform/log.h"
#include "platform/ui/utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

namespace platform {

namespace {

// Open fonts beyond this (one per face and size) are all closed and reopened as needed.
constexpr std::size_t kMaxOpenFonts = 24;

const char* FileOf(int face) {
    static const char* const kFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "NotoSansCJK-Regular.ttc"};
    return kFiles[face];
}

} // namespace

// Size and weight fold into one number, so 20 regular gives 40 and 20 bold gives 41; the
// multiplication spreads such close values before they mix with the text's hash.
std::size_t SdlTextRenderer::KeyHash::operator()(const Key& key) const {
    return std::hash<std::string>()(key.text) ^
           (static_cast<std::size_t>(key.pixelSize) * 2 + key.bold) * 0x9E3779B9u;
}

SdlTextRenderer::SdlTextRenderer(std::string fontFolder) : folder_(std::move(fontFolder)) {
    if (TTF_Init() != 0) {
        Log::Warning(std::string("SDL_ttf could not start; text is not drawn: ") + TTF_GetError());
    } else {
        started_ = true;
    }
}

SdlTextRenderer::~SdlTextRenderer() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    fonts_.clear();
    if (started_) {
        TTF_Quit();
    }
}

TTF_Font* SdlTextRenderer::Open(Face face, int pixelSize) {
    const auto key = std::make_tuple(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    const int index = static_cast<int>(face);
    if (!started_ || missing_[index]) {
        return nullptr;
    }
    const std::string path = (std::filesystem::path(folder_) / FileOf(index)).string();
    std::error_code ec;
    // An empty folder would make the path relative to the working directory, so it counts as
    // missing. The error code keeps the file check from throwing.
    if (folder_.empty() || !std::filesystem::is_regular_file(path, ec)) {
        missing_[index] = true;
        Log::Warning("font " + path + " is missing; text in it falls back");
        return nullptr;
    }
    // Closing them all invalidates the font pointers handed out earlier. FontFor calls Open again
    // only after a null result, and its callers finish with one font before asking for the next,
    // so none is in use here.
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [unused, font] : fonts_) {
            TTF_CloseFont(font);
        }
        fonts_.clear();
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        missing_[index] = true;
        Log::Warning("font " + path + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

TTF_Font* SdlTextRenderer::FontFor(const std::string& utf8, int pixelSize, bool bold) {
    const bool cjk = Utf8::HasCjk(utf8);
    TTF_Font* font = nullptr;
    bool synthetic = false;
    if (cjk) {
        font = Open(Face::cjk, pixelSize);
        synthetic = bold;
    }
    if (font == nullptr && bold) {
        font = Open(Face::bold, pixelSize);
    }
    if (font == nullptr) {
        font = Open(Face::regular, pixelSize);
        synthetic = bold;
    }
    if (font == nullptr && !cjk) {
        font = Open(Face::cjk, pixelSize); // Latin text still reads in the CJK font
        synthetic = bold;
    }
    if (font != nullptr) {
        const int style = synthetic ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
        // The font object is shared between calls and keeps its style, so a face last used for
        // synthetic bold must be set back for plain text. Comparing first matters because setting
        // a style flushes SDL_ttf's glyph cache.
        if (TTF_GetFontStyle(font) != style) {
            TTF_SetFontStyle(font, style);
        }
    }
    return font;
}

TextExtent SdlTextRenderer::Measure(const std::string& utf8, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    TTF_Font* font = FontFor(utf8, pixelSize, bold);
    if (font == nullptr) {
        return Rasterizer::EstimateText(utf8, pixelSize);
    }
    TextExtent extent{0, TTF_FontHeight(font), TTF_FontAscent(font)};
    if (!utf8.empty() && TTF_SizeUTF8(font, utf8.c_str(), &extent.width, nullptr) != 0) {
        extent.width = 0;
    }
    return extent;
}

std::shared_ptr<Texture> SdlTextRenderer::Render(const std::string& utf8, int pixelSize, bool bold) {
    if (utf8.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    Key key{utf8, pixelSize, bold};
    if (auto it = cache_.find(key); it != cache_.end()) {
        // Splicing moves the list node without invalidating iterators, so the one held in cache_
        // stays right.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->texture;
    }
    TTF_Font* font = FontFor(utf8, pixelSize, bold);
    if (font == nullptr) {
        return nullptr;
    }
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) {
        return nullptr; // only white space, or a glyph failure
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) {
        Log::Warning(std::string("text could not be converted: ") + SDL_GetError());
        return nullptr;
    }
    // Surface rows may be padded, so they are copied one by one into a tight buffer: a picture 10
    // pixels wide takes 40 bytes a row here, whatever the pitch.
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(rgba->pitch) * y,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    auto texture =
        std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), "text " + utf8.substr(0, 32));
    SDL_FreeSurface(rgba);
    ++rendered_;
    Remember(std::move(key), texture);
    return texture;
}

void SdlTextRenderer::Remember(Key key, std::shared_ptr<Texture> texture) {
    // Counted before the texture is moved into the entry, which leaves this pointer empty.
    cachedBytes_ += texture->Pixels().size();
    lru_.push_front(Entry{key, std::move(texture)});
    cache_.emplace(std::move(key), lru_.begin());
    // The newest picture stays even if it alone exceeds the byte limit. An evicted texture lives
    // on while a caller still holds its pointer.
    while (lru_.size() > 1 && (lru_.size() > kMaxCachedTexts || cachedBytes_ > kMaxCachedBytes)) {
        cachedBytes_ -= lru_.back().texture->Pixels().size();
        cache_.erase(lru_.back().key);
        lru_.pop_back();
    }
}

} // namespace platform
