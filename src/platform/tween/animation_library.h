#pragma once

#include "platform/tween/animation_clip.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

// The game's clips by name. Players hold the clip they play, so replacing or clearing a clip never pulls it
// from under a running animation.
class AnimationLibrary {
public:
    // The one library the game registers its clips in and Animation components look them up in; a new
    // engine empties it.
    static AnimationLibrary& Shared();

    // Adds clip under its name, replacing a clip of the same name.
    void Register(AnimationClip clip);
    // The clip of that name, or nullptr.
    const AnimationClip* Find(const std::string& name) const;
    // The same lookup, for holders that must keep the clip alive while they use it.
    std::shared_ptr<const AnimationClip> Get(const std::string& name) const;
    // How many clips are registered.
    size_t Count() const { return clips_.size(); }
    // Forgets every clip (tests start from an empty library).
    void Clear() { clips_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

} // namespace platform
