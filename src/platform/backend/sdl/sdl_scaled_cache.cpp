#include "platform/backend/sdl/sdl_scaled_cache.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <utility>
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
        if (entry.copy.texture != nullptr) {
            SDL_DestroyTexture(entry.copy.texture);
        }
        SDL_FreeSurface(entry.copy.view);
    }
}

const SdlScaledCache::Copy* SdlScaledCache::Find(const std::shared_ptr<const Texture>& texture,
                                                  const SDL_Rect& source, int width, int height, bool view) {
    const Key key{texture.get(), texture->Width(), source.x, source.y, source.w, source.h, width, height, view};
    auto it = entries_.find(key);
    // A texture freed and another made at the same address must not find the old copy.
    if (it != entries_.end() && it->second.owner.lock() != texture) {
        Drop(it);
        return nullptr;
    }
    if (it == entries_.end()) {
        return nullptr;
    }
    if (it->second.lastUsed != frame_) {
        it->second.lastUsed = frame_;
        ++it->second.framesUsed;
    }
    return &it->second.copy;
}

SdlScaledCache::Holder SdlScaledCache::Nearest(const Texture& texture, const SDL_Rect& source) const {
    Holder best;
    std::int64_t bestUsed = -1;
    // The copies of one texture lie together in the map, which is ordered by the texture first.
    const Key first{&texture, texture.Width(), INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, false};
    for (auto it = entries_.lower_bound(first);
         it != entries_.end() && std::get<0>(it->first) == &texture && std::get<1>(it->first) == texture.Width();
         ++it) {
        const auto& [owner, pictureWidth, x, y, w, h, width, height, view] = it->first;
        const SDL_Rect region{x, y, w, h};
        SDL_Rect both{0, 0, 0, 0};
        // A view needs the pixels it stands in for, so only copies are ever near.
        if (!view && it->second.lastUsed > bestUsed && SDL_IntersectRect(&region, &source, &both)) {
            best = {&it->second.copy, region, width, height};
            bestUsed = it->second.lastUsed;
        }
    }
    return best;
}

const SdlScaledCache::Copy* SdlScaledCache::Get(const std::shared_ptr<const Texture>& texture, const SDL_Rect& source,
                                 int width, int height, bool upright) {
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > kMaxPixels || source.w <= 0 ||
        source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > texture->Width() ||
        source.y + source.h > texture->Height()) {
        // The general path draws what is not copied here.
        return nullptr;
    }
    // A picture that may give its pixels back keeps its copies instead: a view would lose them with it.
    const bool view = upright && source.w == width && source.h == height && FormatOf(*texture) == format_ &&
                      !texture->CanRelease();
    if (const Copy* found = Find(texture, source, width, height, view)) {
        return found;
    }
    if (texture->Pixels().size() <
        static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) * 4) {
        // The general path warns about a damaged texture.
        return nullptr;
    }
    const std::size_t bytes =
        view ? 0 : static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const Copy copy = view ? MakeView(*texture, source) : MakeCopy(*texture, source, width, height);
    if (copy.texture == nullptr && copy.view == nullptr) {
        return nullptr;
    }
    const Key key{texture.get(), texture->Width(), source.x, source.y, source.w, source.h, width, height, view};
    Entry& entry = entries_[key] = Entry{texture, copy, frame_, 1, bytes};
    bytes_ += bytes;
    return &entry.copy;
}

namespace {
// A large rectangle of a copy whose pixels are all opaque: the opaque span of its middle row, over the
// longest run of rows opaque all along that span, or the same with columns, whichever is larger. A
// picture with soft edges and rounded corners (a card) keeps most of its inside.
SDL_Rect OpaqueBand(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    const auto opaque = [&](int x, int y) {
        const auto* row =
            static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
        return (pixel & alpha) == alpha;
    };
    // The opaque run through the middle of a line of count pixels; empty when the middle is not opaque.
    const auto middleRun = [](int count, auto&& at) {
        int first = count / 2;
        if (count == 0 || !at(first)) {
            return std::pair{0, 0};
        }
        int last = first;
        while (first > 0 && at(first - 1)) {
            --first;
        }
        while (last + 1 < count && at(last + 1)) {
            ++last;
        }
        return std::pair{first, last + 1};
    };
    // Plain variables, not structured bindings: the browser build's compiler cannot capture those.
    const std::pair<int, int> across = middleRun(surface.w, [&](int x) { return opaque(x, surface.h / 2); });
    const std::pair<int, int> down = middleRun(surface.h, [&](int y) { return opaque(surface.w / 2, y); });
    const int left = across.first;
    const int right = across.second;
    const int top = down.first;
    const int bottom = down.second;
    // The longest run of lines (rows, or columns) opaque over the whole span.
    const auto longestRun = [](int count, auto&& whole) {
        int best = 0;
        int bestStart = 0;
        for (int i = 0, run = 0; i < count; ++i) {
            run = whole(i) ? run + 1 : 0;
            if (run > best) {
                best = run;
                bestStart = i + 1 - run;
            }
        }
        return std::pair{bestStart, best};
    };
    const auto [rowStart, rows] = longestRun(surface.h, [&](int y) {
        for (int x = left; x < right; ++x) {
            if (!opaque(x, y)) {
                return false;
            }
        }
        return right > left;
    });
    const auto [columnStart, columns] = longestRun(surface.w, [&](int x) {
        for (int y = top; y < bottom; ++y) {
            if (!opaque(x, y)) {
                return false;
            }
        }
        return bottom > top;
    });
    if (static_cast<long>(rows) * (right - left) >= static_cast<long>(columns) * (bottom - top)) {
        return {left, rowStart, rows > 0 ? right - left : 0, rows};
    }
    return {columnStart, top, columns, columns > 0 ? bottom - top : 0};
}
} // namespace

namespace {
// Rewrites straight RGBA or BGRA bytes (from), in place, as pixels of another 32-bit layout with eight bits a
// channel.
void Reorder(void* pixels, int width, int height, int pitch, Uint32 from, Uint32 format) {
    const SDL_PixelFormat* layout = SDL_AllocFormat(format);
    if (layout == nullptr) {
        return;
    }
    const int red = from == SDL_PIXELFORMAT_BGRA32 ? 2 : 0;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            Uint8* at = row + static_cast<std::ptrdiff_t>(x) * 4;
            const Uint32 pixel = Uint32{at[red]} << layout->Rshift | Uint32{at[1]} << layout->Gshift |
                                 Uint32{at[2 - red]} << layout->Bshift | Uint32{at[3]} << layout->Ashift;
            std::memcpy(at, &pixel, 4);
        }
    }
    SDL_FreeFormat(const_cast<SDL_PixelFormat*>(layout));
}
} // namespace

SdlScaledCache::Copy SdlScaledCache::MakeView(const Texture& texture, const SDL_Rect& source) const {
    // The surface only reads the pixels: the blit draws from it and never into it.
    auto* first = const_cast<std::uint8_t*>(texture.Pixels().data()) +
                  (static_cast<std::size_t>(source.y) * static_cast<std::size_t>(texture.Width()) +
                   static_cast<std::size_t>(source.x)) * 4;
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(first, source.w, source.h, 32, texture.Width() * 4, format_);
    if (view == nullptr) {
        return {};
    }
    SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_BLEND);
    return {nullptr, OpaqueBand(*view), view};
}

SdlScaledCache::Copy SdlScaledCache::MakeCopy(const Texture& texture, const SDL_Rect& source, int width,
                                              int height) {
    // Kept in the renderer's own layout, so that each frame's blit is a plain blend, not a conversion. The
    // copy is made straight in the texture's memory, with no picture in between (for a window-sized
    // backdrop that would be a second backdrop): scaled there in the picture's own layout, whose channels
    // then trade places where the renderer's differs. Per channel the scaling gives the same values in
    // either layout.
    const Uint32 layout = FormatOf(texture);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.Pixels().data()), texture.Width(), texture.Height(), 32,
        texture.Width() * 4, layout);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, width, height);
    bool made = false;
    SDL_Rect opaque{0, 0, 0, 0};
    void* pixels = nullptr;
    int pitch = 0;
    if (whole != nullptr && copy != nullptr &&
        SDL_LockTexture(copy, nullptr, &pixels, &pitch) == 0) {
        SDL_Rect from = source;
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        // A region drawn at its own size is copied as it is.
        const bool asItIs = source.w == width && source.h == height;
        SDL_Surface* target =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, asItIs ? format_ : layout);
        if (target != nullptr && asItIs) {
            made = SDL_BlitSurface(whole, &from, target, nullptr) == 0;
        } else if (target != nullptr && SDL_SoftStretchLinear(whole, &from, target, nullptr) == 0) {
            if (format_ != layout) {
                Reorder(pixels, width, height, pitch, layout, format_);
            }
            made = true;
        }
        SDL_FreeSurface(target);
        if (made) {
            SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format_);
            made = view != nullptr;
            if (made) {
                opaque = OpaqueBand(*view);
            }
            SDL_FreeSurface(view);
        }
        SDL_UnlockTexture(copy);
    }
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
    // The copy drawn last of a picture that gave its pixels back is all there is to draw it from without
    // waiting for its decoder: an idle window keeps it.
    // (The copies of one texture lie together in the map, which is ordered by the texture first.)
    released_.clear();
    for (const auto& [key, entry] : entries_) {
        if (const auto owner = entry.owner.lock(); owner && !owner->HasPixels()) {
            if (released_.empty() || released_.back().first != owner.get()) {
                released_.emplace_back(owner.get(), entry.lastUsed);
            }
            released_.back().second = std::max(released_.back().second, entry.lastUsed);
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        const std::int64_t idle = frame_ - it->second.lastUsed;
        const bool keep = std::any_of(released_.begin(), released_.end(), [&](const auto& last) {
            return last.first == std::get<0>(it->first) && last.second == it->second.lastUsed;
        });
        if (!keep && (idle > kIdleFrames || (it->second.framesUsed == 1 && idle >= kOneFrameIdleFrames) ||
                      it->second.owner.expired())) {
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
    if (it->second.copy.texture != nullptr) {
        SDL_DestroyTexture(it->second.copy.texture);
    }
    SDL_FreeSurface(it->second.copy.view);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

} // namespace platform
