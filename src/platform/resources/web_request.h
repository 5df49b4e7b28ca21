#pragma once

#include "platform/audio/audio_clip.h"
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
    // What the fetched bytes are decoded into, besides being kept as bytes.
    enum class Decode { none, texture, audioClip };

    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    // Empty on success; otherwise why the fetch failed.
    const std::string& Error() const { return error_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::string Text() const { return {bytes_.begin(), bytes_.end()}; }
    // The bytes decoded as a picture, or nullptr when they are not one.
    std::shared_ptr<Texture> GetTexture() const { return texture_; }
    // The bytes decoded as a WAV sound, or nullptr when they are not one.
    std::shared_ptr<AudioClip> GetAudioClip() const { return clip_; }

private:
    friend class WebFetch;

    std::string url_;
    bool done_ = false;
    Decode decode_ = Decode::none;
    std::string error_;
    std::vector<std::uint8_t> bytes_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<AudioClip> clip_;
};

} // namespace platform
