#pragma once

#include "platform/input/input.h"
#include "platform/scene/handle.h"
#include "platform/scene/vec3.h"

#include <vector>

namespace platform {

class SceneManager;
class SceneObject;
class BoxCollider;

// Sends each frame's gestures to the topmost collider under the pointer: the press picks the target, and
// the tap, drag and release that follow go to that same object, wherever the pointer moves meanwhile.
class UiEventSystem {
public:
    // Delivers the gestures; called by the engine right after input is polled.
    void Process(const std::vector<Gesture>& gestures, SceneManager& scene, int screenWidth,
                 int screenHeight);

    // The topmost active collider's object at a window pixel, or nullptr. Topmost means the highest panel
    // depth, then widget depth, then later in tree order: the object drawn on top.
    static SceneObject* Raycast(SceneManager& scene, float x, float y, int screenWidth, int screenHeight);
    // The object that took the present press, or nullptr.
    SceneObject* Pressed() const { return pressed_.Get(); }

private:
    Handle<SceneObject> pressed_;
};

} // namespace platform
