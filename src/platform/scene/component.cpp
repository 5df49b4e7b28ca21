/*
 * Keeps a component's enabled flag and its object's activity in step with the Awake, OnEnable and
 * OnDisable hooks, and starts tasks with the component as their owner. SyncActivity compares the
 * wanted state with the hooks already called, so it can be called repeatedly without running one
 * twice in a row.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene_manager.h"
#include "platform/tasks/task_scheduler.h"

namespace platform {

SceneManager& Component::Scene() const {
    return object_->Manager();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (object_ != nullptr) {
        object_->Manager().StructureChanged();
        SyncActivity(object_->ActiveInHierarchy());
        object_->Changed();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && object_ != nullptr && object_->ActiveInHierarchy();
}

void Component::SyncActivity(bool activeInHierarchy) {
    // Awake depends on the object alone, so a disabled component still gets it. The flag is set
    // before the hook so that a nested call does not run it again.
    if (activeInHierarchy && !awoken_) {
        awoken_ = true;
        Awake();
    }
    // enabled_ is read after Awake, so a component that disables itself there gets no OnEnable.
    const bool shouldBeEnabled = activeInHierarchy && enabled_ && awoken_;
    if (shouldBeEnabled && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
    } else if (!shouldBeEnabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

std::uint64_t Component::StartTask(FrameTask task) {
    return Scene().Tasks().Start(this, std::move(task));
}

void Component::StopTask(std::uint64_t id) {
    Scene().Tasks().Stop(id);
}

void Component::StopAllTasks() {
    Scene().Tasks().StopAllOwnedBy(this);
}

bool Component::IsTaskRunning(std::uint64_t id) const {
    return Scene().Tasks().IsRunning(id);
}

} // namespace platform
