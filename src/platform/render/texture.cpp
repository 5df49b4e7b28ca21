/*
 * Manages a picture's pixels, which can be released and decoded again on demand. ReleasePixels
 * drops the buffer, RestoreLater starts a decode that yields a future, and TakeRestored adopts its
 * result, polled by HasPixels or waited for by Pixels. GrowLater and TakeGrown work the same way,
 * but once, to replace smaller pixels with the whole picture.
 */
#include "platform/render/texture.h"

#include "platform/log.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform {

std::span<const std::uint8_t> Texture::Pixels() const {
    if (!rgba_ && redecode_) {
        RestoreLater();
        // The future may have no state, and waiting on such a one is undefined.
        if (restoring_.valid()) {
            restoring_.wait();
        }
        TakeRestored();
    }
    return {rgba_.get(), rgba_ ? bytes_ : 0};
}

std::shared_ptr<Texture> Texture::Halved() const {
    const std::span<const std::uint8_t> from = Pixels();
    // Rounds up: a width of 5 gives 3, and the last output column reads source columns 4 and 5,
    // the latter clamped to 4.
    const int width = (width_ + 1) / 2;
    const int height = (height_ + 1) / 2;
    if (width_ <= 0 || height_ <= 0 ||
        from.size() < static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
        return nullptr;
    }
    std::vector<std::uint8_t> to(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const auto at = [&](int x, int y) {
        // An odd last row or column stands for itself twice.
        return from.data() + (static_cast<std::size_t>(std::min(y, height_ - 1)) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(std::min(x, width_ - 1))) * 4;
    };
    std::uint8_t* out = to.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint8_t* four[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                           at(2 * x + 1, 2 * y + 1)};
            unsigned alpha = 0;
            unsigned weighted[3] = {0, 0, 0};
            unsigned plain[3] = {0, 0, 0};
            for (const std::uint8_t* p : four) {
                alpha += p[3];
                for (int c = 0; c < 3; ++c) {
                    // Weighting by alpha keeps hidden colours from bleeding in: one opaque pixel
                    // with red 255 beside three transparent black ones gives (65025 + 127) / 255 =
                    // 255, where a plain mean gives 64.
                    weighted[c] += unsigned{p[c]} * p[3];
                    plain[c] += p[c];
                }
            }
            for (int c = 0; c < 3; ++c) {
                // All four transparent: their plain mean, which nothing shows.
                out[c] = static_cast<std::uint8_t>(alpha > 0 ? (weighted[c] + alpha / 2) / alpha : (plain[c] + 2) / 4);
            }
            out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    auto half = std::make_shared<Texture>(width, height, std::move(to), name_);
    half->regionScale_ = regionScale_ / 2;
    // The three colour channels were averaged alike, so the source's order still holds.
    half->order_ = order_;
    return half;
}

void Texture::Reorder(PixelOrder order) {
    if (order == order_) {
        return;
    }
    if (rgba_) {
        // The buffer was made writable by its decoder or vector; only its single owner's view is const.
        auto* bytes = const_cast<std::uint8_t*>(rgba_.get());
        // Swapping the first and third bytes undoes itself, so one loop converts in both
        // directions.
        for (std::size_t i = 0; i + 3 < bytes_; i += 4) {
            std::swap(bytes[i], bytes[i + 2]);
        }
    }
    order_ = order;
}

bool Texture::HasPixels() const {
    return rgba_ != nullptr || TakeRestored();
}

void Texture::ReleasePixels() const {
    // Without redecode_ the pixels could not be brought back, so they are kept.
    if (redecode_ && rgba_) {
        rgba_.reset();
    }
}

void Texture::RestoreLater() const {
    // A valid future means a decode is already under way, so repeated calls start only one.
    if (!rgba_ && redecode_ && !restoring_.valid()) {
        restoring_ = redecode_();
    }
}

bool Texture::TakeRestored() const {
    if (!restoring_.valid() || restoring_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    const std::shared_ptr<const Texture> decoded = restoring_.get();
    restoring_ = {};
    if (!decoded || decoded->Width() != width_ || decoded->Height() != height_ || !decoded->rgba_) {
        // The file changed or went meanwhile: the picture stays without pixels and is not drawn.
        Log::Warning("picture '" + name_ + "' could not be decoded again; not drawn");
        // Ends the retries: RestoreLater now does nothing and Pixels returns an empty span.
        redecode_ = nullptr;
        return false;
    }
    rgba_ = decoded->rgba_;
    bytes_ = decoded->bytes_;
    order_ = decoded->order_;
    return true;
}

void Texture::GrowLater() const {
    if (whole_ && !growing_.valid()) {
        growing_ = whole_();
        // Tried once: a picture whose file went keeps its smaller pixels.
        whole_ = nullptr;
    }
}

bool Texture::GrownReady() const {
    return growing_.valid() && growing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::TakeGrown() const {
    if (!GrownReady()) {
        return false;
    }
    const std::shared_ptr<const Texture> whole = growing_.get();
    growing_ = {};
    // Both sides must grow: for 512 x 512 pixels, 1024 x 1024 is accepted but 1024 x 512 is
    // refused.
    if (!whole || !whole->rgba_ || whole->Width() <= width_ || whole->Height() <= height_) {
        Log::Warning("picture '" + name_ + "' could not be decoded whole; drawn from its smaller pixels");
        return false;
    }
    rgba_ = whole->rgba_;
    bytes_ = whole->bytes_;
    // Size, scale and order describe the new buffer, so they change with it; unlike a restore,
    // this alters the texture's width and height.
    width_ = whole->width_;
    height_ = whole->height_;
    regionScale_ = whole->regionScale_;
    order_ = whole->order_;
    return true;
}

} // namespace platform
