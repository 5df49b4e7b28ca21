/*
 * Lays children out in rows from the top left, measuring them all first because a cell's place
 * depends on the widest and tallest children before it.
 */
#include "platform/ui/table_layout.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/widget_bounds.h"

#include <algorithm>

namespace platform {

void TableLayout::Reposition() {
    const std::vector<SceneObject*> children = Children();
    if (children.empty()) {
        return;
    }
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : children.size();
    // Rounds up, so 7 children in 3 columns make 3 rows. With columns at 0 or less, a single row
    // takes them all.
    const std::size_t rows = (children.size() + perRow - 1) / perRow;
    // Each child's rectangle relative to its own position, in the table's units.
    std::vector<Rect> extents;
    std::vector<float> widths(perRow, 0);
    std::vector<float> heights(rows, 0);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec3 at = children[i]->LocalPosition();
        Rect extent{0, 0, 0, 0};
        // A child without bounds keeps a zero extent but still takes up a padded cell.
        if (const auto bounds = WidgetBounds::Of(*Object(), *children[i], !hideInactive)) {
            extent = {bounds->x - at.x, bounds->y - at.y, bounds->w, bounds->h};
        }
        extents.push_back(extent);
        widths[i % perRow] = std::max(widths[i % perRow], extent.w);
        heights[i / perRow] = std::max(heights[i / perRow], extent.h);
    }
    float top = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        float left = 0;
        for (std::size_t column = 0; column < perRow; ++column) {
            const std::size_t i = row * perRow + column;
            if (i >= children.size()) {
                break;
            }
            const Rect& extent = extents[i];
            const float z = children[i]->LocalPosition().z;
            // Places the child's edges, not its pivot: a centred 40 by 20 child with padding 5 in
            // the first cell lands at (25, -15).
            children[i]->SetLocalPosition(
                {left + paddingX - extent.x, top - paddingY - (extent.y + extent.h), z});
            left += widths[column] + 2 * paddingX;
        }
        top -= heights[row] + 2 * paddingY;
    }
}

} // namespace platform
