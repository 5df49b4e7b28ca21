#include "platform/ui/ui_event_system.h"

#include "platform/scene/scene_manager.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/event_listener.h"

namespace platform {

SceneObject* UiEventSystem::Raycast(SceneManager& scene, float x, float y, int screenWidth,
                                    int screenHeight) {
    const Vec3 world{x - static_cast<float>(screenWidth) / 2, static_cast<float>(screenHeight) / 2 - y};
    SceneObject* best = nullptr;
    DrawOrder bestOrder;
    DrawOrder::Walk(scene, [&](SceneObject& object, const DrawOrder& order, float) {
        const auto* collider = object.GetComponent<BoxCollider>();
        if (collider != nullptr && collider->Enabled() && collider->Contains(world) &&
            (best == nullptr || bestOrder < order)) {
            best = &object;
            bestOrder = order;
        }
    });
    return best;
}

void UiEventSystem::Process(const std::vector<Gesture>& gestures, SceneManager& scene, int screenWidth,
                            int screenHeight) {
    for (const Gesture& gesture : gestures) {
        if (gesture.type == Gesture::Type::press) {
            pressed_ = Raycast(scene, gesture.x, gesture.y, screenWidth, screenHeight);
        }
        SceneObject* target = pressed_.Get();
        if (target == nullptr) {
            continue;
        }
        // Handlers may destroy or deactivate the target, so look the listener up for each gesture.
        auto* listener = target->GetComponent<EventListener>();
        if (listener == nullptr || !listener->IsActiveAndEnabled()) {
            if (gesture.type == Gesture::Type::release) {
                pressed_ = nullptr;
            }
            continue;
        }
        switch (gesture.type) {
        case Gesture::Type::press:
            if (listener->onPress)
                listener->onPress(true);
            break;
        case Gesture::Type::tap:
            if (listener->onClick)
                listener->onClick();
            break;
        case Gesture::Type::dragStart:
            if (listener->onDragStart)
                listener->onDragStart();
            break;
        case Gesture::Type::drag:
            if (listener->onDrag)
                listener->onDrag({gesture.dx, -gesture.dy, 0});
            break;
        case Gesture::Type::dragEnd:
            if (listener->onDragEnd)
                listener->onDragEnd();
            break;
        case Gesture::Type::release:
            if (listener->onPress)
                listener->onPress(false);
            pressed_ = nullptr;
            break;
        }
    }
}

} // namespace platform
