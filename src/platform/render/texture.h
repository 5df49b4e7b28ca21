#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A picture in memory, straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
// The backend keeps its own copy on the GPU in backendData.
class Texture {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {})
        : width_(width), height_(height), rgba_(std::move(rgba)), name_(std::move(name)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
    const std::string& Name() const { return name_; }

    // Owned by the backend that drew this texture last; dropped with the texture.
    mutable std::shared_ptr<void> backendData;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::string name_;
};

} // namespace platform
