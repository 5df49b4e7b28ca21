#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/vec3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class SceneManager;

// A node of the scene tree: a name, ordered children, an active flag, a local transform and owned components.
// The scene owns every object; create them through SceneManager::CreateObject or CreateChild.
class SceneObject : public Tracked {
public:
    SceneObject(SceneManager& manager, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    SceneManager& Manager() const { return *manager_; }

    // The parent, or nullptr for a root of the scene.
    SceneObject* Parent() const;
    // Moves this object under newParent (nullptr: a root of the active scene), last among its children.
    // With keepWorld the world position, rotation and scale stay as they were.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const { return children_[index].get(); }
    // Position among the parent's children; moving it reorders drawing and layouts.
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    SceneObject* CreateChild(std::string name);
    // The first descendant at the slash-separated path of names ("Panel/Button"), or nullptr.
    SceneObject* Find(std::string_view path) const;
    bool IsDescendantOf(const SceneObject* ancestor) const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating calls Awake and OnEnable on the components that become active; deactivating calls OnDisable.
    void SetActive(bool active);

    const Vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& position);
    // Euler angles in degrees; z turns in the table's plane, x and y are kept for flip effects.
    const Vec3& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Vec3& degrees);
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale);

    Vec3 WorldPosition() const;
    void SetWorldPosition(const Vec3& position);
    Vec3 WorldScale() const;
    // Turn about z in world space, degrees.
    float WorldRotationZ() const;
    // Maps a point from this object's local space to world space and back.
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Creates a component, runs Awake and OnEnable at once when the object is active, and returns it.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first in child order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }

    bool IsDestroyPending() const { return destroyPending_; }
    bool SurvivesSceneLoad() const;

private:
    friend class SceneManager;
    friend class Component;

    Component* Attach(std::unique_ptr<Component> component);
    void RefreshActivity(bool parentActive);
    void Changed() const;
    std::unique_ptr<SceneObject> DetachFromParent();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    SceneManager* manager_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    Vec3 localPosition_;
    Vec3 localRotation_;
    Vec3 localScale_{1, 1, 1};
};

} // namespace platform

#include "platform/scene/component.h"

namespace platform {

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            out.push_back(found);
        }
    }
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            out.push_back(found);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* at = this; at != nullptr; at = at->Parent()) {
        if (auto* found = at->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace platform
