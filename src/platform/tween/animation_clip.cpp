/*
 * Builds clips from tracks and events and applies them to an object tree. Sample resolves each
 * track's path from the root, lets Evaluate work out the value and passes it to Write, which sets
 * the one property. The adding methods keep keys and events in time order, which the binary
 * searches rely on. Tracks apply in the order they were added, so a later one wins on the same
 * property.
 */
#include "platform/tween/animation_clip.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace platform {

namespace {
// Takes a copy of the whole vector, changes one component and writes it back, so tracks on
// different axes leave each other's values alone.
void SetAxis(Vec3 v, int axis, float value, SceneObject& target, void (SceneObject::*set)(const Vec3&)) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    (target.*set)(v);
}

void SetColorChannel(Widget* widget, int channel, float value) {
    if (widget == nullptr) {
        return;
    }
    Color color = widget->GetColor();
    (channel == 0 ? color.r : channel == 1 ? color.g : color.b) = value;
    widget->SetColor(color);
}

void Write(const AnimationClip::Track& track, SceneObject& target, float value) {
    using Property = AnimationClip::Property;
    switch (track.property) {
    case Property::positionX:
    case Property::positionY:
    case Property::positionZ:
        // The axis is the distance in the enum, positionY giving 1, so X, Y and Z must stay
        // adjacent and in this order.
        SetAxis(target.LocalPosition(),
                static_cast<int>(track.property) - static_cast<int>(Property::positionX), value, target,
                &SceneObject::SetLocalPosition);
        break;
    case Property::scaleX:
    case Property::scaleY:
    case Property::scaleZ:
        SetAxis(target.LocalScale(), static_cast<int>(track.property) - static_cast<int>(Property::scaleX),
                value, target, &SceneObject::SetLocalScale);
        break;
    case Property::rotationX:
    case Property::rotationY:
    case Property::rotationZ:
        SetAxis(target.LocalRotation(),
                static_cast<int>(track.property) - static_cast<int>(Property::rotationX), value, target,
                &SceneObject::SetLocalRotation);
        break;
    case Property::alpha:
        if (auto* widget = target.GetComponent<Widget>()) {
            widget->SetAlpha(value);
        }
        break;
    case Property::colorR:
    case Property::colorG:
    case Property::colorB:
        SetColorChannel(target.GetComponent<Widget>(),
                        static_cast<int>(track.property) - static_cast<int>(Property::colorR), value);
        break;
    case Property::active:
        target.SetActive(value >= 0.5f);
        break;
    case Property::custom:
        if (track.setter) {
            track.setter(target, value);
        }
        break;
    }
}
} // namespace

float AnimationClip::Track::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Finds the first key later than time: keys at 0, 1 and 2 sampled at 1 give a at 1 and b at 2.
    // As b is strictly later than a, the division below is never by zero.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    if (property == Property::active) {
        return a.value;
    }
    // Keys (0, 0) and (2, 10) at time 0.5 give 0 + 10 * 0.25 = 2.5.
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

AnimationClip::AnimationClip(std::string name, WrapMode wrap) : name_(std::move(name)), wrap_(wrap) {}

AnimationClip& AnimationClip::AddTrack(std::string path, Property property, std::vector<Key> keys) {
    // A stable sort keeps keys of equal time in the order given, so two of them can make the value
    // jump at that time.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (!keys.empty()) {
        length_ = std::max(length_, keys.back().time);
    }
    tracks_.push_back({std::move(path), property, std::move(keys), {}});
    return *this;
}

AnimationClip& AnimationClip::AddCustomTrack(std::string path, Setter setter, std::vector<Key> keys) {
    AddTrack(std::move(path), Property::custom, std::move(keys));
    tracks_.back().setter = std::move(setter);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const Event& e) { return t < e.time; });
    events_.insert(at, {time, std::move(name)});
    // An event after the last key lengthens the clip; the tracks hold their last values until
    // then.
    length_ = std::max(length_, time);
    return *this;
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const Track& track : tracks_) {
        // Evaluate returns 0 without keys, and writing that would overwrite the property.
        if (track.keys.empty()) {
            continue;
        }
        SceneObject* target = track.path.empty() ? &root : root.Find(track.path);
        if (target != nullptr) {
            Write(track, *target, track.Evaluate(time));
        }
    }
}

} // namespace platform
