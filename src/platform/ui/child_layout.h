#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace platform {

// Base of the layouts that place an object's children in the order of their names ("00", "01", ...):
// which children take part, and repositioning at start or on request.
class ChildLayout : public Component {
public:
    // Inactive children take no place; off, they keep theirs.
    bool hideInactive = true;
    // Order by name; off, keep the tree order.
    bool sorted = true;
    // Set to reposition at the end of this frame (once, then it clears itself).
    bool repositionNow = false;

    // Places the children now.
    virtual void Reposition() = 0;
    // The children in the order they are placed.
    std::vector<SceneObject*> Children() const;

protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;
};

} // namespace platform
