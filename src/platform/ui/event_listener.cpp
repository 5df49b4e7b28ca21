/*
 * Finds or adds an object's listener, so that repeated calls share one; object must not be null.
 */
#include "platform/ui/event_listener.h"

#include "platform/scene/scene_object.h"

namespace platform {

EventListener* EventListener::Get(SceneObject* object) {
    auto* listener = object->GetComponent<EventListener>();
    return listener != nullptr ? listener : object->AddComponent<EventListener>();
}

} // namespace platform
