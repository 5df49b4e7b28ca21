#pragma once

#include <cstddef>
#include <functional>
#include <tuple>

namespace platform {

class SceneManager;
class SceneObject;
class Widget;

// Where an object stands in drawing order: panel depth, then widget depth, then tree order.
struct DrawOrder {
    int panelDepth = 0;
    int widgetDepth = 0;
    std::size_t treeIndex = 0;

    bool operator<(const DrawOrder& o) const {
        return std::tie(panelDepth, widgetDepth, treeIndex) <
               std::tie(o.panelDepth, o.widgetDepth, o.treeIndex);
    }

    // Walks the active objects of the scene in tree order, with each one's draw order and its inherited alpha
    // (widgets' and panels' alphas above it, its own widget's excluded).
    static void
    Walk(SceneManager& scene,
         const std::function<void(SceneObject& object, const DrawOrder& order, float inheritedAlpha)>& visit);
};

} // namespace platform
