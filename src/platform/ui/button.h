#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/vec3.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Widget;

// Makes its object a push button: taps on its collider run the click handlers, and the widget on the
// object (or another target) shows a pressed and a disabled look. A disabled button ignores taps. Adds the
// collider and takes over the object's EventListener click and press handlers.
class Button : public Component {
public:
    // Run in order on each tap while the button is enabled.
    std::vector<std::function<void()>> onClick;

    // Multiplies the target's normal colour while pressed, and while disabled (alpha stays the target's).
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.5f, 0.5f, 0.5f, 1};
    // Scales the object while pressed (1 leaves it alone).
    float pressedScale = 1;
    // Sprite names shown while enabled and disabled when the target is a sprite; empty keeps the name.
    std::string normalSprite;
    std::string disabledSprite;

    // Adds a handler after the others.
    void AddOnClick(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
    // Whether taps click; on by default.
    bool IsEnabled() const { return isEnabled_; }
    // Enables or disables taps and switches the look.
    void SetIsEnabled(bool enabled);
    // Whether a pointer holds the button down now.
    bool IsPressed() const { return pressed_; }
    // Runs the click handlers as a tap would (nothing when disabled).
    void Click();

    // The widget showing the looks; by default the one on the same object.
    Widget* Target() const { return target_.Get(); }
    void SetTarget(Widget* target);
    // The colour the target shows when neither pressed nor disabled; taken from the target when set.
    const Color& NormalColor() const { return normalColor_; }
    void SetNormalColor(const Color& color);
    // Applies the look for the present state (after changing the fields above).
    void UpdateLook();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Press(bool pressed);

    Handle<Widget> target_;
    Color normalColor_;
    Vec3 scaleBeforePress_{1, 1, 1};
    bool isEnabled_ = true;
    bool pressed_ = false;
    bool awake_ = false;
};

} // namespace platform
