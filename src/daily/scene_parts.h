#pragma once

#include "platform/scene/scene_object.h"

// Helpers the daily screens share for the parts they look up by name; a part missing from the layout is
// skipped rather than dereferenced.
namespace scene_parts {

inline void SetActive(platform::SceneObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace scene_parts
