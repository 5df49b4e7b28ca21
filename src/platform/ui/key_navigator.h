#pragma once

#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

#include <functional>
#include <vector>

namespace platform {

class SceneObject;
class Sprite;

// Keyboard control of the open screen: a focus walks what a tap could reach there and Enter or Space
// presses it as a tap would. The walk takes the active objects with a collider and a tap handler that a tap
// at their centre reaches (not under a dialog's dimmer, not clipped away; an item of a scroll view counts
// while its view can be reached, and is scrolled into view when focused), leaving out disabled buttons and
// whatever covers most of the window (a dimmer that closes its dialog when tapped). Tab and Shift+Tab go
// on and back in reading order (rows from the top, left to right); Down and Up go to the nearest one below
// or above, Right and Left to the nearest in the row, and past the last in that direction on or back in
// reading order, so a list, a row of buttons and a grid all walk as they look. The focus shows while the
// keyboard is in use: the first key shows it on the first in reading order (passing over a small one
// alone in the top row, a dialog's close cross), a screen that opens after a key shows it at once, and a pointer press
// hides it. Back is left to its readers.
class KeyNavigator : public Component {
public:
    // Whether the keys belong to the screens now; while it answers false the keys are left alone and the
    // mark hides. Unset: always.
    std::function<bool()> active;
    // The mark drawn around the focused object: a sliced sprite on an object of its own under a panel above
    // every screen. May stay null.
    Sprite* mark = nullptr;
    // How far the mark reaches beyond the focused object's rectangle, in the mark's UI units.
    float markMargin = 10;

    // The focused object, or nullptr.
    SceneObject* Focused() const { return focused_.Get(); }
    // What the keys walk now, in reading order.
    std::vector<SceneObject*> Candidates() const;

protected:
    void Update() override;

private:
    // Whether the keys act now (the gate, and the keyboard in use).
    bool Acting() const;
    void Focus(SceneObject* object);
    void Move(Key key, const std::vector<SceneObject*>& candidates);
    // Puts the mark around the focused object, touching it only when it moves.
    void ShowMark();
    void HideMark();

    Handle<SceneObject> focused_;
    bool keyboardInUse_ = false;
    Rect markRect_;
};

} // namespace platform
