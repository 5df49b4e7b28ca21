#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Component;
class TaskScheduler;

// Owns the scene tree: the objects of the active scene and those that survive scene loads. It drives the
// component hooks in frame order for the engine, defers destruction to the end of the frame and loads scenes
// from builder functions registered by name.
class SceneManager {
public:
    // Builds a scene's objects into the (empty) active scene.
    using SceneBuilder = std::function<void(SceneManager&)>;

    explicit SceneManager(TaskScheduler& tasks);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    TaskScheduler& Tasks() const { return tasks_; }

    // A new root object of the active scene, or a child of parent.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Marks an object (with its subtree) or a component for destruction at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Moves a root object (or the root above it) out of the active scene so scene loads keep it.
    void DontDestroyOnLoad(SceneObject* object);

    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Replaces the active scene at the end of this frame; false for an unknown name.
    bool LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }

    // Roots of the active scene, then roots that survive loads, in order.
    std::vector<SceneObject*> Roots() const;
    // The first root object with that name, or a path below it ("Root/Child").
    SceneObject* Find(std::string_view path) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Set by anything that changes which components are active or their order (activation, enabling,
    // adding, destroying, reparenting, reordering): the list the frame phases walk is then made again.
    void StructureChanged() {
        activeStale_ = true;
        ++structureVersion_;
    }
    // Counts those changes, so that others who keep their own view of the tree (the UI renderer) know
    // when to make it again.
    std::uint64_t StructureVersion() const { return structureVersion_; }

    // Set by anything that changes what is drawn; the engine draws a frame only when it is set.
    void MarkDirty() { dirty_ = true; }
    bool Dirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

    // Frame phases, called by the engine in this order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Destroys what was marked, then performs a pending scene load.
    void EndOfFrame();
    void BroadcastPause(bool paused);
    // Tells every component the application quits, then destroys everything, survivors included.
    void Shutdown();

private:
    friend class SceneObject;
    friend class Component;

    bool IsHiddenRoot(const SceneObject* object) const {
        return object == sceneRoot_.get() || object == persistentRoot_.get();
    }
    void CollectActive(std::vector<Component*>& out) const;
    // The active, enabled components in tree order, made again only after the structure changed. A phase
    // walks the list as it was when the phase began; a phase that starts inside another one and finds it
    // out of date gets a fresh copy of its own instead.
    template <class F> void ForEachActive(F&& visit);
    void ProcessDestroyQueue();
    void TearDown(SceneObject* object);
    void TearDown(Component* component);

    TaskScheduler& tasks_;
    std::unique_ptr<SceneObject> sceneRoot_;
    std::unique_ptr<SceneObject> persistentRoot_;
    std::map<std::string, SceneBuilder> builders_;
    std::string activeScene_;
    std::string pendingScene_;
    std::vector<Handle<SceneObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Component*> active_;
    bool activeStale_ = true;
    std::uint64_t structureVersion_ = 1;
    int walking_ = 0;
    bool dirty_ = true;
    bool shuttingDown_ = false;
};

template <class T> T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (auto* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        if (auto* found = root->template GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out = sceneRoot_->template GetComponentsInChildren<T>(includeInactive);
    auto more = persistentRoot_->template GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

} // namespace platform
