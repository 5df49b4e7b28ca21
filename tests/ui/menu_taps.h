#pragma once

#include "harness/table_harness.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/ui_root.h"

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

// Taps the centre of the named tappable object through the real pointer path; the tap's frame runs.
inline void Tap(harness::TableHarness& table, const std::string& name) {
    platform::SceneObject* object = Tappable(table, name);
    ASSERT_NE(object, nullptr) << name;
    auto* collider = object->GetComponent<platform::BoxCollider>();
    platform::UiRoot* root = platform::UiRoot::Find(table.Game().Engine().Scenes());
    const platform::Vec3 at =
        root->UiToScreen(root->Object()->InverseTransformPoint(object->TransformPoint(collider->center)));
    table.Game().Tap(at.x, at.y);
}

// Steps until the table is free again (a deal has landed), at most ten seconds.
inline void StepUntilFree(harness::TableHarness& table) {
    for (int i = 0; i < 600 && table.Control().AutoPlaying(); ++i) {
        table.Game().Step();
    }
}

} // namespace menu_taps
