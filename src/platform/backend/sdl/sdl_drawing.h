#pragma once

#include "platform/backend/sdl/sdl_scaled_cache.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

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
    // For a target that keeps its picture between frames (a window drawn on the CPU): each Draw then
    // redraws only the areas where the list changed since the last one.
    void SetKeepsPicture(bool keeps) {
        keepsPicture_ = keeps;
        hasPrevious_ = false;
    }
    // For a target without an alpha channel (a window): the parts of an item that a later opaque picture
    // covers are not drawn, since the picture replaces them pixel for pixel. (Where the target keeps
    // alpha, what lay beneath still shows in it, so everything is drawn.)
    void SetSkipsCovered(bool skips) { skipsCovered_ = skips; }
    // For a window drawn on the CPU: a picture that can be decoded again gives its pixels back as soon as
    // its scaled copy is made; a copy it then lacks (the window was resized) is decoded on a
    // worker while the nearest copy, scaled, stands in for it, so no frame waits for a decoder.
    void SetReleasesPictures(bool releases) { releasesPictures_ = releases; }
    // For a renderer that draws on the CPU into a surface of the caller's (off screen): that surface, onto
    // which pictures in the renderer's layout drawn upright at their own size are blitted straight from
    // their pixels, with no copy. A window's surface is found without it.
    void SetTarget(SDL_Surface* surface) { target_ = surface; }
    // Whether a picture that stood in for another is back, or one drawn from fewer pixels than its art has
    // is decoded whole: the last list is then to be drawn again.
    bool PicturesRestored() const;
    // The next Draw redraws everything (the window was uncovered or resized).
    void Invalidate() { hasPrevious_ = false; }
    // The list drawn last, to show again when the window needs it; HasDrawn says whether there is one.
    const DrawList& LastDrawn() const { return previous_; }
    bool HasDrawn() const { return hasDrawn_; }
    // Whether this renderer draws on the CPU.
    bool DrawsOnCpu() const { return scaled_ != nullptr; }
    // How many scaled copies are kept (0 off the CPU).
    std::size_t ScaledCopies() const { return scaled_ ? scaled_->Copies() : 0; }
    // The bytes of the pixels they hold (a view of a picture's own pixels holds none).
    std::size_t ScaledBytes() const { return scaled_ ? scaled_->Bytes() : 0; }
    // The output pixels the last Draw drew (all of them after a whole redraw; none when nothing changed):
    // all that a window drawn on the CPU needs to send to the screen.
    const std::vector<SDL_Rect>& DrawnAreas() const { return drawnAreas_; }

    // The renderer drawn with, for presenting or flushing.
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    void DrawArea(const DrawList& list, const SDL_Rect& area, bool partial);
    // The window pixels an item may touch.
    SDL_Rect Bounds(const DrawItem& item) const;
    // The areas where two lists differ (none when they are the same), or nothing when everything must be
    // redrawn.
    std::optional<std::vector<SDL_Rect>> ChangedAreas(const DrawList& before, const DrawList& now) const;
    void DrawFill(const DrawItem& item);
    void DrawTextured(const DrawItem& item, SDL_Texture* texture);
    // A picture on a renderer that draws on the CPU, from a copy of its region already scaled to its size
    // (whole textures are never uploaded there: the copies are all the renderer needs).
    struct CpuBlit {
        const SdlScaledCache::Copy* copy = nullptr; // null: nothing to draw
        SDL_FRect to{0, 0, 0, 0};
        // For a copy standing in for one that cannot be made yet: the part of it drawn (scaled) at to.
        bool standIn = false;
        SDL_Rect part{0, 0, 0, 0};
    };
    // The copy an item is drawn from and where; nullopt when the item needs the general path.
    std::optional<CpuBlit> PrepareCpu(const DrawItem& item);
    // The nearest copy of a picture whose pixels are being decoded again, drawn scaled meanwhile.
    CpuBlit StandIn(const std::shared_ptr<const Texture>& texture, const SDL_Rect& from, const SDL_FRect& to);
    void BlitCpu(const DrawItem& item, const CpuBlit& blit);
    // Blits a view of a picture's pixels onto the target as the renderer would blit a texture there.
    void BlitView(const DrawItem& item, const CpuBlit& blit);
    // The window pixels a later item surely replaces, when it is an opaque picture drawn as it is.
    std::optional<SDL_Rect> CoverOf(const DrawItem& item);
    // Splits what an item would draw (seen) into the pieces no later cover hides, into pieces_; returns
    // how many there are (0: all of it is hidden).
    std::size_t VisiblePieces(std::size_t index, const SDL_Rect& seen);
    // This renderer's copy of the texture, uploaded on first use (again once it was decoded whole); null
    // when it cannot be uploaded.
    SDL_Texture* Upload(const std::shared_ptr<const Texture>& texture);
    // Keeps a picture being decoded whole in mind, for the Draw that takes it.
    void NoteGrowing(const std::shared_ptr<const Texture>& texture);

    SDL_Renderer* renderer_;
    // The window the renderer draws into, if any, and the surface it draws on (when known).
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    // Set for a renderer that draws on the CPU, which scales pictures slowly.
    std::unique_ptr<SdlScaledCache> scaled_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    bool keepsPicture_ = false;
    bool skipsCovered_ = false;
    bool releasesPictures_ = false;
    // The pictures being decoded again while a stand-in is drawn for them.
    std::vector<std::shared_ptr<const Texture>> restoring_;
    // The pictures being decoded whole while their smaller pixels are drawn; the next Draw takes them.
    std::vector<std::shared_ptr<const Texture>> growing_;
    // What the opaque pictures of the area being drawn cover, with their places in the list.
    struct Cover {
        std::size_t index;
        SDL_Rect rect;
    };
    std::vector<Cover> covers_;
    // Per item of the area being drawn: 1 when later opaque pictures hide all of it there.
    std::vector<char> hidden_;
    std::vector<SDL_Rect> pieces_;
    std::vector<SDL_Rect> scratch_;
    bool hasPrevious_ = false;
    bool hasDrawn_ = false;
    std::vector<SDL_Rect> drawnAreas_;
    // The last list drawn: what the next one is compared with, and what an uncovered window shows again.
    DrawList previous_;
    // Expires just before the renderer is destroyed, which frees its textures with it: cached copies
    // from a dead renderer are then neither used nor destroyed twice.
    std::shared_ptr<const int> life_;
};

} // namespace platform
