#include "platform/render/texture.h"

#include "platform/log.h"

#include <chrono>

namespace platform {

std::span<const std::uint8_t> Texture::Pixels() const {
    if (!rgba_ && redecode_) {
        RestoreLater();
        if (restoring_.valid()) {
            restoring_.wait();
        }
        TakeRestored();
    }
    return {rgba_.get(), rgba_ ? bytes_ : 0};
}

bool Texture::HasPixels() const {
    return rgba_ != nullptr || TakeRestored();
}

void Texture::ReleasePixels() const {
    if (redecode_ && rgba_) {
        rgba_.reset();
    }
}

void Texture::RestoreLater() const {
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
        redecode_ = nullptr;
        return false;
    }
    rgba_ = decoded->rgba_;
    bytes_ = decoded->bytes_;
    return true;
}

} // namespace platform
