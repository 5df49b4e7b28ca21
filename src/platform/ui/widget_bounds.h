#pragma once

#include "platform/render/draw_list.h"

#include <optional>

namespace platform {

class SceneObject;

// Measures what a part of the tree covers: layouts size their cells by it and scroll views keep their
// content in view with it.
class WidgetBounds {
public:
    // The bounding box, in space's local UI units (x, y bottom left), of the rectangles of the enabled
    // widgets on subtree and below it; inactive objects count only with includeInactive. nullopt when there
    // is no widget.
    static std::optional<Rect> Of(const SceneObject& space, const SceneObject& subtree,
                                  bool includeInactive = false);
};

} // namespace platform
