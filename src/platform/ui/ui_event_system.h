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
// A drag on an object that does not handle drags goes to the nearest object above it that does (a button
// inside a scroll view scrolls the view); the pressed object then hears its release at the drag's start.
class UiEventSystem {
public:
    // Delivers the gestures; called by the engine right after input is polled.
    void Process(const std::vector<Gesture>& gestures, SceneManager& scene, int screenWidth,
                 int screenHeight);

    // The topmost active collider's object at a window pixel, or nullptr. Topmost means the highest panel
    // depth, then widget depth, then later in tree order: the object drawn on top. Colliders outside the
    // clip of a panel above them are not hit.
    static SceneObject* Raycast(SceneManager& scene, float x, float y, int screenWidth, int screenHeight);
    // The object that took the present press, or nullptr.
    SceneObject* Pressed() const { return pressed_.Get(); }
    // The object receiving the present drag, or nullptr.
    SceneObject* Dragged() const { return dragged_.Get(); }

private:
    Handle<SceneObject> pressed_;
    Handle<SceneObject> dragged_;
    // The pressed object already heard its release (its drag went to an object above it).
    bool pressEnded_ = false;
};

} // namespace platform
