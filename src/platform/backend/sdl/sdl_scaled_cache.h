#pragma once

#include "platform/render/texture.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace platform {

// For renderers that draw on the CPU: copies of texture regions already scaled to the size they are drawn
// at, so that a frame blits them as they are instead of rescaling every card and panel every frame.
// Copies unused for a second are dropped (sooner when only one frame drew them), and the whole cache stays
// under a memory budget.
class SdlScaledCache {
public:
    explicit SdlScaledCache(SDL_Renderer* renderer);
    ~SdlScaledCache();
    SdlScaledCache(const SdlScaledCache&) = delete;
    SdlScaledCache& operator=(const SdlScaledCache&) = delete;

    // A scaled copy, and the largest band of it (all rows or all columns of a run) whose every pixel is
    // opaque: what it hides of anything drawn before it.
    struct Copy {
        SDL_Texture* texture = nullptr;
        SDL_Rect opaque{0, 0, 0, 0};
        // Instead of a texture, for a region drawn upright at its own size from a picture already in the
        // renderer's layout: a surface over the picture's own pixels there, to blit straight from (a copy
        // would hold the same pixels a second time).
        SDL_Surface* view = nullptr;
    };

    // The region source of texture scaled to width x height, made on first use; null when that size is
    // not worth keeping (too large) or the copy cannot be made. upright: the region is drawn unturned, so a
    // view of the picture's pixels serves where it holds them as a copy would.
    const Copy* Get(const std::shared_ptr<const Texture>& texture, const SDL_Rect& source, int width,
                    int height, bool upright = false);
    // The copy when it was made already (counted as drawn); never makes one.
    const Copy* Find(const std::shared_ptr<const Texture>& texture, const SDL_Rect& source, int width,
                     int height, bool view = false);
    // The SDL layout of a picture's pixels.
    static Uint32 FormatOf(const Texture& texture) {
        return texture.Order() == PixelOrder::bgra ? Uint32{SDL_PIXELFORMAT_BGRA32} : Uint32{SDL_PIXELFORMAT_RGBA32};
    }
    // Of the copies of texture, the one drawn last whose region overlaps source, and that region: what can
    // stand in, scaled, for a copy that cannot be made yet.
    struct Holder {
        const Copy* copy = nullptr;
        SDL_Rect source{0, 0, 0, 0};
        int width = 0;
        int height = 0;
    };
    Holder Nearest(const Texture& texture, const SDL_Rect& source) const;
    // Ends a frame: drops the copies no frame has used for a while.
    void EndFrame();
    // How many copies (views among them) are kept, and the bytes of their pixels.
    std::size_t Copies() const { return entries_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    // The texture, its width now (a picture decoded again at another size has other pixels), the region,
    // the size of the copy, and whether it is a view.
    using Key = std::tuple<const Texture*, int, int, int, int, int, int, int, bool>;
    struct Entry {
        std::weak_ptr<const Texture> owner;
        Copy copy;
        std::int64_t lastUsed = 0;
        // Frames that drew it.
        std::int64_t framesUsed = 0;
        std::size_t bytes = 0;
    };

    // The scaled copy itself, in the renderer's layout; null when it cannot be made.
    Copy MakeCopy(const Texture& texture, const SDL_Rect& source, int width, int height);
    // A view of the region of a picture in the renderer's layout; none (null view) otherwise.
    Copy MakeView(const Texture& texture, const SDL_Rect& source) const;
    void Drop(std::map<Key, Entry>::iterator it);

    SDL_Renderer* renderer_;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    std::map<Key, Entry> entries_;
    // Each picture without its pixels that has copies, and the frame its last copy was drawn in.
    std::vector<std::pair<const Texture*, std::int64_t>> released_;
    std::int64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace platform
