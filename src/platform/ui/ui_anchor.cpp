/*
 * Works out the object's place from the stored design position each time, not from where it was
 * last put, so repeated calls do not add up. LateUpdate calls Apply again only when the root's
 * revision differs from the one last applied.
 */
#include "platform/ui/ui_anchor.h"

#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_root.h"

namespace platform {

void UiAnchor::SetDesignPosition(const Vec3& at) {
    designPosition_ = at;
    hasDesign_ = true;
    Apply();
}

void UiAnchor::Apply() {
    if (!hasDesign_) {
        // Without an earlier SetDesignPosition, the object's position at the first Apply becomes
        // its design position.
        designPosition_ = Object()->LocalPosition();
        hasDesign_ = true;
    }
    const UiRoot* root = UiRoot::Find(Engine::Current().Scenes());
    const float half = root != nullptr ? root->ExtraHeight() / 2 : 0.0f;
    appliedRevision_ = root != nullptr ? root->Revision() : -1;
    Vec3 at = designPosition_;
    // With 200 units of extra height, a top anchor moves up 100 and a bottom anchor down 100.
    at.y += side == Side::top ? half : -half;
    if (at.x != Object()->LocalPosition().x || at.y != Object()->LocalPosition().y ||
        at.z != Object()->LocalPosition().z) {
        Object()->SetLocalPosition(at);
    }
}

void UiAnchor::Awake() {
    Apply();
}

void UiAnchor::LateUpdate() {
    const UiRoot* root = UiRoot::Find(Engine::Current().Scenes());
    if (root != nullptr && root->Revision() != appliedRevision_) {
        Apply();
    }
}

} // namespace platform
