/*
 * Makes image decodes for one folder block on a condition variable until a test lets them go;
 * other decodes pass straight through.
 */
#include "harness/held_decodes_backend.h"

namespace harness {

void HeldDecodesBackend::Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void HeldDecodesBackend::LetGo() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    changed_.notify_all();
}

std::shared_ptr<platform::Texture> HeldDecodesBackend::DecodeImage(std::span<const std::uint8_t> bytes,
                                                                   const std::string& name) {
    if (name.find(folder_) != std::string::npos) {
        std::unique_lock lock(mutex_);
        // The predicate is tested before any waiting, so without a hold the decode goes on at
        // once.
        if (!changed_.wait_for(lock, kLongestHold, [this] { return !held_; })) {
            held_ = false; // the others go at once
        }
    }
    return HeadlessBackend::DecodeImage(bytes, name);
}

} // namespace harness
