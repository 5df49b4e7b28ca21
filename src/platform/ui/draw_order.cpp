/*
 * Visits the scene's active objects depth first, each parent before its children, with an explicit
 * stack in place of recursion. Each entry carries the panel depth and alpha inherited from above,
 * so no visit has to look back up the tree.
 */
#include "platform/ui/draw_order.h"

#include "platform/scene/scene_manager.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

namespace platform {

namespace {
struct Frame {
    SceneObject* object;
    int panelDepth;
    float alpha;
};
} // namespace

void DrawOrder::Walk(SceneManager& scene,
                     const std::function<void(SceneObject&, const DrawOrder&, float)>& visit) {
    // Kept between calls to reuse its memory; visit must therefore not call Walk on the same
    // thread.
    static thread_local std::vector<Frame> stack;
    stack.clear();
    const std::vector<SceneObject*> roots = scene.Roots();
    // Pushed in reverse, so that the first root is popped first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        stack.push_back({*it, 0, 1.0f});
    }
    std::size_t index = 0;
    while (!stack.empty()) {
        Frame frame = stack.back();
        stack.pop_back();
        SceneObject& object = *frame.object;
        if (!object.ActiveInHierarchy() || object.IsDestroyPending()) {
            // Skips the whole subtree, as children are pushed only further down.
            continue;
        }
        int panelDepth = frame.panelDepth;
        float alpha = frame.alpha;
        if (const auto* panel = object.GetComponent<Panel>(); panel != nullptr && panel->Enabled()) {
            // A nested panel's depth replaces the outer one, while alphas multiply: 0.5 inside 0.5
            // gives 0.25.
            panelDepth = panel->Depth();
            alpha *= panel->Alpha();
        }
        const auto* widget = object.GetComponent<Widget>();
        const bool drawn = widget != nullptr && widget->Enabled();
        visit(object, DrawOrder{panelDepth, drawn ? widget->Depth() : 0, index++}, alpha);
        const float childAlpha = drawn ? alpha * widget->Alpha() : alpha;
        for (size_t i = object.ChildCount(); i-- > 0;) {
            stack.push_back({object.Child(i), panelDepth, childAlpha});
        }
    }
}

} // namespace platform
