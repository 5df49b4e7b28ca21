/*
 * Fills a foreground widget by setting its width to the full width times a clamped value; the
 * setters store their part and finish in Apply, which does nothing while no widget is held.
 */
#include "platform/ui/progress_bar.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace platform {

void ProgressBar::Awake() {
    if (!foreground_) {
        if (SceneObject* child = Object()->Find("Foreground")) {
            SetForeground(child->GetComponent<Widget>());
        }
    }
}

void ProgressBar::SetForeground(Widget* foreground) {
    foreground_ = foreground;
    if (foreground == nullptr) {
        return;
    }
    fullWidth_ = foreground->Width();
    // Pivot on the left edge, so a change of width leaves the edge in place.
    SceneObject* object = foreground->Object();
    const Vec3 at = object->LocalPosition();
    // The left edge lies pivot times width left of the position, scaled into the parent's units:
    // pivot 0.5, width 200 and scale 1 give a shift of -100.
    const float shift = -foreground->PivotX() * foreground->Width() * object->LocalScale().x;
    object->SetLocalPosition({at.x + shift, at.y, at.z});
    foreground->SetPivot(0, foreground->PivotY());
    Apply();
}

void ProgressBar::SetFullWidth(float width) {
    fullWidth_ = std::max(0.0f, width);
    Apply();
}

void ProgressBar::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    Apply();
}

void ProgressBar::Apply() {
    if (Widget* foreground = foreground_.Get()) {
        foreground->SetSize(fullWidth_ * value_, foreground->Height());
    }
}

} // namespace platform
