/*
 * Build works in three passes over the flat node array. The first goes from parents to children,
 * handing down panel depth, alpha, clip, root and turning, and collects an entry for each widget
 * that will show. The second sorts the entries into draw order, and the third lets each widget
 * draw through one shared WidgetDrawer. Flatten rebuilds the array beforehand when the scene or
 * its structure version is not the one last flattened.
 */
#include "platform/ui/ui_renderer.h"

#include "platform/scene/scene_manager.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace platform {

void UiRenderer::Flatten(SceneManager& scene) {
    nodes_.clear();
    // Depth first in child order, as the tree draws; (object, parent node) pairs.
    static thread_local std::vector<std::pair<const SceneObject*, int>> stack;
    stack.clear();
    const std::vector<SceneObject*> roots = scene.Roots();
    // Pushed in reverse because the stack gives back the last one first; the first root is thus
    // visited first. The children below are pushed the same way.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        stack.emplace_back(*it, -1);
    }
    while (!stack.empty()) {
        const auto [object, parent] = stack.back();
        stack.pop_back();
        // Skipping here drops the whole branch, as the children are never pushed.
        if (!object->ActiveInHierarchy() || object->IsDestroyPending()) {
            continue;
        }
        // A node gets its index before its children are pushed, so a parent always has a lower
        // index than its children. Build relies on this to find the parent's state already worked
        // out.
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back({object, parent, object->GetComponent<Widget>(), object->GetComponent<Panel>(),
                          object->GetComponent<UiRoot>() != nullptr});
        for (size_t i = object->ChildCount(); i-- > 0;) {
            stack.emplace_back(object->Child(i), index);
        }
    }
    flattened_ = &scene;
    // The nodes hold plain pointers to objects and components, so they may be used only while the
    // structure version stays the same.
    version_ = scene.StructureVersion();
}

void UiRenderer::Build(SceneManager& scene, DrawList& list, int screenWidth, int screenHeight) {
    list.clearColor = clearColor;
    if (flattened_ != &scene || version_ != scene.StructureVersion()) {
        Flatten(scene);
    }
    // Old contents may remain after the resize; the loop below writes each field of every state
    // again.
    states_.resize(nodes_.size());
    entries_.clear();
    const float halfWidth = static_cast<float>(screenWidth) / 2;
    const float halfHeight = static_cast<float>(screenHeight) / 2;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        State& state = states_[i];
        if (node.parent >= 0) {
            const State& above = states_[static_cast<size_t>(node.parent)];
            state.panelDepth = above.panelDepth;
            state.alpha = above.childAlpha;
            state.clipped = above.clipped;
            state.clip = above.clip;
            state.root = above.root;
            state.turned = above.turned;
        } else {
            state = State{};
        }
        if (node.uiRoot) {
            state.root = node.object;
        }
        const Vec3& turn = node.object->LocalRotation();
        state.turned = state.turned || turn.x != 0 || turn.y != 0;
        if (node.panel != nullptr && node.panel->Enabled()) {
            // A nested panel's depth replaces the one above it, while its alpha multiplies: 0.5
            // inside 0.5 gives 0.25.
            state.panelDepth = node.panel->Depth();
            state.alpha *= node.panel->Alpha();
            if (node.panel->IsClipping()) {
                // World y up to window y down; nested clips meet.
                const Rect world = node.panel->WorldClip();
                // In a 720 x 1280 window a clip at (-100, -50) of 200 x 100 gives left 260, top
                // 590, right 460 and bottom 690.
                const float l = halfWidth + world.x;
                const float t = halfHeight - (world.y + world.h);
                const float r = l + world.w;
                const float b = t + world.h;
                if (!state.clipped) {
                    state.clip = {l, t, r, b};
                } else {
                    state.clip = {std::max(state.clip.x, l), std::max(state.clip.y, t),
                                  std::min(state.clip.w, r), std::min(state.clip.h, b)};
                }
                state.clipped = true;
            }
        }
        const Widget* widget = node.widget;
        const bool drawn = widget != nullptr && widget->Enabled();
        // A disabled widget does not fade its children; they inherit the alpha as it stood before
        // it.
        state.childAlpha = drawn ? state.alpha * widget->Alpha() : state.alpha;
        if (drawn && state.alpha * widget->Alpha() > 0.001f) {
            // The node index comes last in the order and settles ties by tree position, which
            // std::sort alone would not keep.
            entries_.push_back({DrawOrder{state.panelDepth, widget->Depth(), i}, static_cast<int>(i)});
        }
    }
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.order < b.order; });
    WidgetDrawer drawer(list, screenWidth, screenHeight);
    for (const Entry& entry : entries_) {
        const Node& node = nodes_[static_cast<size_t>(entry.node)];
        const State& state = states_[static_cast<size_t>(entry.node)];
        const Rect& c = state.clip;
        // The clip is kept as edges, which are easy to intersect, and becomes a corner with width
        // and height only here.
        drawer.Begin(*node.widget, state.alpha, state.clipped, {c.x, c.y, c.w - c.x, c.h - c.y}, state.root,
                     state.turned);
        node.widget->Draw(drawer);
    }
}

} // namespace platform
