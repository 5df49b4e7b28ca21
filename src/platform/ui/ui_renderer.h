#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/draw_order.h"

#include <cstdint>
#include <vector>

namespace platform {

class Panel;
class SceneManager;
class SceneObject;
class Widget;

// Turns the scene's widgets into the frame's draw list, back to front in draw order. It keeps a flat copy
// of the active tree (each object with its widget, panel and UI root found once) and makes it again only
// when the scene's structure changed, so a frame walks an array instead of the tree and its components.
class UiRenderer {
public:
    // The colour behind everything (visible where no backdrop covers the window).
    Color clearColor{0.05f, 0.33f, 0.18f, 1};

    void Build(SceneManager& scene, DrawList& list, int screenWidth, int screenHeight);

private:
    // An active object in tree order, with what drawing needs of it.
    struct Node {
        const SceneObject* object = nullptr;
        int parent = -1; // index of the parent's node; -1 for a root
        const Widget* widget = nullptr;
        const Panel* panel = nullptr;
        bool uiRoot = false;
    };
    // What a node hands down to its children, worked out once a frame.
    struct State {
        int panelDepth = 0;
        float alpha = 1;      // with the node's own panel, without its own widget
        float childAlpha = 1; // what the children inherit
        bool clipped = false;
        Rect clip;                         // left, top, right, bottom in window pixels, y down
        const SceneObject* root = nullptr; // the nearest object with a UI root, the node itself included
        bool turned = false;               // the node or one above it is turned about x or y
    };
    struct Entry {
        DrawOrder order;
        int node;
    };
    void Flatten(SceneManager& scene);

    std::vector<Node> nodes_;
    std::vector<State> states_;
    std::vector<Entry> entries_;
    const SceneManager* flattened_ = nullptr;
    std::uint64_t version_ = 0;
};

} // namespace platform
