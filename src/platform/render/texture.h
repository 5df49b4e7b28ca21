#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A picture in memory, straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
// The backend keeps its own copy on the GPU in backendData.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
    // Pixels in a buffer another owner made (a decoder's), kept alive as long as the texture: a decoded
    // picture is not copied, so it never lies in memory twice.
    Texture(int width, int height, std::shared_ptr<const std::uint8_t> rgba, std::size_t bytes,
            std::string name = {})
        : width_(width), height_(height), rgba_(std::move(rgba)), bytes_(bytes), name_(std::move(name)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<const std::uint8_t> Pixels() const { return {rgba_.get(), bytes_}; }
    const std::string& Name() const { return name_; }

    // Owned by the backend that drew this texture last; dropped with the texture.
    mutable std::shared_ptr<void> backendData;

private:
    int width_;
    int height_;
    std::shared_ptr<const std::uint8_t> rgba_;
    std::size_t bytes_ = 0;
    std::string name_;
};

inline Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba));
    bytes_ = owner->size();
    rgba_ = std::shared_ptr<const std::uint8_t>(owner, owner->data());
}

} // namespace platform
