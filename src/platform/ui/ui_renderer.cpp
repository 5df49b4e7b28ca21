#include "platform/ui/ui_renderer.h"

#include "platform/scene/scene_manager.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/widget.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
struct Entry {
    DrawOrder order;
    const Widget* widget;
    float alpha;
};
} // namespace

void UiRenderer::Build(SceneManager& scene, DrawList& list, int screenWidth, int screenHeight) {
    list.clearColor = clearColor;
    static thread_local std::vector<Entry> entries;
    entries.clear();
    DrawOrder::Walk(scene, [&](SceneObject& object, const DrawOrder& order, float inheritedAlpha) {
        const auto* widget = object.GetComponent<Widget>();
        if (widget != nullptr && widget->Enabled()) {
            const float alpha = inheritedAlpha * widget->Alpha();
            if (alpha > 0.001f) {
                entries.push_back({order, widget, inheritedAlpha});
            }
        }
    });
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.order < b.order; });
    WidgetDrawer drawer(list, screenWidth, screenHeight);
    for (const Entry& entry : entries) {
        drawer.Begin(*entry.widget, entry.alpha);
        entry.widget->Draw(drawer);
    }
}

} // namespace platform
