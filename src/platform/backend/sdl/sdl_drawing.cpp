#include "platform/backend/sdl/sdl_drawing.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

namespace platform {

namespace {

// The GPU copy of one texture, as kept in Texture::backendData.
struct UploadedTexture {
    std::weak_ptr<const int> rendererLife;
    SDL_Texture* texture = nullptr;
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

bool IsUpright(float degrees) {
    return std::fmod(degrees, 360.0f) == 0.0f;
}

} // namespace

SdlDrawing::SdlDrawing(SDL_Renderer* renderer) : renderer_(renderer), life_(std::make_shared<const int>(0)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlDrawing::~SdlDrawing() {
    life_.reset();
    SDL_DestroyRenderer(renderer_);
}

void SdlDrawing::Draw(const DrawList& list) {
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The clip only changes between runs of items, so it is set again only when it differs.
    bool clipping = false;
    SDL_Rect clip{0, 0, 0, 0};
    for (const DrawItem& item : list.items) {
        if (item.clipped) {
            const SDL_Rect wanted = ToPixels(item.clip);
            if (wanted.w == 0 || wanted.h == 0) {
                continue; // SDL would take an empty clip for none
            }
            if (!clipping || !SDL_RectEquals(&wanted, &clip)) {
                clip = wanted;
                clipping = true;
                SDL_RenderSetClipRect(renderer_, &clip);
            }
        } else if (clipping) {
            clipping = false;
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        if (!item.texture) {
            DrawFill(item);
        } else if (SDL_Texture* texture = Upload(*item.texture)) {
            DrawTextured(item, texture);
        }
    }
    if (clipping) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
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
    const Rect& s = item.source;
    const SDL_Rect source{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)),
                          static_cast<int>(std::lround(s.w)), static_cast<int>(std::lround(s.h))};
    // An empty source means the whole picture.
    const SDL_Rect* sourcePtr = (source.w > 0 && source.h > 0) ? &source : nullptr;
    const SDL_FRect target{item.target.x, item.target.y, item.target.w, item.target.h};
    SDL_RenderCopyExF(renderer_, texture, sourcePtr, &target, item.rotationDegrees, nullptr, SDL_FLIP_NONE);
}

SDL_Texture* SdlDrawing::Upload(const Texture& texture) {
    if (texture.backendData && std::get_deleter<UploadedTextureDeleter>(texture.backendData) != nullptr) {
        const auto* cached = static_cast<const UploadedTexture*>(texture.backendData.get());
        if (cached->rendererLife.lock() == life_) {
            return cached->texture;
        }
    }
    // Failures are remembered as a null copy, so a bad texture warns once per renderer, not every frame.
    auto* uploaded = new UploadedTexture{life_, nullptr};
    texture.backendData = std::shared_ptr<void>(uploaded, UploadedTextureDeleter{});

    const int width = texture.Width();
    const int height = texture.Height();
    if (width <= 0 || height <= 0 ||
        texture.Pixels().size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Warning("texture '" + texture.Name() + "' has no pixels or too few for its size; not drawn");
        return nullptr;
    }
    SDL_Texture* sdlTexture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (sdlTexture == nullptr) {
        Log::Warning("texture '" + texture.Name() + "' could not be uploaded: " + SDL_GetError());
        return nullptr;
    }
    if (SDL_UpdateTexture(sdlTexture, nullptr, texture.Pixels().data(), width * 4) != 0) {
        Log::Warning("texture '" + texture.Name() + "' could not be filled: " + SDL_GetError());
        SDL_DestroyTexture(sdlTexture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    uploaded->texture = sdlTexture;
    return sdlTexture;
}

} // namespace platform
