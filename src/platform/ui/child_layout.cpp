/*
 * Picks and orders the children that take part in a layout, and runs the subclass's Reposition on
 * request.
 */
#include "platform/ui/child_layout.h"

#include "platform/scene/scene_object.h"

#include <algorithm>

namespace platform {

std::vector<SceneObject*> ChildLayout::Children() const {
    std::vector<SceneObject*> children;
    for (std::size_t i = 0; i < Object()->ChildCount(); ++i) {
        SceneObject* child = Object()->Child(i);
        if ((!hideInactive || child->ActiveSelf()) && !child->IsDestroyPending()) {
            children.push_back(child);
        }
    }
    if (sorted) {
        // Names compare as text, so "10" comes before "2"; equal names keep their tree order.
        std::stable_sort(children.begin(), children.end(),
                         [](const SceneObject* a, const SceneObject* b) { return a->Name() < b->Name(); });
    }
    return children;
}

void ChildLayout::LateUpdate() {
    if (repositionNow) {
        // Cleared first, so that a request made during Reposition survives.
        repositionNow = false;
        Reposition();
    }
}

} // namespace platform
