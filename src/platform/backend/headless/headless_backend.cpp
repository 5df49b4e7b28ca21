/*
 * Drives the engine without a window or real clock: events come from requests, presented frames
 * are only counted, and pictures, text and screenshots go to the rasterizer when there is one.
 */
#include "platform/backend/headless/headless_backend.h"

#include "platform/log.h"

#include <utility>

namespace platform {

HeadlessBackend::HeadlessBackend(ScreenSize size, std::unique_ptr<Rasterizer> rasterizer)
    : size_(size), rasterizer_(std::move(rasterizer)) {}

Backend::Events HeadlessBackend::PollEvents(Input& /*input*/) {
    // Hands over the pending events and leaves an empty set, so a request is reported by one poll
    // only. A pause and a resume before the same poll leave just the resume, -1.
    return std::exchange(pending_, Events{});
}

Backend::FrameWait HeadlessBackend::WaitForNextFrame(int /*targetFrameRate*/, double /*idleSeconds*/) {
    // The arguments do not matter: 60 frames make one virtual second, and timeUp stays false.
    return {kFrameSeconds, 0};
}

void HeadlessBackend::Present(const DrawList& /*list*/) {
    ++presented_;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path, const DrawList& list) {
    if (!rasterizer_) {
        Log::Warning("no software renderer in this build; screenshot " + path + " skipped");
        return false;
    }
    return rasterizer_->SavePng(path, list, size_.width, size_.height);
}

std::shared_ptr<Texture> HeadlessBackend::DecodeImage(std::span<const std::uint8_t> bytes,
                                                      const std::string& name) {
    return rasterizer_ ? rasterizer_->Decode(bytes, name) : nullptr;
}

std::shared_ptr<Texture> HeadlessBackend::RenderText(const std::string& utf8, int pixelSize, bool bold) {
    return rasterizer_ ? rasterizer_->RenderText(utf8, pixelSize, bold) : nullptr;
}

TextExtent HeadlessBackend::MeasureText(const std::string& utf8, int pixelSize, bool bold) {
    // Text keeps an estimated size even where RenderText gives null.
    return rasterizer_ ? rasterizer_->MeasureText(utf8, pixelSize, bold)
                       : Rasterizer::EstimateText(utf8, pixelSize);
}

} // namespace platform
