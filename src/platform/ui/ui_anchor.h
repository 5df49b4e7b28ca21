#pragma once

#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

namespace platform {

// Keeps an object by an edge of the window. The object is placed in design units; when the window is
// taller than the design (the root fits the design inside it), a top-anchored object moves up and a
// bottom-anchored one down by half the extra height, so the bars hug the window's edges and the table's top
// row stays under the top bar, leaving the extra length below it.
class UiAnchor : public Component {
public:
    enum class Side { top, bottom };

    Side side = Side::top;

    // Where the object sits when the window has the design's shape; moves it at once.
    void SetDesignPosition(const Vec3& at);
    const Vec3& DesignPosition() const { return designPosition_; }
    // Places the object for the present window.
    void Apply();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Vec3 designPosition_;
    bool hasDesign_ = false;
    int appliedRevision_ = -1;
};

} // namespace platform
