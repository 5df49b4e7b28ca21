#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace platform {

// Places the object's children in a grid of fixed cells, in the order of their names ("00", "01", ...):
// the first cell is at the object's origin, columns go right and rows go down.
class GridLayout : public Component {
public:
    // horizontal fills a row before starting the next; vertical fills a column first.
    enum class Arrangement { horizontal, vertical };

    Arrangement arrangement = Arrangement::horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    // Cells in a row (horizontal) or column (vertical); 0 puts them all in one line.
    int maxPerLine = 0;
    // Inactive children take no cell; off, they keep theirs.
    bool hideInactive = true;
    // Order by name; off, keep the tree order.
    bool sorted = true;
    // Set to reposition at the end of this frame (once, then it clears itself).
    bool repositionNow = false;

    // Places the children now.
    void Reposition();
    // The children in the order they are placed.
    std::vector<SceneObject*> Children() const;

protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;
};

} // namespace platform
