/*
 * Drives one clip at a time: the playback time moves by scaled frame time, the clip writes the
 * pose for that time to the object, and the events passed go to the listeners. The place in the
 * engine's animation list follows playing_ and live_, so a method that changes either one calls
 * UpdateRegistration afterwards. Listeners may change playback in the middle of a step; a raised
 * generation_ then tells that step to leave the new state alone.
 */
#include "platform/tween/animation.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time/time.h"
#include "platform/tween/animation_library.h"

#include <algorithm>

namespace platform {

namespace {
// Frame times are sums of 1/60 in floats; playback this close to a time counts as there.
constexpr double kTolerance = 1e-6;
} // namespace

// The engine's animation list holds a plain pointer to this object, so the entry must be withdrawn
// before the object is gone.
Animation::~Animation() {
    live_ = false;
    UpdateRegistration();
}

bool Animation::Play(const std::string& clipName) {
    std::shared_ptr<const AnimationClip> clip = AnimationLibrary::Shared().Get(clipName);
    if (clip == nullptr) {
        Log::Warning("no animation clip named " + clipName + " to play on " + Object()->Name());
        return false;
    }
    // Compares clip objects, not names: if the library has since replaced the clip under this
    // name, the new one starts from 0.
    if (playing_ && clip == clip_) {
        return true;
    }
    clip_ = std::move(clip);
    time_ = 0;
    nextEvent_ = 0;
    ++generation_;
    playing_ = true;
    clip_->Sample(*Object(), 0);
    UpdateRegistration();
    return true;
}

void Animation::Rewind() {
    if (clip_ == nullptr) {
        return;
    }
    time_ = 0;
    nextEvent_ = 0;
    ++generation_;
    clip_->Sample(*Object(), 0);
}

void Animation::Stop() {
    playing_ = false;
    ++generation_;
    UpdateRegistration();
}

bool Animation::IsPlaying(const std::string& clipName) const {
    return playing_ && clip_ != nullptr && clip_->Name() == clipName;
}

void Animation::Sample() {
    if (clip_ != nullptr) {
        clip_->Sample(*Object(), static_cast<float>(time_));
    }
}

const std::string& Animation::ClipName() const {
    static const std::string none;
    return clip_ != nullptr ? clip_->Name() : none;
}

void Animation::ClearListeners() {
    onClipEnd_.clear();
    onEvent_.clear();
}

void Animation::OnEnable() {
    live_ = true;
    UpdateRegistration();
}

void Animation::OnDisable() {
    live_ = false;
    UpdateRegistration();
}

void Animation::UpdateRegistration() {
    const bool wanted = playing_ && live_;
    if (wanted == registered_ || !Engine::Exists()) {
        return;
    }
    registered_ = wanted;
    if (wanted) {
        Engine::Current().Animations().Add(this);
    } else {
        Engine::Current().Animations().Remove(this);
    }
}

void Animation::Animate() {
    if (playing_ && clip_ != nullptr && IsActiveAndEnabled()) {
        Advance(platform::Time::DeltaTime() * std::max(0.0f, speed));
    }
}

bool Animation::Ends() const {
    return clip_ == nullptr || clip_->Wrap() == AnimationClip::WrapMode::once;
}

void Animation::Advance(double dt) {
    // Held here, because a listener may play another clip and release this one.
    const std::shared_ptr<const AnimationClip> clip = clip_;
    const unsigned generation = generation_;
    const double length = clip->Length();
    double t = time_ + dt;
    if (clip->Wrap() == AnimationClip::WrapMode::loop && length > 0) {
        // A long frame may wrap more than once: with length 0.5, time 0.4 and dt 0.75, t goes
        // 1.15, 0.65, 0.15, and each pass fires its remaining events.
        while (t + kTolerance >= length) {
            if (!FireEvents(*clip, length, generation)) {
                return;
            }
            t = std::max(0.0, t - length);
            nextEvent_ = 0;
        }
    } else if (t + kTolerance >= length) {
        // A looping clip of length 0 also lands here and ends like a once-clip, since wrapping by
        // 0 would never finish.
        time_ = length;
        clip->Sample(*Object(), clip->Length());
        if (!FireEvents(*clip, length, generation)) {
            return;
        }
        // Cleared before the listeners run, so that one which plays the next clip is not undone.
        playing_ = false;
        UpdateRegistration();
        const std::vector<Listener> listeners = onClipEnd_;
        for (const Listener& listener : listeners) {
            listener(clip->Name());
        }
        return;
    }
    time_ = t;
    clip->Sample(*Object(), static_cast<float>(t));
    FireEvents(*clip, t, generation);
}

bool Animation::FireEvents(const AnimationClip& clip, double time, unsigned generation) {
    const auto& events = clip.Events();
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time + kTolerance) {
        // The index moves on before the calls, so a Play or Rewind in a listener can set it back
        // to 0.
        const std::string& name = events[nextEvent_++].name;
        // A copy, because a listener may add or clear listeners.
        const std::vector<Listener> listeners = onEvent_;
        for (const Listener& listener : listeners) {
            listener(name);
        }
        if (generation_ != generation) {
            return false;
        }
    }
    return true;
}

} // namespace platform
