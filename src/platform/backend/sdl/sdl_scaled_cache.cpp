#include "platform/backend/sdl/sdl_scaled_cache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace platform {

namespace {
// A copy not drawn for this many frames goes.
constexpr std::int64_t kIdleFrames = 60;
// A copy drawn in one frame only (a card turning over passes through a new width every frame) goes after
// this many.
constexpr std::int64_t kOneFrameIdleFrames = 2;
// The cache's budget; the least recently drawn copies go first beyond it.
constexpr std::size_t kBudgetBytes = 24u << 20;
// Larger regions are not kept (the general path scales them): a picture that large is rarely drawn at one
// size for long.
constexpr std::int64_t kMaxPixels = 2048 * 2048;
} // namespace

SdlScaledCache::SdlScaledCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // The renderer's first texture layout with alpha is the one it blends from fastest (the window's own).
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            // Eight bits a channel, so that scaling gives the same values as in any other such layout.
            const Uint32 f = info.texture_formats[i];
            if (SDL_ISPIXELFORMAT_ALPHA(f) && SDL_ISPIXELFORMAT_PACKED(f) &&
                SDL_PIXELLAYOUT(f) == SDL_PACKEDLAYOUT_8888) {
                format_ = f;
                break;
            }
        }
    }
}

SdlScaledCache::~SdlScaledCache() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.copy.texture);
    }
}

const SdlScaledCache::Copy* SdlScaledCache::Get(const std::shared_ptr<const Texture>& texture, const SDL_Rect& source,
                                 int width, int height) {
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > kMaxPixels || source.w <= 0 ||
        source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > texture->Width() ||
        source.y + source.h > texture->Height() ||
        texture->Pixels().size() <
            static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) * 4) {
        // The general path draws (or, for a damaged texture, warns about) what is not copied here.
        return nullptr;
    }
    const Key key{texture.get(), source.x, source.y, source.w, source.h, width, height};
    auto it = entries_.find(key);
    // A texture freed and another made at the same address must not find the old copy.
    if (it != entries_.end() && it->second.owner.lock() != texture) {
        Drop(it);
        it = entries_.end();
    }
    if (it != entries_.end()) {
        if (it->second.lastUsed != frame_) {
            it->second.lastUsed = frame_;
            ++it->second.framesUsed;
        }
        return &it->second.copy;
    }
    const Copy copy = MakeCopy(*texture, source, width, height);
    if (copy.texture == nullptr) {
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    Entry& entry = entries_[key] = Entry{texture, copy, frame_, 1, bytes};
    bytes_ += bytes;
    return &entry.copy;
}

namespace {
// The largest run of whole rows, or of whole columns, of a copy whose pixels are all opaque.
SDL_Rect OpaqueBand(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    const auto opaque = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
        return (pixel & alpha) == alpha;
    };
    std::vector<bool> column(static_cast<std::size_t>(surface.w), true);
    int bestRows = 0;
    int bestTop = 0;
    for (int y = 0, run = 0; y < surface.h; ++y) {
        bool whole = true;
        for (int x = 0; x < surface.w; ++x) {
            if (!opaque(x, y)) {
                whole = false;
                column[static_cast<std::size_t>(x)] = false;
            }
        }
        run = whole ? run + 1 : 0;
        if (run > bestRows) {
            bestRows = run;
            bestTop = y + 1 - run;
        }
    }
    int bestColumns = 0;
    int bestLeft = 0;
    for (int x = 0, run = 0; x < surface.w; ++x) {
        run = column[static_cast<std::size_t>(x)] ? run + 1 : 0;
        if (run > bestColumns) {
            bestColumns = run;
            bestLeft = x + 1 - run;
        }
    }
    if (static_cast<long>(bestRows) * surface.w >= static_cast<long>(bestColumns) * surface.h) {
        return {0, bestTop, bestRows > 0 ? surface.w : 0, bestRows};
    }
    return {bestLeft, 0, bestColumns, surface.h};
}
} // namespace

SdlScaledCache::Copy SdlScaledCache::MakeCopy(const Texture& texture, const SDL_Rect& source, int width,
                                              int height) {
    // Kept in the renderer's own layout, so that each frame's blit is a plain blend, not a conversion. The
    // copy is scaled straight into the texture's memory from the region alone turned into that layout, so
    // making it costs one pass over its pixels (a window-sized backdrop on the first frame); per channel the
    // scaling gives the same values in either layout.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.Pixels().data()), texture.Width(), texture.Height(), 32,
        texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* region = nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, width, height);
    bool made = false;
    SDL_Rect opaque{0, 0, 0, 0};
    void* pixels = nullptr;
    int pitch = 0;
    if (whole != nullptr && copy != nullptr &&
        SDL_LockTexture(copy, nullptr, &pixels, &pitch) == 0) {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format_);
        SDL_Rect from = source;
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        // A region drawn at its own size is copied as it is.
        if (target != nullptr && source.w == width && source.h == height) {
            made = SDL_BlitSurface(whole, &from, target, nullptr) == 0;
        } else if (target != nullptr &&
                   (region = SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, format_)) != nullptr) {
            made = SDL_BlitSurface(whole, &from, region, nullptr) == 0 &&
                   SDL_SoftStretchLinear(region, nullptr, target, nullptr) == 0;
        }
        if (made) {
            opaque = OpaqueBand(*target);
        }
        SDL_FreeSurface(target);
        SDL_UnlockTexture(copy);
    }
    SDL_FreeSurface(region);
    SDL_FreeSurface(whole);
    if (!made) {
        if (copy != nullptr) {
            SDL_DestroyTexture(copy);
        }
        return {};
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return {copy, opaque};
}

void SdlScaledCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        const std::int64_t idle = frame_ - it->second.lastUsed;
        if (idle > kIdleFrames || (it->second.framesUsed == 1 && idle >= kOneFrameIdleFrames) ||
            it->second.owner.expired()) {
            Drop(it);
        }
        it = next;
    }
    if (bytes_ <= kBudgetBytes) {
        return;
    }
    std::vector<std::map<Key, Entry>::iterator> byAge;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        byAge.push_back(it);
    }
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : byAge) {
        if (bytes_ <= kBudgetBytes) {
            break;
        }
        Drop(it);
    }
}

void SdlScaledCache::Drop(std::map<Key, Entry>::iterator it) {
    SDL_DestroyTexture(it->second.copy.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

} // namespace platform
