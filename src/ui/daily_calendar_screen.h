#pragma once

#include "core/callback.h"
#include "platform/time/wall_clock.h"
#include "ui/ui_dialog.h"

// The daily calendar as the menu bar sees it: a dialog that also plays what a daily win earned. The
// calendar itself is built in the daily library, above this one.
class DailyCalendarScreen : public UIDialog {
public:
    // Opens the calendar and lands a crown (a platinum one when topScore) on the day of dt; callback runs
    // when the calendar closes.
    virtual void ShowUIDailyWinCrownAni(const platform::DateTime& dt, bool topScore, Callback<> callback) = 0;
    // Opens the calendar and awards the medal for days solved days; callback runs when it closes.
    virtual void ShowUIDailyWinMedalAni(int days, Callback<> callback) = 0;
    // The calendar's help pages, a dialog of their own; may be nullptr.
    virtual UIDialog* HelpDialog() = 0;
};
