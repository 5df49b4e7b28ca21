#pragma once

#include "platform/ui/child_layout.h"

#include <vector>

namespace platform {

// Places the object's children in a grid of fixed cells, in the order of their names ("00", "01", ...):
// the first cell is at the object's origin, columns go right and rows go down.
class GridLayout : public ChildLayout {
public:
    // horizontal fills a row before starting the next; vertical fills a column first.
    enum class Arrangement { horizontal, vertical };

    Arrangement arrangement = Arrangement::horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    // Cells in a row (horizontal) or column (vertical); 0 puts them all in one line.
    int maxPerLine = 0;

    // Places the children now.
    void Reposition() override;
};

} // namespace platform
