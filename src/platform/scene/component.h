#pragma once

#include "platform/scene/handle.h"
#include "platform/tasks/frame_task.h"

#include <cstdint>

namespace platform {

class SceneObject;
class SceneManager;

// Behaviour attached to a scene object. The scene calls the hooks below; a component never calls them itself.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    // The object this component is attached to; set before Awake and never changed.
    SceneObject* Object() const { return object_; }
    // The scene that owns the object.
    SceneManager& Scene() const;

    bool Enabled() const { return enabled_; }
    // Enabling calls OnEnable (and Awake first, if the object is active and it never ran); disabling calls
    // OnDisable.
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not waiting to be destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyPending() const { return destroyPending_; }
    // Start has run: the component has begun its first frame (a scene loads at the end of a frame, and its
    // components start at the beginning of the next).
    bool Started() const { return started_; }

    // Starts a frame task owned by this component: it runs at once up to its first wait and is dropped
    // when this component is destroyed. Returns an id for StopTask.
    std::uint64_t StartTask(FrameTask task);
    void StopTask(std::uint64_t id);
    void StopAllTasks();
    bool IsTaskRunning(std::uint64_t id) const;

    // Shorthands for lookups on the owning object.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

protected:
    // Once, the first time the object is active with this component attached.
    virtual void Awake() {}
    // Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, at the start of the first frame in which the component is active and enabled.
    virtual void Start() {}
    // Every fixed step (0.02 s of game time) while active and enabled.
    virtual void FixedUpdate() {}
    // Every frame while active and enabled.
    virtual void Update() {}
    // Every frame after the frame tasks ran.
    virtual void LateUpdate() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The application is about to exit.
    virtual void OnApplicationQuit() {}
    // Just before the component goes away (end of frame after Destroy, a scene change, or exit).
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class SceneManager;

    // Brings the Awake/OnEnable state in line with the object's activity and the enabled flag.
    void SyncActivity(bool activeInHierarchy);

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool tornDown_ = false;
};

} // namespace platform

#include "platform/scene/scene_object.h"

namespace platform {

template <class T> T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

} // namespace platform
