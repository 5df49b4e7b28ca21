#pragma once

#include "core/callback.h"
#include "ui/ui_dialog.h"

// The start-up invitation to the day's challenge as the menu bar sees it: a dialog with a yes/no answer.
class DailyNoticeScreen : public UIDialog {
public:
    // Hears true for "play" and false for "later" or the close button; may be empty.
    Callback<bool> nyCallback;
};
