#pragma once

#include "platform/scene/component.h"

// The win screen. Stand-in until the win screen lands: it shows nothing and does not settle the game; it
// only counts what the controller asked of it.
class UIGameWin : public platform::Component {
public:
    // Times it was shown, and times it was asked to settle and fill itself.
    int showCount = 0;
    int setDataCount = 0;

    // Whether the screen is open.
    bool IsShowing() const { return showing_; }
    // Opens or closes the screen.
    void Show(bool show);
    // Settles the won game and fills the screen.
    void SetData() { ++setDataCount; }

private:
    bool showing_ = false;
};
