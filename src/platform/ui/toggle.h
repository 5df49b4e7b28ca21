#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

#include <functional>
#include <vector>

namespace platform {

// An on/off switch on an object with a collider: a tap flips it and its check mark object is shown while
// it is on. Toggles sharing a non-zero group number anywhere in the scene are exclusive: turning one on
// turns the others off. Adds the collider and takes over the object's EventListener click handler.
class Toggle : public Component {
public:
    // Toggles with the same non-zero number exclude each other; 0 stands alone.
    int group = 0;
    // In a group, whether tapping the toggle that is on turns it off (leaving none on).
    bool optionCanBeNone = false;
    // Run with the new value each time it changes with notification.
    std::vector<std::function<void(bool value)>> onChange;

    // Adds a handler after the others.
    void AddOnChange(std::function<void(bool)> handler) { onChange.push_back(std::move(handler)); }
    // Whether the toggle is on.
    bool Value() const { return value_; }
    // Sets the value; turning a grouped toggle on turns the rest of its group off. With notify the
    // onChange handlers of every toggle that changed run.
    void Set(bool value, bool notify = true);

    // The object shown while on (and hidden while off), or nullptr.
    SceneObject* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(SceneObject* checkmark);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tapped();
    void Apply(bool value, bool notify);

    bool value_ = false;
    Handle<SceneObject> checkmark_;
};

} // namespace platform
