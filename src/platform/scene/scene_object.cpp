/*
 * Implements the nodes of the scene tree: ownership, order among siblings, activity and
 * transforms. A parent owns its children through unique pointers, while parent_ is a plain pointer
 * back, and the two must change together. Activity is cached per object and pushed down the tree,
 * whereas world transforms are computed on demand by walking the parents. Changes to the tree tell
 * the manager to rebuild its component list, and visible changes ask it for a redraw.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/component.h"
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vec3 Rotate(const Vec3& v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const float r = degrees * kDegreesToRadians;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // Only x and y turn: 90 degrees takes (1, 0) to (0, 1), and z passes through.
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 Divide(const Vec3& v, const Vec3& by) {
    // An axis scaled to zero cannot be inverted, so it yields 0 instead of infinity or NaN.
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z)};
}
} // namespace

SceneObject::SceneObject(SceneManager& manager, std::string name)
    : manager_(&manager), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go first, so a component never outlives the components of its parents' objects' children.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::Parent() const {
    // Hidden roots stay internal: to callers, an object directly below one has no parent.
    return manager_->IsHiddenRoot(parent_) ? nullptr : parent_;
}

// Hands ownership to the caller, who must store the result, since dropping it destroys this
// object. activeInHierarchy_ is left as it was, so that SetParent can compare it with the new
// parent's state.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    assert(parent_ != nullptr);
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    assert(it != siblings.end());
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    manager_->StructureChanged();
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == nullptr) {
        // Without a parent, a surviving root stays where it is. A surviving child instead moves to
        // the active scene and no longer survives loads.
        newParent = SurvivesSceneLoad() && Parent() == nullptr ? parent_ : manager_->sceneRoot_.get();
    }
    // Moving an object below itself or its own descendant would cut the subtree off in an
    // ownership cycle.
    if (newParent == parent_ || newParent == this || newParent->IsDescendantOf(this)) {
        return;
    }
    // World values depend on the current chain of parents, so they are taken before detaching
    // breaks it.
    const Vec3 worldPosition = WorldPosition();
    const Vec3 worldScale = WorldScale();
    const float worldRotation = WorldRotationZ();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    if (keepWorld) {
        const float parentRotation = newParent->WorldRotationZ();
        // For a world x of 10 and world scale 1, a new unrotated parent at x 4 with scale 2 gives
        // a local scale of 1 / 2 = 0.5 and a local x of (10 - 4) / 2 = 3.
        localScale_ = Divide(worldScale, newParent->WorldScale());
        localRotation_.z = worldRotation - parentRotation;
        localPosition_ = newParent->InverseTransformPoint(worldPosition);
    }
    // Hooks run only if activity really differs, so a move between two active parents disables and
    // enables nothing.
    RefreshActivity(newParent->ActiveInHierarchy());
    manager_->StructureChanged();
    Changed();
}

size_t SceneObject::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const size_t from = SiblingIndex();
    // Too large an index means the last place. The subtraction cannot wrap, because the list holds
    // at least this object.
    index = std::min(index, siblings.size() - 1);
    if (from == index) {
        return;
    }
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts places after the removal: in A, B, C, moving A to 2 leaves B, C and then
    // inserts A at the end, giving B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    manager_->StructureChanged();
    Changed();
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return manager_->CreateObject(std::move(name), this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        // The first child with a matching name is taken for good. If the rest of the path is not
        // below it, a later sibling of the same name is not tried. Inactive objects match as well.
        for (const auto& child : at->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this object and counts as not found.
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* at = parent_; at != nullptr; at = at->parent_) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

bool SceneObject::SurvivesSceneLoad() const {
    const SceneObject* at = this;
    while (at->parent_ != nullptr) {
        at = at->parent_;
    }
    // The climb uses parent_ rather than Parent(), because the hidden root itself has to be
    // reached and compared.
    return at == manager_->persistentRoot_.get();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // Below an inactive parent only the object's own flag changes; the hooks wait until the parent
    // becomes active.
    RefreshActivity(parent_ == nullptr || parent_->activeInHierarchy_);
    manager_->StructureChanged();
    Changed();
}

void SceneObject::RefreshActivity(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the descent. A child switched off by itself therefore stays off,
    // with its subtree, when its parent is activated.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    // Copies, because a hook may add components or children.
    std::vector<Component*> components;
    components.reserve(components_.size());
    for (auto& component : components_) {
        components.push_back(component.get());
    }
    // This object's hooks run before those of its children, both when activating and when
    // deactivating.
    for (Component* component : components) {
        if (!component->destroyPending_) {
            component->SyncActivity(activeInHierarchy_);
        }
    }
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (auto& child : children_) {
        children.push_back(child.get());
    }
    for (SceneObject* child : children) {
        child->RefreshActivity(activeInHierarchy_);
    }
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (position != localPosition_) {
        localPosition_ = position;
        Changed();
    }
}

void SceneObject::SetLocalRotation(const Vec3& degrees) {
    if (degrees != localRotation_) {
        localRotation_ = degrees;
        Changed();
    }
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (scale != localScale_) {
        localScale_ = scale;
        Changed();
    }
}

Vec3 SceneObject::TransformPoint(const Vec3& local) const {
    Vec3 point = local;
    for (const SceneObject* at = this; at != nullptr; at = at->parent_) {
        // Each level scales, then rotates, then moves. With scale 2, rotation 90 and position (5,
        // 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
        point = Rotate(point.Scaled(at->localScale_), at->localRotation_.z) + at->localPosition_;
    }
    return point;
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // The outermost parent is undone first, then each level below it in reverse order: (5, 2) in
    // the example above goes back to (0, 2), (2, 0) and (1, 0).
    Vec3 point = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    return Divide(Rotate(point - localPosition_, -localRotation_.z), localScale_);
}

Vec3 SceneObject::WorldPosition() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetWorldPosition(const Vec3& position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Vec3 SceneObject::WorldScale() const {
    Vec3 scale = localScale_;
    for (const SceneObject* at = parent_; at != nullptr; at = at->parent_) {
        // Scales multiply axis by axis and rotation is left out, so under a rotated, unevenly
        // scaled parent this is not the exact world extent.
        scale = scale.Scaled(at->localScale_);
    }
    return scale;
}

float SceneObject::WorldRotationZ() const {
    float degrees = 0;
    for (const SceneObject* at = this; at != nullptr; at = at->parent_) {
        // The sum is not wrapped: 270 below 180 gives 450.
        degrees += at->localRotation_.z;
    }
    return degrees;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->object_ = this;
    components_.push_back(std::move(component));
    manager_->StructureChanged();
    // On an active object, Awake and, if enabled, OnEnable run before this returns. The component
    // must already have its object and be in the list, since those hooks may look up either; Start
    // waits for a later RunStarts.
    added->SyncActivity(activeInHierarchy_);
    Changed();
    return added;
}

void SceneObject::Changed() const {
    manager_->MarkDirty();
}

} // namespace platform
