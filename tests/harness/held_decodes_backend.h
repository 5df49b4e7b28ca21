#pragma once

#include "platform/backend/headless/headless_backend.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

namespace harness {

// A headless backend whose decodes of the pictures under one folder can be held back, as a slow decode
// thread would: while held, such a decode waits on the decode thread until let go. The hold ends by itself
// after a few seconds, so that a frame that waits for one fails its test instead of hanging it.
class HeldDecodesBackend : public platform::HeadlessBackend {
public:
    static constexpr std::chrono::seconds kLongestHold{5};

    HeldDecodesBackend(platform::ScreenSize size, std::unique_ptr<platform::Rasterizer> rasterizer,
                       std::string folder)
        : HeadlessBackend(size, std::move(rasterizer)), folder_(std::move(folder)) {}

    // Decodes of pictures whose name holds the folder wait from now on.
    void Hold();
    // They go on (and those waiting go now).
    void LetGo();

    std::shared_ptr<platform::Texture> DecodeImage(std::span<const std::uint8_t> bytes,
                                                   const std::string& name) override;

private:
    std::string folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
};

} // namespace harness
