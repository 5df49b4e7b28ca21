#include "platform/tween/animation_library.h"

#include "platform/static_state.h"

namespace platform {

AnimationLibrary& AnimationLibrary::Shared() {
    static AnimationLibrary library;
    // The scenes register their clips as they are built, so each new engine starts with none.
    static const bool registered = [] {
        StaticState::Register([] { library.Clear(); });
        return true;
    }();
    (void)registered;
    return library;
}

void AnimationLibrary::Register(AnimationClip clip) {
    std::string name = clip.Name();
    clips_[std::move(name)] = std::make_shared<const AnimationClip>(std::move(clip));
}

const AnimationClip* AnimationLibrary::Find(const std::string& name) const {
    return Get(name).get();
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Get(const std::string& name) const {
    const auto it = clips_.find(name);
    return it != clips_.end() ? it->second : nullptr;
}

} // namespace platform
