#include "platform/ui/widget_drawer.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void WidgetDrawer::Begin(const Widget& widget, float alpha) {
    widget_ = &widget;
    alpha_ = alpha;
    // Turns about x and y (card flips) show as a narrowing of the picture.
    flipX_ = 1;
    flipY_ = 1;
    clipped_ = false;
    pixelsPerUnit_ = 0;
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    for (const SceneObject* at = widget.Object(); at != nullptr; at = at->Parent()) {
        flipX_ *= std::cos(at->LocalRotation().y * kRadians);
        flipY_ *= std::cos(at->LocalRotation().x * kRadians);
        if (const auto* panel = at->GetComponent<Panel>();
            panel != nullptr && panel->Enabled() && panel->IsClipping()) {
            // World y up to window y down.
            const Rect world = panel->WorldClip();
            const float l = static_cast<float>(width_) / 2 + world.x;
            const float t = static_cast<float>(height_) / 2 - (world.y + world.h);
            const float r = l + world.w;
            const float b = t + world.h;
            if (!clipped_) {
                left = l, top = t, right = r, bottom = b;
            } else {
                left = std::max(left, l), top = std::max(top, t), right = std::min(right, r),
                bottom = std::min(bottom, b);
            }
            clipped_ = true;
        }
        if (pixelsPerUnit_ == 0 && at->GetComponent<UiRoot>() != nullptr) {
            pixelsPerUnit_ = std::abs(at->WorldScale().y);
        }
    }
    if (pixelsPerUnit_ == 0) {
        pixelsPerUnit_ = std::abs(widget.Object()->WorldScale().y);
    }
    if (pixelsPerUnit_ < 1e-4f) {
        pixelsPerUnit_ = 1;
    }
    clip_ = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    rotation_ = widget.Object()->WorldRotationZ();
}

void WidgetDrawer::Quad(const Rect& local, const std::shared_ptr<const Texture>& texture, const Rect& source,
                        const Color& color) {
    Add(local, texture, source, color, false);
}

void WidgetDrawer::PixelQuad(const Rect& local, const std::shared_ptr<const Texture>& texture,
                             const Color& color) {
    if (texture) {
        Add(local, texture,
            {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, color, true);
    }
}

void WidgetDrawer::Add(const Rect& local, const std::shared_ptr<const Texture>& texture, const Rect& source,
                       const Color& color, bool snap) {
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
    if (snap && std::fmod(rotation_, 360.0f) == 0.0f) {
        item.target.x = std::round(item.target.x);
        item.target.y = std::round(item.target.y);
    }
    if (clipped_) {
        // Quads wholly outside the clip are left out; the rest are cut by the backend.
        const Rect& t = item.target;
        const float reach = rotation_ == 0 ? 0 : std::max(t.w, t.h) / 2;
        if (t.x + t.w + reach <= clip_.x || t.x - reach >= clip_.x + clip_.w ||
            t.y + t.h + reach <= clip_.y || t.y - reach >= clip_.y + clip_.h) {
            return;
        }
        item.clipped = true;
        item.clip = clip_;
    }
    item.rotationDegrees = -rotation_;
    item.color = {color.r, color.g, color.b, color.a * alpha_};
    list_.items.push_back(std::move(item));
}

} // namespace platform
