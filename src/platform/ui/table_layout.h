#pragma once

#include "platform/ui/child_layout.h"

#include <vector>

namespace platform {

// Places the object's children in a table, in the order of their names: each column is as wide as its
// widest child and each row as tall as its tallest, plus padding on every side of each cell. The table's
// top left corner is at the object's origin; each child's top left corner goes to its cell's (inside the
// padding).
class TableLayout : public ChildLayout {
public:
    // Children in a row; 0 puts them all in one row.
    int columns = 0;
    // Room left and right (x) and above and below (y) each child, in UI units.
    float paddingX = 0;
    float paddingY = 0;
    // Measures the children and places them now.
    void Reposition() override;
};

} // namespace platform
