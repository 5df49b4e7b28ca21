#pragma once

#include "harness/table_harness.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/box_collider.h"

#include <gtest/gtest.h>
#include <string>

namespace menu_taps {

// The active object of that name that takes taps, or nullptr.
inline platform::SceneObject* Tappable(harness::TableHarness& table, const std::string& name) {
    for (platform::BoxCollider* collider :
         table.Game().Engine().Scenes().FindObjectsOfType<platform::BoxCollider>()) {
        if (collider->Object()->Name() == name) {
            return collider->Object();
        }
    }
    return nullptr;
}

// Taps the named tappable object through the real pointer path; the tap's frames run.
inline void Tap(harness::TableHarness& table, const std::string& name) {
    table.TapObject(name);
}

// Steps until the table is free again (a deal has landed), at most ten seconds.
inline void StepUntilFree(harness::TableHarness& table) {
    for (int i = 0; i < 600 && table.Control().AutoPlaying(); ++i) {
        table.Game().Step();
    }
}

} // namespace menu_taps
