#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

// A named animation defined in code: keyframe tracks over time, each driving one property of the object that
// plays it or of a descendant, plus named events at given times. Built once, registered in the
// AnimationLibrary and played by Animation components.
class AnimationClip {
public:
    // Whether playback stops at the end or starts over.
    enum class WrapMode { once, loop };
    // What a track drives. `active` jumps from key to key (on at 0.5 and above); the others interpolate
    // linearly. `custom` calls the track's setter, so game components can be animated too.
    enum class Property {
        positionX,
        positionY,
        positionZ,
        scaleX,
        scaleY,
        scaleZ,
        rotationX,
        rotationY,
        rotationZ,
        alpha,
        colorR,
        colorG,
        colorB,
        active,
        custom
    };
    // Writes a custom track's value to its target object.
    using Setter = std::function<void(SceneObject& target, float value)>;

    // One keyframe: a value at a time in seconds.
    struct Key {
        float time = 0;
        float value = 0;
    };

    // One animated property of the object at `path` below the player ("" for the player's own object).
    struct Track {
        std::string path;
        Property property = Property::custom;
        std::vector<Key> keys;
        Setter setter;

        // The value at time: the first key's before it, the last key's after it, exact at each key.
        float Evaluate(float time) const;
    };

    // A name delivered to the player's event listeners when playback passes time.
    struct Event {
        float time = 0;
        std::string name;
    };

    explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::once);

    // Adds a track of a built-in property; the keys are sorted by time.
    AnimationClip& AddTrack(std::string path, Property property, std::vector<Key> keys);
    // Adds a track whose values go to setter (for fields of game components).
    AnimationClip& AddCustomTrack(std::string path, Setter setter, std::vector<Key> keys);
    // Adds an event at time seconds.
    AnimationClip& AddEvent(float time, std::string name);

    const std::string& Name() const { return name_; }
    WrapMode Wrap() const { return wrap_; }
    // Seconds: the time of the last key or event.
    float Length() const { return length_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    // Sorted by time; events at the same time keep the order they were added in.
    const std::vector<Event>& Events() const { return events_; }

    // Applies every track at time to root and its descendants; tracks whose path names no object are skipped.
    void Sample(SceneObject& root, float time) const;

private:
    std::string name_;
    WrapMode wrap_;
    float length_ = 0;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

} // namespace platform
