#pragma once

#include "platform/render/texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Backend;

// One fetch of a local "file:///" URL. It completes on a later frame: poll IsDone() from a frame task.
class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    // Empty on success; otherwise why the fetch failed.
    const std::string& Error() const { return error_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::string Text() const { return {bytes_.begin(), bytes_.end()}; }
    // The bytes decoded as a picture, or nullptr when they are not one.
    std::shared_ptr<Texture> GetTexture() const { return texture_; }

private:
    friend class WebFetch;

    std::string url_;
    bool done_ = false;
    bool wantsTexture_ = false;
    std::string error_;
    std::vector<std::uint8_t> bytes_;
    std::shared_ptr<Texture> texture_;
};

} // namespace platform
