/*
 * Process turns a list of gestures into calls on EventListener handlers. A press runs Raycast and
 * stores the hit object; the gestures after it use that stored object, or the drag receiver chosen
 * from it when the drag starts, until the release clears both. This state outlives a call, so one
 * press may span many calls to Process. Handles hold the objects between gestures, since a handler
 * may destroy them.
 */
#include "platform/ui/ui_event_system.h"

#include "platform/scene/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/panel.h"

namespace platform {

namespace {

// The object's listener when it is there to hear, else nullptr.
EventListener* ListenerOf(SceneObject* object) {
    auto* listener = object != nullptr ? object->GetComponent<EventListener>() : nullptr;
    return listener != nullptr && listener->IsActiveAndEnabled() ? listener : nullptr;
}

// A listener with only click or press handlers does not count, so its drags can pass to an object
// above.
bool HandlesDrags(const EventListener* listener) {
    return listener != nullptr && (listener->onDrag || listener->onDragStart || listener->onDragEnd);
}

// The pressed object when it handles drags, else the nearest object above it with a drag handler.
SceneObject* DragReceiver(SceneObject* pressed) {
    if (HandlesDrags(ListenerOf(pressed))) {
        return pressed;
    }
    // Objects above need onDrag itself; onDragStart or onDragEnd alone is enough only for the
    // pressed object.
    for (SceneObject* at = pressed->Parent(); at != nullptr; at = at->Parent()) {
        if (const auto* listener = ListenerOf(at); listener != nullptr && listener->onDrag) {
            return at;
        }
    }
    return nullptr;
}

} // namespace

SceneObject* UiEventSystem::Raycast(SceneManager& scene, float x, float y, int screenWidth,
                                    int screenHeight) {
    // Window pixels run from the top left with y down, world space from the centre with y up: in a
    // 720 x 1280 window pixel (0, 0) becomes (-360, 640).
    const Vec3 world{x - static_cast<float>(screenWidth) / 2, static_cast<float>(screenHeight) / 2 - y};
    SceneObject* best = nullptr;
    DrawOrder bestOrder;
    DrawOrder::Walk(scene, [&](SceneObject& object, const DrawOrder& order, float) {
        const auto* collider = object.GetComponent<BoxCollider>();
        // The order is compared before the position tests, so those run only for objects that
        // would beat the best hit so far. The best changes only after every test has passed; a
        // higher object that is missed or clipped must not hide a lower one that is hit.
        if (collider != nullptr && collider->Enabled() && (best == nullptr || bestOrder < order) &&
            collider->Contains(world) && Panel::VisibleAt(&object, world)) {
            best = &object;
            bestOrder = order;
        }
    });
    return best;
}

void UiEventSystem::Process(const std::vector<Gesture>& gestures, SceneManager& scene, int screenWidth,
                            int screenHeight) {
    for (const Gesture& gesture : gestures) {
        if (gesture.type == Gesture::Type::press) {
            // A press on empty space stores nullptr, and the gestures up to the next press then
            // reach no handler.
            pressed_ = Raycast(scene, gesture.x, gesture.y, screenWidth, screenHeight);
            dragged_ = nullptr;
            pressEnded_ = false;
        }
        SceneObject* target = pressed_.Get();
        // Handlers may destroy or deactivate objects, so listeners are looked up for each gesture.
        switch (gesture.type) {
        case Gesture::Type::press:
            if (auto* listener = ListenerOf(target); listener != nullptr && listener->onPress) {
                listener->onPress(true);
            }
            break;
        case Gesture::Type::tap:
            if (auto* listener = ListenerOf(target); listener != nullptr && listener->onClick) {
                listener->onClick();
            }
            break;
        case Gesture::Type::dragStart: {
            // The receiver is chosen once for the whole drag. When nothing handles drags it stays
            // nullptr, and the drag and dragEnd gestures that follow are dropped.
            dragged_ = target != nullptr ? DragReceiver(target) : nullptr;
            SceneObject* receiver = dragged_.Get();
            if (receiver != nullptr && receiver != target) {
                // Remembered so that the release gesture does not send onPress(false) a second
                // time. When the pressed object receives the drag itself, it hears its release
                // only at the real one.
                pressEnded_ = true;
                if (auto* listener = ListenerOf(target); listener != nullptr && listener->onPress) {
                    listener->onPress(false);
                }
            }
            if (auto* listener = ListenerOf(dragged_.Get()); listener != nullptr && listener->onDragStart) {
                listener->onDragStart();
            }
            break;
        }
        case Gesture::Type::drag:
            if (auto* listener = ListenerOf(dragged_.Get()); listener != nullptr && listener->onDrag) {
                // The vertical movement is negated to match world space: a drag 5 down the window
                // arrives as y = -5.
                listener->onDrag({gesture.dx, -gesture.dy, 0});
            }
            break;
        case Gesture::Type::dragEnd:
            if (auto* listener = ListenerOf(dragged_.Get()); listener != nullptr && listener->onDragEnd) {
                listener->onDragEnd();
            }
            break;
        case Gesture::Type::release:
            if (auto* listener = ListenerOf(target);
                !pressEnded_ && listener != nullptr && listener->onPress) {
                listener->onPress(false);
            }
            // Cleared after the handler has run, so Pressed and Dragged still answer during the
            // release call.
            pressed_ = nullptr;
            dragged_ = nullptr;
            pressEnded_ = false;
            break;
        }
    }
}

} // namespace platform
