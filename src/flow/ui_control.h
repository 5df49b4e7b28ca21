#pragma once

#include "platform/scene/component.h"
#include "ui/ui_bottom.h"

class UIGameWin;

// Orientation, layout and the switcher between the screens of the two layouts. Stand-in until the layout
// work lands: it applies the portrait layout and has no screens of its own to close.
class UIControl : public platform::Component {
public:
    // The visible menu bar.
    UIBottom* bottom = nullptr;
    // Times the Back key was offered.
    int escapeOffers = 0;
    // Whether the win screen or a dialog is open: the Back key then goes to it.
    bool screenOpen = false;

    // Sets orientation and layout up on the controller's first frame.
    void Init();
    // The win screen, shared by both layouts.
    UIGameWin* uiGameWin = nullptr;

    // Offers the Back key to the open screen: the win screen takes it as its confirm button, then the menu
    // bar's dialogs; true when one took it.
    bool OnEscapeKeyDown();
};
