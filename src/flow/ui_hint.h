#pragma once

#include "platform/scene/component.h"
#include "platform/scene/vec3.h"

namespace platform {
class Sprite;
class TweenAlpha;
} // namespace platform

// The hint frame: a picture drawn around the card or run the hint points at, in the cards' own space. An
// automatic hint and the stock hint make it blink, and a blinking frame hides itself after seven seconds;
// a manual hint's frame glides with the ghost copies and stays solid.
class UIHint : public platform::Component {
public:
    // Fades the frame in and out while enabled.
    platform::TweenAlpha* uiTweenAlpha = nullptr;
    // The frame's picture; its size follows the hinted cards.
    platform::Sprite* uiHintSprite = nullptr;
    // The frame is blinking.
    bool playAni = false;
    // The frame is shown.
    bool show = false;
    // Utils::GetUnixTime() when the blinking started; 0 while not blinking.
    int shiningTime = 0;

    // Shows or hides the frame; either way the blinking stops.
    void Show(bool s);
    // Sizes the picture for cards of this size: 20 units larger each way.
    void SetSize(int width, int height);
    // Places the frame at a local position of the cards' space.
    void SetPosition(const platform::Vec3& pos);
    // Starts or stops the blinking.
    void PlayShiningAni(bool ani);
    // Whether the frame is shown.
    bool IsShowing() const { return show; }

protected:
    void Update() override;
};
