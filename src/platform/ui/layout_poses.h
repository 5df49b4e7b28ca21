#pragma once

#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

#include <vector>

namespace platform {

class SceneObject;
class Widget;

// The arrangement of a screen that serves both layouts: where each of its parts sits and how large each
// framed part is, by layout (0 portrait, 1 landscape). An object with a UiAnchor gets its design position.
class LayoutPoses : public Component {
public:
    // Puts object at portrait or landscape (local positions) as the layout asks.
    void AddPosition(SceneObject* object, const Vec3& portrait, const Vec3& landscape);
    // Gives widget one size per layout.
    void AddSize(Widget* widget, float portraitWidth, float portraitHeight, float landscapeWidth,
                 float landscapeHeight);
    // Arranges the parts for layout 0 or 1; other values do nothing.
    void Apply(int layout);
    // The layout last applied, -1 before any.
    int Applied() const { return applied_; }

private:
    struct Place {
        SceneObject* object;
        Vec3 at[2];
    };
    struct Size {
        Widget* widget;
        float width[2];
        float height[2];
    };
    std::vector<Place> places_;
    std::vector<Size> sizes_;
    int applied_ = -1;
};

} // namespace platform
