/*
 * Turns file URLs into finished requests in two steps. Get only queues a request; a later
 * CompletePending empties the queue, reads the files synchronously and decodes them through the
 * backend. Caller and queue share the request object, so results and failures appear in the one
 * the caller already holds.
 */
#include "platform/resources/web_fetch.h"

#include "platform/backend.h"
#include "platform/log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

std::shared_ptr<WebRequest> WebFetch::Get(const std::string& url, WebRequest::Decode decode) {
    auto request = std::make_shared<WebRequest>(url);
    request->decode_ = decode;
    pending_.push_back(request);
    return request;
}

std::optional<std::string> WebFetch::PathOfUrl(const std::string& url) {
    static constexpr std::string_view kScheme = "file://";
    // Searching backwards from position 0 tests the prefix alone, without scanning the rest of the
    // URL.
    if (url.rfind(kScheme, 0) != 0) {
        return std::nullopt;
    }
    std::string path;
    for (size_t i = kScheme.size(); i < url.size(); ++i) {
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        };
        // A percent sign without two hex digits after it is kept as it stands. "%20" gives 2 * 16
        // + 0 = 32, a space, while a trailing "%4" stays two characters.
        if (url[i] == '%' && i + 2 < url.size() && hex(url[i + 1]) >= 0 && hex(url[i + 2]) >= 0) {
            path.push_back(static_cast<char>(hex(url[i + 1]) * 16 + hex(url[i + 2])));
            i += 2;
        } else {
            path.push_back(url[i]);
        }
    }
    if (path.empty() || path.front() != '/') {
        return std::nullopt;
    }
    return path;
}

void WebFetch::CompletePending(Backend* backend) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    // Taking the queue first means that a request added while this loop runs waits for the next
    // call.
    requests.swap(pending_);
    for (auto& request : requests) {
        request->done_ = true;
        const auto path = PathOfUrl(request->url_);
        if (!path) {
            request->error_ = "unsupported URL: " + request->url_;
            continue;
        }
        std::error_code ec;
        const auto size = std::filesystem::file_size(*path, ec);
        if (ec || !std::filesystem::is_regular_file(*path, ec)) {
            request->error_ = "cannot open " + *path;
            continue;
        }
        if (size > kMaximumBytes) {
            request->error_ = "file too large: " + *path;
            continue;
        }
        std::ifstream in(*path, std::ios::binary);
        request->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A failed open also ends here, since it sets the fail bit without reaching the end of the
        // file.
        if (!in.good() && !in.eof()) {
            request->error_ = "cannot read " + *path;
            request->bytes_.clear();
            continue;
        }
        // A failed decode sets the error but keeps the bytes. Without a backend, a picture or
        // sound request fails the same way.
        if (request->decode_ == WebRequest::Decode::texture) {
            request->texture_ = backend != nullptr ? backend->DecodeImage(request->bytes_, *path) : nullptr;
            if (!request->texture_) {
                request->error_ = "not a picture: " + *path;
            }
        } else if (request->decode_ == WebRequest::Decode::audioClip) {
            request->clip_ = backend != nullptr ? backend->Audio().Load(request->bytes_, *path) : nullptr;
            if (!request->clip_) {
                request->error_ = "not a sound: " + *path;
            }
        }
    }
}

} // namespace platform
