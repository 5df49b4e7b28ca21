#pragma once

#include "platform/tween/tweener.h"

namespace platform {

class Widget;

// Fades the Widget on its own object: its alpha from one value to another. Without a widget it does nothing
// and says so once.
class TweenAlpha : public Tweener {
public:
    // The alphas at factor 0 and at factor 1.
    float from = 1;
    float to = 1;

    // The widget's present alpha, 1 without a widget.
    float Value() const;
    // Adds or reuses one on object and fades it from the present alpha to `to`.
    static TweenAlpha* Begin(SceneObject* object, float duration, float to);

protected:
    void Apply(float t) override;

private:
    bool warned_ = false;
};

} // namespace platform
