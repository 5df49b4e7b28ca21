#include "platform/ui/panel.h"

#include "platform/scene/scene_manager.h"

namespace platform {

void Panel::SetDepth(int depth) {
    if (depth != depth_) {
        depth_ = depth;
        Scene().MarkDirty();
    }
}

void Panel::SetAlpha(float alpha) {
    if (alpha != alpha_) {
        alpha_ = alpha;
        Scene().MarkDirty();
    }
}

Panel* Panel::Of(const SceneObject* object) {
    for (const SceneObject* at = object; at != nullptr; at = at->Parent()) {
        if (auto* panel = at->GetComponent<Panel>()) {
            return panel;
        }
    }
    return nullptr;
}

} // namespace platform
