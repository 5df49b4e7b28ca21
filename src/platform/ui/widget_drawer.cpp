/*
 * Turns widget rectangles into window-pixel draw items. Begin stores the state of one widget, and
 * the quad calls after it read that state through Add, so Begin must come first: widget_ is null
 * until then.
 */
#include "platform/ui/widget_drawer.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void WidgetDrawer::Begin(const Widget& widget, float alpha, bool clipped, const Rect& clip,
                         const SceneObject* uiRoot, bool turned) {
    widget_ = &widget;
    alpha_ = alpha;
    // Turns about x and y (card flips) show as a narrowing of the picture; only objects that turn pay for
    // the walk up.
    flipX_ = 1;
    flipY_ = 1;
    if (turned) {
        constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
        // A turn of 60 degrees about y halves the width; near 90 the factor is almost zero and Add
        // drops the quad.
        for (const SceneObject* at = widget.Object(); at != nullptr; at = at->Parent()) {
            flipX_ *= std::cos(at->LocalRotation().y * kRadians);
            flipY_ *= std::cos(at->LocalRotation().x * kRadians);
        }
    }
    clipped_ = clipped;
    clip_ = clipped ? Rect{clip.x, clip.y, std::max(0.0f, clip.w), std::max(0.0f, clip.h)} : Rect{0, 0, 0, 0};
    pixelsPerUnit_ = std::abs((uiRoot != nullptr ? uiRoot : widget.Object())->WorldScale().y);
    // A root scaled to almost nothing counts as 1, so PixelsPerUnit never reports a value near
    // zero.
    if (pixelsPerUnit_ < 1e-4f) {
        pixelsPerUnit_ = 1;
    }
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
    // The absolute value keeps sizes positive under mirrored scales and turns past 90 degrees.
    const float w = std::abs(local.w * scale.x * flipX_);
    const float h = std::abs(local.h * scale.y * flipY_);
    if (w < 0.01f || h < 0.01f) {
        return;
    }
    DrawItem item;
    item.texture = texture;
    item.source = source;
    // World origin is the window's centre with y up, pixels start top left with y down: in 1280 x
    // 720, (100, 50) becomes (740, 310).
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
        // The target is the unturned box, so a turned quad needs a margin: 100 x 20 turned by 90
        // degrees sticks out 40 above, within the reach of 50.
        const float reach = rotation_ == 0 ? 0 : std::max(t.w, t.h) / 2;
        if (t.x + t.w + reach <= clip_.x || t.x - reach >= clip_.x + clip_.w ||
            t.y + t.h + reach <= clip_.y || t.y - reach >= clip_.y + clip_.h) {
            return;
        }
        item.clipped = true;
        item.clip = clip_;
    }
    // The sign changes because y now points down.
    item.rotationDegrees = -rotation_;
    item.color = {color.r, color.g, color.b, color.a * alpha_};
    list_.items.push_back(std::move(item));
}

} // namespace platform
