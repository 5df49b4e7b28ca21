/*
 * Each setter compares first and marks the scene dirty only on a real difference, so repeating a
 * value costs nothing further.
 */
#include "platform/ui/widget.h"

#include "platform/scene/scene_manager.h"

namespace platform {

void Widget::Changed() {
    Scene().MarkDirty();
}

void Widget::SetSize(float width, float height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        Changed();
    }
}

void Widget::SetPivot(float x, float y) {
    if (x != pivotX_ || y != pivotY_) {
        pivotX_ = x;
        pivotY_ = y;
        Changed();
    }
}

void Widget::SetColor(const Color& color) {
    if (!(color == color_)) {
        color_ = color;
        Changed();
    }
}

void Widget::SetAlpha(float alpha) {
    // This is the same alpha that SetColor stores, so a later SetColor overwrites it.
    if (alpha != color_.a) {
        color_.a = alpha;
        Changed();
    }
}

float Widget::FinalAlpha() const {
    float alpha = color_.a;
    // Starts at the parent because the widget's own alpha is already in; 0.5 under 0.5 gives 0.25.
    for (SceneObject* at = Object()->Parent(); at != nullptr; at = at->Parent()) {
        if (auto* above = at->GetComponent<Widget>()) {
            alpha *= above->Alpha();
        }
    }
    return alpha;
}

void Widget::SetDepth(int depth) {
    if (depth != depth_) {
        depth_ = depth;
        Changed();
    }
}

} // namespace platform
