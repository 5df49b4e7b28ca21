#pragma once

#include "platform/resources/web_request.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Backend;

// Reads local files for the game as its web fetch did on the device: requests made in one frame complete at
// the start of the next one, so callers always wait at least a frame.
class WebFetch {
public:
    // Files larger than this are refused rather than read into memory.
    static constexpr std::uintmax_t kMaximumBytes = 64u << 20;

    // Starts a fetch of a "file:///" URL, decoding the bytes into a picture or a sound when asked to.
    std::shared_ptr<WebRequest> Get(const std::string& url,
                                    WebRequest::Decode decode = WebRequest::Decode::none);
    // Engine side: completes every request made before this call.
    void CompletePending(Backend* backend);
    // Whether requests wait for the next frame to complete them.
    bool HasPending() const { return !pending_.empty(); }
    // The local path of a "file:///" URL, percent escapes decoded; nullopt for other URLs.
    static std::optional<std::string> PathOfUrl(const std::string& url);

private:
    std::vector<std::shared_ptr<WebRequest>> pending_;
};

} // namespace platform
