#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The order of a pixel's four bytes in memory. A renderer that draws on the CPU blends from BGRA, so it blits
// a picture kept in that order straight from its pixels instead of from a converted copy.
enum class PixelOrder { rgba, bgra };

// A picture in memory, straight (not premultiplied), 8 bits a channel, in the order Order() says (RGBA
// unless the picture was reordered), rows top to bottom. The backend keeps its own copy on the GPU in
// backendData.
//
// A picture that can be decoded again (one read from a file) may give its pixels back while a backend
// draws it from copies of its own (a window-sized backdrop, kept scaled to the window); they are decoded
// again when a new copy needs them. Only the thread that draws releases or restores them.
class Texture {
public:
    // Decodes the same picture again, usually on a worker thread; the future holds it, or null.
    using Redecode = std::function<std::shared_future<std::shared_ptr<const Texture>>()>;

    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
    // Pixels in a buffer another owner made (a decoder's), kept alive as long as the texture: a decoded
    // picture is not copied, so it never lies in memory twice.
    Texture(int width, int height, std::shared_ptr<const std::uint8_t> rgba, std::size_t bytes,
            std::string name = {})
        : width_(width), height_(height), rgba_(std::move(rgba)), bytes_(bytes), name_(std::move(name)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixels; a picture that gave them back decodes them again first, and waits for that.
    std::span<const std::uint8_t> Pixels() const;
    const std::string& Name() const { return name_; }
    // Pixels of this picture per pixel of the regions drawn from it: an atlas's regions are given in its
    // art's pixels, and an atlas decoded at half size (for a window that draws it no larger) has 0.5.
    float RegionScale() const { return regionScale_; }
    // A picture of half the size (rounded up) whose every pixel stands for two by two of this one: their
    // mean alpha, and their colours weighted by alpha, so that a transparent neighbour darkens no edge.
    // Regions are given for it as for this one, and its pixels come in the same order.
    std::shared_ptr<Texture> Halved() const;
    PixelOrder Order() const { return order_; }
    // Swaps the red and blue bytes of every pixel where order differs from the picture's: for the one
    // owner of a freshly decoded picture, before anyone else reads it (the pixels change in place, so the
    // picture is never held twice).
    void Reorder(PixelOrder order);

    // Makes the picture one that may give its pixels back, decoded again by redecode when needed.
    void SetRedecode(Redecode redecode) { redecode_ = std::move(redecode); }
    bool CanRelease() const { return static_cast<bool>(redecode_); }
    // Whether the pixels are in memory now (those being decoded again count once they are back).
    bool HasPixels() const;
    // Gives the pixels back, for a picture that can be decoded again; otherwise does nothing.
    void ReleasePixels() const;
    // Starts decoding the pixels again without waiting for them; HasPixels says when they are back.
    void RestoreLater() const;

    // A picture decoded smaller than its art (RegionScale below 1) can be decoded whole, for a window that
    // has grown to show more of it: whole decodes it, usually on a worker.
    void SetWhole(Redecode whole) { whole_ = std::move(whole); }
    // Starts decoding the whole picture, once; the smaller pixels are drawn meanwhile.
    void GrowLater() const;
    // Whether the whole picture is being decoded (or is, and waits to be taken).
    bool Growing() const { return growing_.valid(); }
    // Whether the whole picture is decoded and waits to be taken.
    bool GrownReady() const;
    // Takes the whole picture once it is decoded: its pixels, size and region scale replace these together.
    // True when they did. Only the thread that draws calls it.
    bool TakeGrown() const;

    // Owned by the backend that drew this texture last; dropped with the texture.
    mutable std::shared_ptr<void> backendData;

private:
    // Takes the pixels of a finished decode; false while it still runs.
    bool TakeRestored() const;

    mutable int width_;
    mutable int height_;
    mutable std::shared_ptr<const std::uint8_t> rgba_;
    mutable std::size_t bytes_ = 0;
    std::string name_;
    mutable float regionScale_ = 1;
    mutable PixelOrder order_ = PixelOrder::rgba;
    mutable Redecode redecode_;
    mutable std::shared_future<std::shared_ptr<const Texture>> restoring_;
    mutable Redecode whole_;
    mutable std::shared_future<std::shared_ptr<const Texture>> growing_;
};

inline Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba));
    bytes_ = owner->size();
    rgba_ = std::shared_ptr<const std::uint8_t>(owner, owner->data());
}

} // namespace platform
