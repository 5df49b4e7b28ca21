/*
 * Turns the press and click callbacks of the object's EventListener into click handler calls and a
 * look on the target widget. Awake connects the callbacks, Press and SetIsEnabled change the state
 * flags, and UpdateLook derives colour and sprite from them. Each look starts from the stored
 * normalColor_, not from the colour on screen, so repeated presses do not pile up tints.
 */
#include "platform/ui/button.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace platform {

namespace {
// Alpha is left to fades, so only the colour is tinted.
Color Tinted(const Color& color, const Color& tint, float alpha) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, alpha};
}
} // namespace

void Button::Awake() {
    awake_ = true;
    if (GetComponent<BoxCollider>() == nullptr) {
        Object()->AddComponent<BoxCollider>();
    }
    auto* listener = EventListener::Get(Object());
    listener->onClick = [this] { Click(); };
    listener->onPress = [this](bool pressed) { Press(pressed); };
    // A target set before Awake is kept.
    if (!target_) {
        SetTarget(GetComponent<Widget>());
    }
    UpdateLook();
}

// Ends a press still held, which gives the object its scale back.
void Button::OnDisable() {
    Press(false);
}

// Both callbacks capture this, so they must not stay in a listener that outlives the button.
void Button::OnDestroy() {
    if (auto* listener = GetComponent<EventListener>()) {
        listener->onClick = nullptr;
        listener->onPress = nullptr;
    }
}

void Button::SetTarget(Widget* target) {
    target_ = target;
    if (target != nullptr) {
        normalColor_ = target->GetColor();
        // A normalSprite that is already set wins over the target's own name.
        if (auto* sprite = dynamic_cast<Sprite*>(target); sprite != nullptr && normalSprite.empty()) {
            normalSprite = sprite->SpriteName();
        }
    }
    if (awake_) {
        UpdateLook();
    }
}

void Button::SetNormalColor(const Color& color) {
    normalColor_ = color;
    UpdateLook();
}

void Button::SetIsEnabled(bool enabled) {
    if (enabled != isEnabled_) {
        isEnabled_ = enabled;
        if (!enabled) {
            Press(false);
        }
        UpdateLook();
    }
}

void Button::Click() {
    if (!isEnabled_) {
        return;
    }
    // A handler may add handlers, or destroy this button, so the list is copied first.
    const auto handlers = onClick;
    for (const auto& handler : handlers) {
        // Calling an empty std::function would throw.
        if (handler) {
            handler();
        }
    }
}

void Button::Press(bool pressed) {
    pressed = pressed && isEnabled_;
    // A repeated press must not reach the scale code: at pressedScale 0.9 it would store the
    // shrunken 0.9 as the scale to restore.
    if (pressed == pressed_) {
        return;
    }
    pressed_ = pressed;
    if (pressedScale != 1) {
        if (pressed) {
            scaleBeforePress_ = Object()->LocalScale();
            Object()->SetLocalScale(scaleBeforePress_ * pressedScale);
        } else {
            Object()->SetLocalScale(scaleBeforePress_);
        }
    }
    UpdateLook();
}

void Button::UpdateLook() {
    Widget* target = target_.Get();
    if (target == nullptr) {
        return;
    }
    const float alpha = target->Alpha();
    // Disabled wins over pressed. A normal red of 0.5 under a pressed tint of 0.8 shows as 0.4.
    const Color color = !isEnabled_ ? Tinted(normalColor_, disabledTint, alpha)
                        : pressed_  ? Tinted(normalColor_, pressedTint, alpha)
                                    : Tinted(normalColor_, {1, 1, 1, 1}, alpha);
    target->SetColor(color);
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        // Without a disabledSprite, a disabled button keeps normalSprite and differs by tint
        // alone.
        const std::string& name = !isEnabled_ && !disabledSprite.empty() ? disabledSprite : normalSprite;
        if (!name.empty()) {
            sprite->SetSpriteName(name);
        }
    }
}

} // namespace platform
