#include "platform/ui/widget_drawer.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

#include <cmath>
#include <numbers>

namespace platform {

void WidgetDrawer::Begin(const Widget& widget, float alpha) {
    widget_ = &widget;
    alpha_ = alpha;
    // Turns about x and y (card flips) show as a narrowing of the picture.
    flipX_ = 1;
    flipY_ = 1;
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    for (const SceneObject* at = widget.Object(); at != nullptr; at = at->Parent()) {
        flipX_ *= std::cos(at->LocalRotation().y * kRadians);
        flipY_ *= std::cos(at->LocalRotation().x * kRadians);
    }
    rotation_ = widget.Object()->WorldRotationZ();
}

void WidgetDrawer::Quad(const Rect& local, const std::shared_ptr<const Texture>& texture, const Rect& source,
                        const Color& color) {
    const SceneObject* object = widget_->Object();
    const Vec3 centre = object->TransformPoint({local.x + local.w / 2, local.y + local.h / 2});
    const Vec3 scale = object->WorldScale();
    const float w = std::abs(local.w * scale.x * flipX_);
    const float h = std::abs(local.h * scale.y * flipY_);
    if (w < 0.01f || h < 0.01f) {
        return;
    }
    DrawItem item;
    item.texture = texture;
    item.source = source;
    const float sx = static_cast<float>(width_) / 2 + centre.x;
    const float sy = static_cast<float>(height_) / 2 - centre.y;
    item.target = {sx - w / 2, sy - h / 2, w, h};
    item.rotationDegrees = -rotation_;
    item.color = {color.r, color.g, color.b, color.a * alpha_};
    list_.items.push_back(std::move(item));
}

} // namespace platform
