/*
 * Turns each child's index in the Children() order into a column and row, and moves it there with
 * its z kept.
 */
#include "platform/ui/grid_layout.h"

#include "platform/scene/scene_object.h"

#include <algorithm>

namespace platform {

void GridLayout::Reposition() {
    const std::vector<SceneObject*> children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto index = static_cast<int>(i);
        int along = index;
        int across = 0;
        // With maxPerLine 3, index 7 gives along 1 and across 2: column 1, row 2 when horizontal,
        // the reverse when vertical.
        if (maxPerLine > 0) {
            along = index % maxPerLine;
            across = index / maxPerLine;
        }
        const int column = arrangement == Arrangement::horizontal ? along : across;
        const int row = arrangement == Arrangement::horizontal ? across : along;
        const float z = children[i]->LocalPosition().z;
        children[i]->SetLocalPosition(
            {static_cast<float>(column) * cellWidth, -static_cast<float>(row) * cellHeight, z});
    }
}

} // namespace platform
