#pragma once

#include "core/callback.h"
#include "platform/tasks/frame_task.h"
#include "platform/tween/animation.h"
#include "ui/ui_base.h"

#include <string>

// A modal screen over the table: it plays the opening sound when shown, and when closed plays its closing
// clip, stays visible for closeWait seconds, hides and then runs its close callback.
class UIDialog : public UIBase {
public:
    platform::Animation* ani = nullptr;
    Callback<> closeCallback;
    std::string closeAniName = "AM_BoxClose";
    float closeWait = 0.5f;

    using UIBase::Show;
    // false closes (keeping the stored callback); true stores callback, shows, runs OnShow and plays the
    // opening sound. Showing a dialog that is showing repeats all of it.
    void Show(bool show, Callback<> callback);
    void Show(bool show) override { Show(show, {}); }
    // Starts the closing sequence when the dialog is showing; otherwise does nothing.
    void OnClose();
    // The Back key reached this dialog; by default it closes.
    virtual void OnEscapeKeyDown() { OnClose(); }

private:
    platform::FrameTask DoClose();
};
