#pragma once

#include "platform/render/rasterizer.h"
#include "platform/render/texture.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Rasterises single lines of text with SDL_ttf from the fonts in a folder: DejaVu Sans (regular and bold)
// for Latin and Cyrillic, Noto Sans CJK for text holding Chinese, Japanese or Korean. Pictures are kept in
// a bounded least-recently-used cache, so unchanged text is never drawn twice.
class SdlTextRenderer {
public:
    // Pictures kept at most, and the pixel memory they may hold together.
    static constexpr std::size_t kMaxCachedTexts = 512;
    static constexpr std::size_t kMaxCachedBytes = 64u << 20;
    // Font sizes above this are drawn at this size.
    static constexpr int kMaxPixelSize = 512;

    // Starts SDL_ttf; the fonts are opened from fontFolder on first use.
    explicit SdlTextRenderer(std::string fontFolder);
    // Closes the fonts and stops SDL_ttf.
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // White text with straight alpha, one line; nullptr for empty text or when no font opens.
    std::shared_ptr<Texture> Render(const std::string& utf8, int pixelSize, bool bold);
    // The size Render's picture has; the stand-in estimate when no font opens.
    TextExtent Measure(const std::string& utf8, int pixelSize, bool bold);

    // Pictures drawn so far (cache hits excluded), and pictures in the cache now.
    std::int64_t RenderedCount() const { return rendered_; }
    std::size_t CachedCount() const { return cache_.size(); }

private:
    enum class Face { regular, bold, cjk };
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        bool operator==(const Key& o) const {
            return pixelSize == o.pixelSize && bold == o.bold && text == o.text;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        std::shared_ptr<Texture> texture;
    };

    // The font for the text at the size, with synthetic bold set where no bold face exists; nullptr when
    // none opens.
    TTF_Font* FontFor(const std::string& utf8, int pixelSize, bool bold);
    TTF_Font* Open(Face face, int pixelSize);
    void Remember(Key key, std::shared_ptr<Texture> texture);

    std::string folder_;
    bool started_ = false;
    // Faces whose file is missing, so each warns once.
    bool missing_[3] = {false, false, false};
    std::map<std::tuple<Face, int>, TTF_Font*> fonts_;
    std::list<Entry> lru_; // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> cache_;
    std::size_t cachedBytes_ = 0;
    std::int64_t rendered_ = 0;
};

} // namespace platform
