#pragma once

#include "platform/scene/component.h"

namespace platform {
class Animation;
class Label;
class SceneObject;
} // namespace platform

// One day badge of the seven-day screen: the day's number in the window, won or not yet.
class UIDaily3Item : public platform::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI_Daily3Item";
    // The badge's win clip; it ends in the done look.
    static constexpr const char* kDoneClip = "AM_Daily3ItemDone";

    platform::Animation* ani = nullptr;
    platform::SceneObject* uiUndoneGo = nullptr;
    platform::SceneObject* uiDoneGo = nullptr;
    platform::Label* uiDayLabel = nullptr;

    // Makes a badge from its template under parent, labelled with day.
    static UIDaily3Item* Create(platform::SceneObject* parent, int day);
    void SetState(bool done);
    // Shows the done look and plays the win clip from its start.
    void PlayDoneAni();
};
