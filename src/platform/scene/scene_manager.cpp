/*
 * Keeps two trees under hidden roots, one emptied by scene loads and one that outlives them, and
 * walks both in each frame phase. Structural changes mark the cached component list as stale, and
 * a later phase collects it again. Destruction and scene loads are only recorded when asked for;
 * EndOfFrame carries them out, queued destruction first, then the scene swap. Tearing down runs
 * the closing hooks and stops tasks before the objects are freed.
 */
#include "platform/scene/scene_manager.h"

#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/tasks/task_scheduler.h"

#include <algorithm>

namespace platform {

SceneManager::SceneManager(TaskScheduler& tasks)
    : tasks_(tasks), sceneRoot_(std::make_unique<SceneObject>(*this, "(scene)")),
      persistentRoot_(std::make_unique<SceneObject>(*this, "(survivors)")) {}

// The task scheduler must outlive this object, because shutting down still stops and collects
// tasks.
SceneManager::~SceneManager() {
    Shutdown();
}

SceneObject* SceneManager::CreateObject(std::string name, SceneObject* parent) {
    SceneObject* owner = parent != nullptr ? parent : sceneRoot_.get();
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* created = object.get();
    created->parent_ = owner;
    // The new object has no components yet, so the parent's state can be copied directly without
    // running any hooks.
    created->activeInHierarchy_ = owner->ActiveInHierarchy();
    owner->children_.push_back(std::move(object));
    StructureChanged();
    MarkDirty();
    return created;
}

void SceneManager::Destroy(SceneObject* object) {
    if (object == nullptr || object->destroyPending_ || IsHiddenRoot(object)) {
        return;
    }
    object->destroyPending_ = true;
    // The queue holds checked handles because the object may be freed before its turn, for example
    // when its parent is queued ahead of it. The flag above keeps it from being queued twice.
    destroyObjects_.emplace_back(object);
    StructureChanged();
}

void SceneManager::Destroy(Component* component) {
    if (component == nullptr || component->destroyPending_) {
        return;
    }
    component->destroyPending_ = true;
    destroyComponents_.emplace_back(component);
    StructureChanged();
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (object == nullptr) {
        return;
    }
    SceneObject* root = object;
    // Parent() answers nullptr just below a hidden root, so the climb stops at the topmost visible
    // object and its whole tree moves, not only the object passed in.
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    if (root->parent_ == persistentRoot_.get()) {
        return;
    }
    std::unique_ptr<SceneObject> owned = root->DetachFromParent();
    root->parent_ = persistentRoot_.get();
    persistentRoot_->children_.push_back(std::move(owned));
    StructureChanged();
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!builders_.contains(name)) {
        Log::Error("no scene named " + name);
        return false;
    }
    // Only the name is kept until the end of the frame, so a second call in the same frame
    // replaces the first.
    pendingScene_ = name;
    return true;
}

std::vector<SceneObject*> SceneManager::Roots() const {
    std::vector<SceneObject*> roots;
    for (auto* hidden : {sceneRoot_.get(), persistentRoot_.get()}) {
        for (auto& child : hidden->children_) {
            roots.push_back(child.get());
        }
    }
    return roots;
}

SceneObject* SceneManager::Find(std::string_view path) const {
    for (auto* hidden : {sceneRoot_.get(), persistentRoot_.get()}) {
        if (SceneObject* found = hidden->Find(path)) {
            return found;
        }
    }
    return nullptr;
}

void SceneManager::CollectActive(std::vector<Component*>& out) const {
    out.clear();
    // An explicit stack instead of recursion: the per-frame path should not allocate once warm.
    static thread_local std::vector<const SceneObject*> stack;
    stack.clear();
    // The last entry pushed is visited first, so the active scene comes before the survivors.
    // Children are pushed in reverse for the same reason: for A and B, B goes in first, then A is
    // popped and its own children are visited before B. Skipping an object skips its whole
    // subtree.
    stack.push_back(persistentRoot_.get());
    stack.push_back(sceneRoot_.get());
    while (!stack.empty()) {
        const SceneObject* at = stack.back();
        stack.pop_back();
        // Objects marked for destruction are as good as gone for the rest of their frame.
        if (!at->activeInHierarchy_ || at->destroyPending_) {
            continue;
        }
        for (const auto& component : at->components_) {
            if (component->enabled_ && !component->destroyPending_) {
                out.push_back(component.get());
            }
        }
        for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
}

template <class F> void SceneManager::ForEachActive(F&& visit) {
    // A phase started from inside another must not refill active_, since the outer loop is still
    // indexing it. It walks a private list and leaves the stale mark set, so the next outermost
    // phase rebuilds the shared one.
    if (activeStale_ && walking_ > 0) {
        std::vector<Component*> fresh;
        CollectActive(fresh);
        for (Component* component : fresh) {
            visit(component);
        }
        return;
    }
    if (activeStale_) {
        CollectActive(active_);
        activeStale_ = false;
    }
    // The list is not made again while any phase walks it, so indices stay valid; the components in it live
    // at least until the end of the frame.
    ++walking_;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        visit(active_[i]);
    }
    --walking_;
}

void SceneManager::RunStarts() {
    ForEachActive([](Component* component) {
        // The list may be older than the latest change, so activity is checked again just before
        // the hook. started_ is set before Start, so a nested pass does not start the component
        // twice.
        if (!component->started_ && component->IsActiveAndEnabled()) {
            component->started_ = true;
            component->Start();
        }
    });
}

void SceneManager::RunFixedUpdate() {
    ForEachActive([](Component* component) {
        // A component enabled or added since the last RunStarts has not started yet and is passed
        // over until it has.
        if (component->started_ && component->IsActiveAndEnabled()) {
            component->FixedUpdate();
        }
    });
}

void SceneManager::RunUpdate() {
    ForEachActive([](Component* component) {
        if (component->started_ && component->IsActiveAndEnabled()) {
            component->Update();
        }
    });
}

void SceneManager::RunLateUpdate() {
    ForEachActive([](Component* component) {
        if (component->started_ && component->IsActiveAndEnabled()) {
            component->LateUpdate();
        }
    });
}

void SceneManager::BroadcastPause(bool paused) {
    ForEachActive([paused](Component* component) {
        if (component->IsActiveAndEnabled()) {
            component->OnApplicationPause(paused);
        }
    });
}

void SceneManager::TearDown(Component* component) {
    // A component can be reached twice, once through its own queue entry and once through its
    // object, but its closing hooks may run only once.
    if (component->tornDown_) {
        return;
    }
    component->tornDown_ = true;
    component->destroyPending_ = true;
    StructureChanged();
    if (component->enableCalled_) {
        component->enableCalled_ = false;
        component->OnDisable();
    }
    // A component whose object was never active got no Awake, so it gets no OnDestroy either.
    if (component->awoken_) {
        component->OnDestroy();
    }
    // Stopping tasks after the hooks also catches a task started by OnDisable or OnDestroy.
    tasks_.StopAllOwnedBy(component);
}

void SceneManager::TearDown(SceneObject* object) {
    // Children first, matching the order in which they were built on top of their parents.
    for (auto& child : object->children_) {
        TearDown(child.get());
    }
    for (auto& component : object->components_) {
        TearDown(component.get());
    }
}

void SceneManager::ProcessDestroyQueue() {
    // OnDestroy may destroy more, so loop until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The hooks below may queue more work, which would disturb a loop over the member itself.
        // The batch is moved out, and additions wait for the next round of the outer loop.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& handle : components) {
            Component* component = handle.Get();
            if (component == nullptr) {
                continue;
            }
            TearDown(component);
            tasks_.Collect();
            auto& owned = component->object_->components_;
            std::erase_if(owned, [component](const auto& c) { return c.get() == component; });
            MarkDirty();
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& handle : objects) {
            SceneObject* object = handle.Get();
            // If a parent and its child were both queued, freeing the parent has already freed the
            // child, and its handle is now empty.
            if (object == nullptr) {
                continue;
            }
            TearDown(object);
            tasks_.Collect();
            // The returned owner is dropped at once, which frees the object with its subtree. The
            // teardown has to come before this.
            object->DetachFromParent();
            MarkDirty();
        }
    }
}

void SceneManager::EndOfFrame() {
    ProcessDestroyQueue();
    if (pendingScene_.empty()) {
        return;
    }
    // The name is cleared before the builder runs, so a LoadScene call made by the builder is kept
    // for the end of the next frame.
    const std::string next = std::exchange(pendingScene_, {});
    // All roots are torn down before any is freed, so an OnDestroy hook can still reach objects
    // elsewhere in the old scene.
    for (auto& root : sceneRoot_->children_) {
        root->destroyPending_ = true;
        TearDown(root.get());
    }
    tasks_.Collect();
    sceneRoot_->children_.clear();
    // Hooks of the old scene may have queued survivors for destruction. They go now, before the
    // builder can find them; entries for objects just freed are skipped.
    ProcessDestroyQueue();
    activeScene_ = next;
    MarkDirty();
    builders_[next](*this);
    // The new scene is drawn at the end of this frame and takes the next frame's input before its first
    // Update: it starts now, so neither sees it before its Start has laid it out.
    RunStarts();
}

void SceneManager::Shutdown() {
    // The destructor calls this too, so an earlier explicit shutdown must make the second call do
    // nothing.
    if (shuttingDown_) {
        return;
    }
    shuttingDown_ = true;
    ForEachActive([](Component* component) { component->OnApplicationQuit(); });
    // The cached list holds plain pointers to components that are about to be freed, so it must
    // not be walked again as it is.
    StructureChanged();
    for (auto* hidden : {sceneRoot_.get(), persistentRoot_.get()}) {
        TearDown(hidden);
    }
    tasks_.Collect();
    sceneRoot_->children_.clear();
    persistentRoot_->children_.clear();
    // Both trees are gone, so whatever the hooks queued has nothing left to destroy.
    destroyObjects_.clear();
    destroyComponents_.clear();
}

} // namespace platform
