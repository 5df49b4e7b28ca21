#pragma once

#include "platform/scene/component.h"

namespace platform {

// A drawing layer: every widget belongs to the nearest panel above it (or to none, depth 0). Panels draw in
// depth order; inside a panel, widgets draw by their own depth, then in tree order.
class Panel : public Component {
public:
    int Depth() const { return depth_; }
    void SetDepth(int depth);
    // Multiplies the alpha of every widget of the panel.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

    // The panel a widget on this object draws in, or nullptr.
    static Panel* Of(const SceneObject* object);

private:
    int depth_ = 0;
    float alpha_ = 1;
};

} // namespace platform
