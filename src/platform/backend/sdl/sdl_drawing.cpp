#include "platform/backend/sdl/sdl_drawing.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

// The GPU copy of one texture, as kept in Texture::backendData.
struct UploadedTexture {
    std::weak_ptr<const int> rendererLife;
    SDL_Texture* texture = nullptr;
    // The picture's size when it was uploaded: one decoded whole later is uploaded again.
    int width = 0;
    int height = 0;
};

// Its own type, so std::get_deleter tells our entries apart from anything else stored in backendData.
struct UploadedTextureDeleter {
    void operator()(UploadedTexture* uploaded) const {
        if (uploaded->texture != nullptr && !uploaded->rendererLife.expired()) {
            SDL_DestroyTexture(uploaded->texture);
        }
        delete uploaded;
    }
};

Uint8 ToByte(float channel) {
    if (!(channel > 0.0f)) {
        return 0; // also NaN
    }
    return static_cast<Uint8>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The whole pixels a clip rectangle covers at least half of.
SDL_Rect ToPixels(const Rect& r) {
    const int left = static_cast<int>(std::lround(r.x));
    const int top = static_cast<int>(std::lround(r.y));
    const int right = static_cast<int>(std::lround(r.x + r.w));
    const int bottom = static_cast<int>(std::lround(r.y + r.h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// A region given in the art's pixels, in the picture's own (fewer for a picture decoded smaller).
Rect InPixels(const Rect& region, const Texture& texture) {
    const float s = texture.RegionScale();
    return s == 1 ? region : Rect{region.x * s, region.y * s, region.w * s, region.h * s};
}

bool IsUpright(float degrees) {
    return std::fmod(degrees, 360.0f) == 0.0f;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameItem(const DrawItem& a, const DrawItem& b) {
    return a.texture == b.texture && SameRect(a.source, b.source) && SameRect(a.target, b.target) &&
           a.rotationDegrees == b.rotationDegrees && a.color == b.color && a.clipped == b.clipped &&
           (!a.clipped || SameRect(a.clip, b.clip));
}

} // namespace

SdlDrawing::SdlDrawing(SDL_Renderer* renderer) : renderer_(renderer), life_(std::make_shared<const int>(0)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        scaled_ = std::make_unique<SdlScaledCache>(renderer_);
        window_ = SDL_RenderGetWindow(renderer_);
    }
}

SdlDrawing::~SdlDrawing() {
    // Textures held only by the last frame go while their renderer still exists.
    previous_ = DrawList{};
    scaled_.reset();
    life_.reset();
    SDL_DestroyRenderer(renderer_);
}

bool SdlDrawing::PicturesRestored() const {
    return std::any_of(restoring_.begin(), restoring_.end(),
                       [](const auto& texture) { return texture->HasPixels() || !texture->CanRelease(); }) ||
           std::any_of(growing_.begin(), growing_.end(), [](const auto& texture) { return texture->GrownReady(); });
}

void SdlDrawing::Draw(const DrawList& list) {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    if (window_ != nullptr) {
        // The one the renderer draws on; a resized window has a new one.
        target_ = SDL_GetWindowSurface(window_);
    }
    // A picture back from its decoder replaces its stand-in wherever it shows.
    if (std::erase_if(restoring_, [](const auto& texture) {
            return texture->HasPixels() || !texture->CanRelease();
        }) > 0) {
        hasPrevious_ = false;
    }
    // A picture decoded whole replaces its smaller pixels at once, everywhere it shows.
    for (const auto& texture : growing_) {
        if (texture->TakeGrown()) {
            hasPrevious_ = false;
        }
    }
    std::erase_if(growing_, [](const auto& texture) { return !texture->Growing(); });
    std::vector<SDL_Rect>& areas = drawnAreas_;
    areas.assign(1, SDL_Rect{0, 0, outputWidth_, outputHeight_});
    const bool partial = keepsPicture_ && hasPrevious_;
    if (partial) {
        if (std::optional<std::vector<SDL_Rect>> changed = ChangedAreas(previous_, list)) {
            areas = std::move(*changed);
        }
    }
    std::erase_if(areas, [](const SDL_Rect& area) { return area.w <= 0 || area.h <= 0; });
    if (&list != &previous_) {
        previous_ = list;
    }
    hasDrawn_ = true;
    hasPrevious_ = keepsPicture_;
    for (const SDL_Rect& area : areas) {
        DrawArea(list, area, partial);
    }
    if (scaled_) {
        scaled_->EndFrame();
    }
}

void SdlDrawing::DrawArea(const DrawList& list, const SDL_Rect& area, bool partial) {
    // The clear fills only the area: SDL_RenderClear would ignore the clip.
    SDL_RenderSetClipRect(renderer_, &area);
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    covers_.clear();
    hidden_.assign(list.items.size(), 0);
    if (skipsCovered_ && scaled_) {
        // From the top down, so that a picture wholly under later ones is known hidden before its own
        // cover is asked for: that would make its scaled copy (the splash's fill under its backdrop).
        for (std::size_t i = list.items.size(); i-- > 0;) {
            const SDL_Rect bounds = Bounds(list.items[i]);
            SDL_Rect seen{0, 0, 0, 0};
            if (!SDL_IntersectRect(&bounds, &area, &seen) || (!covers_.empty() && VisiblePieces(i, seen) == 0)) {
                hidden_[i] = 1;
                continue;
            }
            if (const std::optional<SDL_Rect> cover = CoverOf(list.items[i]);
                cover && SDL_HasIntersection(&*cover, &area)) {
                covers_.push_back({i, *cover});
            }
        }
        // Bottom up again: the pieces of an item are cut by the covers nearest above it first, which
        // leaves fewer and larger pieces.
        std::reverse(covers_.begin(), covers_.end());
    }
    // The clip only changes between runs of items, so it is set again only when it differs.
    SDL_Rect clip = area;
    auto setClip = [&](const SDL_Rect& wanted) {
        if (!SDL_RectEquals(&wanted, &clip)) {
            clip = wanted;
            SDL_RenderSetClipRect(renderer_, &clip);
        }
    };
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (hidden_[i] != 0) {
            continue;
        }
        const DrawItem& item = list.items[i];
        SDL_Rect wanted = area;
        if (item.clipped) {
            const SDL_Rect own = ToPixels(item.clip);
            if (own.w == 0 || own.h == 0 || !SDL_IntersectRect(&own, &area, &wanted)) {
                continue; // SDL would take an empty clip for none
            }
        }
        if (partial || !covers_.empty()) {
            const SDL_Rect bounds = Bounds(item);
            SDL_Rect seen{0, 0, 0, 0};
            if (!SDL_IntersectRect(&bounds, &wanted, &seen)) {
                continue;
            }
            if (!covers_.empty() && VisiblePieces(i, seen) == 0) {
                continue; // wholly under opaque pictures drawn later
            }
        } else {
            pieces_.clear();
        }
        if (!item.texture) {
            setClip(wanted);
            DrawFill(item);
            continue;
        }
        if (scaled_) {
            if (const std::optional<CpuBlit> blit = PrepareCpu(item)) {
                if (blit->copy == nullptr) {
                    continue;
                }
                // An upright copy blits pixel for pixel, so drawing it in pieces draws the same pixels.
                if (pieces_.empty() || !IsUpright(item.rotationDegrees) || blit->standIn) {
                    setClip(wanted);
                    BlitCpu(item, *blit);
                } else {
                    for (const SDL_Rect& piece : pieces_) {
                        setClip(piece);
                        BlitCpu(item, *blit);
                    }
                }
                continue;
            }
        }
        setClip(wanted);
        if (SDL_Texture* texture = Upload(item.texture)) {
            DrawTextured(item, texture);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Rect SdlDrawing::Bounds(const DrawItem& item) const {
    Rect r = item.target;
    if (!IsUpright(item.rotationDegrees)) {
        // A turned rectangle stays inside the circle through its corners.
        const float half = std::sqrt(r.w * r.w + r.h * r.h) / 2;
        r = {r.x + r.w / 2 - half, r.y + r.h / 2 - half, 2 * half, 2 * half};
    }
    // Linear filtering reaches a pixel beyond the edges.
    const int left = static_cast<int>(std::floor(r.x)) - 1;
    const int top = static_cast<int>(std::floor(r.y)) - 1;
    const int right = static_cast<int>(std::ceil(r.x + r.w)) + 1;
    const int bottom = static_cast<int>(std::ceil(r.y + r.h)) + 1;
    SDL_Rect bounds{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    if (item.clipped) {
        const SDL_Rect own = ToPixels(item.clip);
        SDL_Rect both{0, 0, 0, 0};
        SDL_IntersectRect(&bounds, &own, &both);
        bounds = both;
    }
    return bounds;
}

std::optional<std::vector<SDL_Rect>> SdlDrawing::ChangedAreas(const DrawList& before,
                                                              const DrawList& now) const {
    if (before.items.size() != now.items.size() || !(before.clearColor == now.clearColor)) {
        return std::nullopt;
    }
    const SDL_Rect output{0, 0, outputWidth_, outputHeight_};
    // Separate changes (a run being dragged, a button's glow) stay separate areas; areas that touch or lie
    // close together merge, and too many become one.
    constexpr int kNear = 16;
    constexpr size_t kMostAreas = 8;
    std::vector<SDL_Rect> areas;
    auto add = [&](const SDL_Rect& r) {
        SDL_Rect inside{0, 0, 0, 0};
        if (r.w <= 0 || r.h <= 0 || !SDL_IntersectRect(&r, &output, &inside)) {
            return;
        }
        for (bool merged = true; merged;) {
            merged = false;
            const SDL_Rect grown{inside.x - kNear, inside.y - kNear, inside.w + 2 * kNear,
                                 inside.h + 2 * kNear};
            for (auto it = areas.begin(); it != areas.end(); ++it) {
                if (SDL_HasIntersection(&grown, &*it)) {
                    SDL_UnionRect(&inside, &*it, &inside);
                    areas.erase(it);
                    merged = true;
                    break;
                }
            }
        }
        areas.push_back(inside);
    };
    for (std::size_t i = 0; i < now.items.size(); ++i) {
        if (!SameItem(before.items[i], now.items[i])) {
            add(Bounds(before.items[i]));
            add(Bounds(now.items[i]));
        }
    }
    if (areas.size() > kMostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& area : areas) {
            SDL_UnionRect(&all, &area, &all);
        }
        areas = {all};
    }
    long covered = 0;
    for (const SDL_Rect& area : areas) {
        covered += static_cast<long>(area.w) * area.h;
    }
    // Past half the window a whole redraw costs about the same and is simpler for the blitter.
    if (covered * 2 > static_cast<long>(output.w) * output.h) {
        return std::nullopt;
    }
    return areas;
}

void SdlDrawing::DrawFill(const DrawItem& item) {
    const SDL_Color color = ToSdl(item.color);
    const Rect& t = item.target;
    if (IsUpright(item.rotationDegrees)) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        const SDL_FRect rect{t.x, t.y, t.w, t.h};
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    // Fill rectangles cannot turn, so a turned one goes as two triangles.
    const float radians = item.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float cx = t.x + t.w / 2;
    const float cy = t.y + t.h / 2;
    const float corners[4][2] = {
        {-t.w / 2, -t.h / 2}, {t.w / 2, -t.h / 2}, {t.w / 2, t.h / 2}, {-t.w / 2, t.h / 2}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const float dx = corners[i][0];
        const float dy = corners[i][1];
        // With y pointing down this turns clockwise on screen.
        vertices[i].position = {cx + dx * cosine - dy * sine, cy + dx * sine + dy * cosine};
        vertices[i].color = color;
        vertices[i].tex_coord = {0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
}

void SdlDrawing::DrawTextured(const DrawItem& item, SDL_Texture* texture) {
    const SDL_Color color = ToSdl(item.color);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const Rect s = InPixels(item.source, *item.texture);
    const SDL_Rect source{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                          static_cast<int>(std::lround(s.w)), static_cast<int>(std::lround(s.h))};
    // An empty source means the whole picture.
    const SDL_Rect* sourcePtr = (source.w > 0 && source.h > 0) ? &source : nullptr;
    const SDL_FRect target{item.target.x, item.target.y, item.target.w, item.target.h};
    SDL_RenderCopyExF(renderer_, texture, sourcePtr, &target, item.rotationDegrees, nullptr, SDL_FLIP_NONE);
}

std::size_t SdlDrawing::VisiblePieces(std::size_t index, const SDL_Rect& seen) {
    pieces_.assign(1, seen);
    // Few pieces are worth drawing apart; past that the rest is drawn whole.
    constexpr std::size_t kMostPieces = 12;
    for (const Cover& cover : covers_) {
        if (cover.index <= index || !SDL_HasIntersection(&cover.rect, &seen)) {
            continue;
        }
        std::vector<SDL_Rect>& left = scratch_;
        left.clear();
        for (const SDL_Rect& piece : pieces_) {
            SDL_Rect inside{0, 0, 0, 0};
            if (!SDL_IntersectRect(&piece, &cover.rect, &inside)) {
                left.push_back(piece);
                continue;
            }
            // What lies above, below, left and right of the covered part.
            const int pieceRight = piece.x + piece.w;
            const int pieceBottom = piece.y + piece.h;
            const int insideRight = inside.x + inside.w;
            const int insideBottom = inside.y + inside.h;
            const SDL_Rect around[4] = {
                {piece.x, piece.y, piece.w, inside.y - piece.y},
                {piece.x, insideBottom, piece.w, pieceBottom - insideBottom},
                {piece.x, inside.y, inside.x - piece.x, inside.h},
                {insideRight, inside.y, pieceRight - insideRight, inside.h},
            };
            for (const SDL_Rect& part : around) {
                if (part.w > 0 && part.h > 0) {
                    left.push_back(part);
                }
            }
        }
        if (left.size() > kMostPieces) {
            break;
        }
        pieces_.swap(left);
        if (pieces_.empty()) {
            break;
        }
    }
    return pieces_.size();
}

std::optional<SDL_Rect> SdlDrawing::CoverOf(const DrawItem& item) {
    if (!item.texture || item.clipped || !IsUpright(item.rotationDegrees) ||
        !(item.color == Color{1, 1, 1, 1})) {
        return std::nullopt;
    }
    const std::optional<CpuBlit> blit = PrepareCpu(item);
    if (!blit || blit->copy == nullptr || blit->standIn || blit->copy->opaque.w <= 0 ||
        blit->copy->opaque.h <= 0) {
        return std::nullopt;
    }
    // The renderer places a copy at its target's whole pixels, one way or the other of a fraction; only
    // the pixels it covers either way count. A copy placed at whole pixels covers its band exactly.
    const SDL_Rect& band = blit->copy->opaque;
    const bool whole = blit->to.x == std::floor(blit->to.x) && blit->to.y == std::floor(blit->to.y);
    const int inset = whole ? 0 : 1;
    const int left = static_cast<int>(std::floor(blit->to.x)) + inset + band.x;
    const int top = static_cast<int>(std::floor(blit->to.y)) + inset + band.y;
    SDL_Rect cover{left, top, band.w - inset, band.h - inset};
    if (cover.w <= 0 || cover.h <= 0) {
        return std::nullopt;
    }
    return cover;
}

void SdlDrawing::BlitCpu(const DrawItem& item, const CpuBlit& blit) {
    if (blit.copy->view != nullptr) {
        BlitView(item, blit);
        return;
    }
    SDL_Texture* copy = blit.copy->texture;
    const SDL_Color color = ToSdl(item.color);
    SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(copy, color.a);
    SDL_RenderCopyExF(renderer_, copy, blit.standIn ? &blit.part : nullptr, &blit.to, item.rotationDegrees,
                      nullptr, SDL_FLIP_NONE);
}

void SdlDrawing::BlitView(const DrawItem& item, const CpuBlit& blit) {
    SDL_Surface* view = blit.copy->view;
    const SDL_Color color = ToSdl(item.color);
    SDL_SetSurfaceColorMod(view, color.r, color.g, color.b);
    SDL_SetSurfaceAlphaMod(view, color.a);
    // What the renderer holds queued is drawn first. The view then goes where the renderer would put a
    // texture (at the whole pixels its target truncates to, inside the clip), and the surface's own clip
    // is left as the renderer set it.
    SDL_RenderFlush(renderer_);
    SDL_Rect clip{0, 0, outputWidth_, outputHeight_};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_RenderGetClipRect(renderer_, &clip);
    }
    SDL_Rect saved{0, 0, 0, 0};
    SDL_GetClipRect(target_, &saved);
    SDL_SetClipRect(target_, &clip);
    SDL_Rect to{static_cast<int>(blit.to.x), static_cast<int>(blit.to.y), static_cast<int>(blit.to.w),
                static_cast<int>(blit.to.h)};
    SDL_BlitSurface(view, nullptr, target_, &to);
    SDL_SetClipRect(target_, &saved);
}

std::optional<SdlDrawing::CpuBlit> SdlDrawing::PrepareCpu(const DrawItem& item) {
    Rect source = InPixels(item.source, *item.texture);
    if (source.w <= 0 || source.h <= 0) {
        source = {0, 0, static_cast<float>(item.texture->Width()),
                  static_cast<float>(item.texture->Height())};
    }
    Rect target = item.target;
    if (target.w <= 0 || target.h <= 0) {
        return CpuBlit{};
    }
    if (IsUpright(item.rotationDegrees)) {
        // Only the part inside the output is drawn: a backdrop far larger than the window would otherwise
        // be scaled whole.
        const float left = std::max(target.x, 0.0f);
        const float top = std::max(target.y, 0.0f);
        const float right = std::min(target.x + target.w, static_cast<float>(outputWidth_));
        const float bottom = std::min(target.y + target.h, static_cast<float>(outputHeight_));
        if (right <= left || bottom <= top) {
            return CpuBlit{};
        }
        const float sx = source.w / target.w;
        const float sy = source.h / target.h;
        source = {source.x + (left - target.x) * sx, source.y + (top - target.y) * sy, (right - left) * sx,
                  (bottom - top) * sy};
        target = {left, top, right - left, bottom - top};
    }
    SDL_Rect from{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                  static_cast<int>(std::lround(source.w)), static_cast<int>(std::lround(source.h))};
    // Rounding the trimmed part of a region at the picture's edge can reach a pixel past it, which only the
    // general path would draw: by uploading the whole picture (a 9 MB atlas for a card half off the window).
    from.w = std::min(from.w, item.texture->Width() - from.x);
    from.h = std::min(from.h, item.texture->Height() - from.y);
    const int width = static_cast<int>(std::lround(target.w));
    const int height = static_cast<int>(std::lround(target.h));
    if (from.w <= 0 || from.h <= 0 || width <= 0 || height <= 0) {
        return CpuBlit{};
    }
    const SDL_FRect to{target.x, target.y, static_cast<float>(width), static_cast<float>(height)};
    const Texture& texture = *item.texture;
    if (texture.Growing()) {
        NoteGrowing(item.texture);
    }
    if (releasesPictures_ && texture.CanRelease() && !texture.HasPixels()) {
        if (const SdlScaledCache::Copy* copy = scaled_->Find(item.texture, from, width, height)) {
            return CpuBlit{copy, to};
        }
        return StandIn(item.texture, from, to);
    }
    const SdlScaledCache::Copy* copy =
        scaled_->Get(item.texture, from, width, height, target_ != nullptr && IsUpright(item.rotationDegrees));
    if (copy == nullptr) {
        return std::nullopt;
    }
    if (releasesPictures_) {
        // The copy is all the window needs of the picture until its size changes; the pixels go at once, so
        // the copies the frame makes next (the cards over a new backdrop) never lie beside them.
        texture.ReleasePixels();
    }
    return CpuBlit{copy, to};
}

SdlDrawing::CpuBlit SdlDrawing::StandIn(const std::shared_ptr<const Texture>& texture, const SDL_Rect& from,
                                        const SDL_FRect& to) {
    texture->RestoreLater();
    if (std::find(restoring_.begin(), restoring_.end(), texture) == restoring_.end()) {
        restoring_.push_back(texture);
    }
    const SdlScaledCache::Holder holder = scaled_->Nearest(*texture, from);
    if (holder.copy == nullptr) {
        return CpuBlit{}; // nothing shows there until the pixels are back
    }
    // Only the part of the picture the copy holds is drawn; the rest waits for the pixels.
    SDL_Rect both{0, 0, 0, 0};
    SDL_IntersectRect(&holder.source, &from, &both);
    const float sx = static_cast<float>(holder.width) / static_cast<float>(holder.source.w);
    const float sy = static_cast<float>(holder.height) / static_cast<float>(holder.source.h);
    const SDL_Rect part{static_cast<int>(std::lround(static_cast<float>(both.x - holder.source.x) * sx)),
                        static_cast<int>(std::lround(static_cast<float>(both.y - holder.source.y) * sy)),
                        std::max(1, static_cast<int>(std::lround(static_cast<float>(both.w) * sx))),
                        std::max(1, static_cast<int>(std::lround(static_cast<float>(both.h) * sy)))};
    const float tx = to.w / static_cast<float>(from.w);
    const float ty = to.h / static_cast<float>(from.h);
    const SDL_FRect shown{to.x + static_cast<float>(both.x - from.x) * tx,
                          to.y + static_cast<float>(both.y - from.y) * ty, static_cast<float>(both.w) * tx,
                          static_cast<float>(both.h) * ty};
    return CpuBlit{holder.copy, shown, true, part};
}

void SdlDrawing::NoteGrowing(const std::shared_ptr<const Texture>& texture) {
    if (std::find(growing_.begin(), growing_.end(), texture) == growing_.end()) {
        growing_.push_back(texture);
    }
}

SDL_Texture* SdlDrawing::Upload(const std::shared_ptr<const Texture>& shared) {
    const Texture& texture = *shared;
    if (texture.Growing()) {
        NoteGrowing(shared);
    }
    if (texture.backendData && std::get_deleter<UploadedTextureDeleter>(texture.backendData) != nullptr) {
        const auto* cached = static_cast<const UploadedTexture*>(texture.backendData.get());
        if (cached->rendererLife.lock() == life_ && cached->width == texture.Width() &&
            cached->height == texture.Height()) {
            return cached->texture;
        }
    }
    // Failures are remembered as a null copy, so a bad texture warns once per renderer, not every frame.
    auto* uploaded = new UploadedTexture{life_, nullptr, texture.Width(), texture.Height()};
    texture.backendData = std::shared_ptr<void>(uploaded, UploadedTextureDeleter{});

    const int width = texture.Width();
    const int height = texture.Height();
    if (width <= 0 || height <= 0 ||
        texture.Pixels().size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Warning("texture '" + texture.Name() + "' has no pixels or too few for its size; not drawn");
        return nullptr;
    }
    // Always RGBA: the software renderer blends each layout with its own blitter, and the pixels this path
    // draws stay those of an RGBA picture when a picture comes reordered.
    const bool reordered = texture.Order() != PixelOrder::rgba;
    SDL_Texture* sdlTexture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                          reordered ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (sdlTexture == nullptr) {
        Log::Warning("texture '" + texture.Name() + "' could not be uploaded: " + SDL_GetError());
        return nullptr;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (reordered ? SDL_LockTexture(sdlTexture, nullptr, &locked, &pitch) != 0 ||
                        SDL_ConvertPixels(width, height, SdlScaledCache::FormatOf(texture), texture.Pixels().data(),
                                          width * 4, SDL_PIXELFORMAT_RGBA32, locked, pitch) != 0
                  : SDL_UpdateTexture(sdlTexture, nullptr, texture.Pixels().data(), width * 4) != 0) {
        Log::Warning("texture '" + texture.Name() + "' could not be filled: " + SDL_GetError());
        SDL_DestroyTexture(sdlTexture);
        return nullptr;
    }
    if (reordered) {
        SDL_UnlockTexture(sdlTexture);
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    uploaded->texture = sdlTexture;
    return sdlTexture;
}

} // namespace platform
