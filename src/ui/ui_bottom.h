#pragma once

#include "platform/scene/component.h"

// The menu bar. Stand-in until the menu bar lands: it shows nothing and only remembers what the controller
// asked of it.
class UIBottom : public platform::Component {
public:
    // Whether the new-game button flashes.
    bool flashing = false;
    // Whether the daily badge shows.
    bool dailyTips = false;
    // Times the daily-notice dialog was asked for.
    int dailyNoticeShown = 0;

    // Starts or stops the new-game button's flashing.
    void ShowFlashing(bool show) { flashing = show; }
    // Shows or hides the daily badge.
    void ShowDailyTips(bool show) { dailyTips = show; }
    // Opens the daily-notice dialog.
    void ShowDailyNoticeDailog() { ++dailyNoticeShown; }
};
