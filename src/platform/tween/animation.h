#pragma once

#include "platform/scene/component.h"
#include "platform/tween/animated.h"
#include "platform/tween/animation_clip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Plays clips of the AnimationLibrary by name on its object, with scaled game time. It advances in the
// frame's animation phase while a clip plays and the component is enabled on an active object; disabling
// it pauses the clip. Each frame it applies the pose first and then fires the events the frame passed, in
// clip order, each once per pass; a once-clip that reaches its end applies its last pose exactly, fires its
// remaining events, stops and then tells the clip-end listeners. Listeners may play, rewind or stop.
class Animation : public Component, public Animated {
public:
    // Receives a clip's name (clip end) or an event's name.
    using Listener = std::function<void(const std::string& name)>;

    // Leaves the animation system if it is still registered there.
    ~Animation() override;

    // Multiplies the clip's pace; 0 holds it.
    float speed = 1.0f;

    // Starts the named clip at time 0 and applies that pose at once; the clip already playing goes on
    // undisturbed. False, with a warning, for a name the library does not know.
    bool Play(const std::string& clipName);
    // Back to time 0 of the present clip, applied at once; a playing clip goes on from there.
    void Rewind();
    // Stops where it is, leaving the pose, without telling the clip-end listeners.
    void Stop();
    // A clip was started and has neither ended nor been stopped (a disabled player only pauses it).
    bool IsPlaying() const { return playing_; }
    // Whether the playing clip is the one of that name.
    bool IsPlaying(const std::string& clipName) const;
    // Seconds into the present clip.
    float Time() const { return static_cast<float>(time_); }
    // Applies the present clip at the present time.
    void Sample();
    // The present clip's name, empty before the first Play.
    const std::string& ClipName() const;

    // Called with the clip's name when a once-clip ends.
    void AddOnClipEnd(Listener listener) { onClipEnd_.push_back(std::move(listener)); }
    // Called with the event's name when playback passes a clip event.
    void AddOnEvent(Listener listener) { onEvent_.push_back(std::move(listener)); }
    // Drops every clip-end and event listener.
    void ClearListeners();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate() override;
    bool Ends() const override;
    void Advance(double dt);
    // Fires the events up to time; false when a listener started, rewound or stopped playback.
    bool FireEvents(const AnimationClip& clip, double time, unsigned generation);
    void UpdateRegistration();

    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0;
    size_t nextEvent_ = 0;
    // Bumped by Play, Rewind and Stop, so a step notices that a listener changed the playback.
    unsigned generation_ = 0;
    bool playing_ = false;
    bool live_ = false;
    bool registered_ = false;
    std::vector<Listener> onClipEnd_;
    std::vector<Listener> onEvent_;
};

} // namespace platform
