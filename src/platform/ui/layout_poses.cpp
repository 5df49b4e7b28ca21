/*
 * Records a portrait and a landscape value for positions and sizes, then writes the set for the
 * chosen layout to the objects and widgets when Apply is called.
 */
#include "platform/ui/layout_poses.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/widget.h"

namespace platform {

void LayoutPoses::AddPosition(SceneObject* object, const Vec3& portrait, const Vec3& landscape) {
    if (object != nullptr) {
        // The pointer is kept but not owned, so the object must still exist whenever Apply runs.
        places_.push_back({object, {portrait, landscape}});
    }
}

void LayoutPoses::AddSize(Widget* widget, float portraitWidth, float portraitHeight, float landscapeWidth,
                          float landscapeHeight) {
    if (widget != nullptr) {
        sizes_.push_back({widget, {portraitWidth, landscapeWidth}, {portraitHeight, landscapeHeight}});
    }
}

void LayoutPoses::Apply(int layout) {
    if (layout != 0 && layout != 1) {
        return;
    }
    // Picks from each pair: layout 1 takes the landscape position, width and height.
    const auto i = static_cast<size_t>(layout);
    for (const Place& place : places_) {
        if (auto* anchor = place.object->GetComponent<UiAnchor>()) {
            anchor->SetDesignPosition(place.at[i]);
        } else {
            place.object->SetLocalPosition(place.at[i]);
        }
    }
    for (const Size& size : sizes_) {
        size.widget->SetSize(size.width[i], size.height[i]);
    }
    applied_ = layout;
}

} // namespace platform
