#pragma once

#include "ui/ui_dialog.h"

// The seven-day screen as the menu bar sees it: a dialog that also plays the badge of a newly won day.
class SevenDayScreen : public UIDialog {
public:
    // Opens the screen and plays the badge of the window's day dailyStatus (zero-based).
    virtual void ShowUIDailyWinCrownAni(int dailyStatus) = 0;
};
