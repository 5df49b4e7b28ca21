#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

#include <SDL.h>

#include <memory>

namespace platform {

// Draws a DrawList with one SDL renderer, shared by the window and the off-screen rasterizer so both
// show the same picture. Owns the renderer and the GPU copies of the textures it uploaded.
class SdlDrawing {
public:
    // Takes ownership of renderer (which must not be null) and switches texture filtering to linear.
    explicit SdlDrawing(SDL_Renderer* renderer);
    // Destroys the renderer and, with it, every texture copy it made.
    ~SdlDrawing();
    SdlDrawing(const SdlDrawing&) = delete;
    SdlDrawing& operator=(const SdlDrawing&) = delete;

    // Clears to the list's colour and draws its items back to front; the caller presents or flushes.
    void Draw(const DrawList& list);

    // Drops the cached texture copies after the renderer lost their contents (a device reset); the old
    // copies stay with the renderer until it goes.
    void ForgetUploads() { life_ = std::make_shared<const int>(0); }

    // The renderer drawn with, for presenting or flushing.
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    void DrawFill(const DrawItem& item);
    void DrawTextured(const DrawItem& item, SDL_Texture* texture);
    // This renderer's copy of the texture, uploaded on first use; null when it cannot be uploaded.
    SDL_Texture* Upload(const Texture& texture);

    SDL_Renderer* renderer_;
    // Expires just before the renderer is destroyed, which frees its textures with it: cached copies
    // from a dead renderer are then neither used nor destroyed twice.
    std::shared_ptr<const int> life_;
};

} // namespace platform
