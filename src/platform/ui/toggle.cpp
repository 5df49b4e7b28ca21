/*
 * Taps and calls to Set both end in Apply, the one place where the value changes, the check mark
 * follows and the handlers run. Set turns off the rest of the group first, so with notification
 * their handlers run before those of the toggle being turned on.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/event_listener.h"

namespace platform {

void Toggle::Awake() {
    if (GetComponent<BoxCollider>() == nullptr) {
        Object()->AddComponent<BoxCollider>();
    }
    // The handler holds a bare this, which is why OnDestroy clears it from the listener.
    EventListener::Get(Object())->onClick = [this] { Tapped(); };
    if (auto* check = checkmark_.Get()) {
        check->SetActive(value_);
    }
}

void Toggle::OnDestroy() {
    if (auto* listener = GetComponent<EventListener>()) {
        listener->onClick = nullptr;
    }
}

void Toggle::SetCheckmark(SceneObject* checkmark) {
    checkmark_ = checkmark;
    if (checkmark != nullptr) {
        checkmark->SetActive(value_);
    }
}

void Toggle::Tapped() {
    // Only taps are held to this rule; Set(false) from code can still leave a group with none on.
    if (value_ && group != 0 && !optionCanBeNone) {
        return;
    }
    Set(!value_, true);
}

void Toggle::Set(bool value, bool notify) {
    if (value && group != 0) {
        for (Toggle* other : Scene().FindObjectsOfType<Toggle>(true)) {
            if (other != this && other->group == group && other->value_ && !other->IsDestroyPending()) {
                other->Apply(false, notify);
            }
        }
    }
    Apply(value, notify);
}

void Toggle::Apply(bool value, bool notify) {
    // An unchanged value runs no handlers, even when notify is true.
    if (value == value_) {
        return;
    }
    value_ = value;
    if (auto* check = checkmark_.Get()) {
        check->SetActive(value);
    }
    if (notify) {
        const auto handlers = onChange; // a handler may change the list
        for (const auto& handler : handlers) {
            if (handler) {
                handler(value);
            }
        }
    }
}

} // namespace platform
