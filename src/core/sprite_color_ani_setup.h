#pragma once

#include "platform/scene/component.h"
#include "platform/ui/widget.h"

// Lets animation clips fade or tint a sprite: clips animate the four fields, and after each frame's updates
// the colour of the widget on the same object is set from them.
class SpriteColorAniSetup : public platform::Component {
public:
    float Red = 1;
    float Green = 1;
    float Blue = 1;
    float Alpha = 1;

protected:
    void LateUpdate() override;

private:
    platform::Widget* sprite_ = nullptr;
    bool looked_ = false;
};
