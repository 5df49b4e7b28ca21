#include "platform/backend/sdl/sdl_scaled_cache.h"

#include <algorithm>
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
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) {
                format_ = info.texture_formats[i];
                break;
            }
        }
    }
}

SdlScaledCache::~SdlScaledCache() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* SdlScaledCache::Get(const std::shared_ptr<const Texture>& texture, const SDL_Rect& source,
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
        return it->second.texture;
    }
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture->Pixels().data()), texture->Width(), texture->Height(), 32,
        texture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* copy = nullptr;
    if (whole != nullptr && scaled != nullptr) {
        SDL_Rect from = source;
        SDL_Rect to{0, 0, width, height};
        // A region drawn at its own size is copied as it is.
        const bool same = from.w == width && from.h == height;
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        if ((same ? SDL_BlitSurface(whole, &from, scaled, &to)
                  : SDL_SoftStretchLinear(whole, &from, scaled, &to)) == 0) {
            // Kept in the renderer's own layout, so that each frame's blit is a plain blend, not a
            // conversion.
            SDL_Surface* native = SDL_ConvertSurfaceFormat(scaled, format_, 0);
            copy = native != nullptr ? SDL_CreateTextureFromSurface(renderer_, native) : nullptr;
            SDL_FreeSurface(native);
        }
    }
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(whole);
    if (copy == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    entries_[key] = Entry{texture, copy, frame_, 1, bytes};
    bytes_ += bytes;
    return copy;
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
    SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

} // namespace platform
