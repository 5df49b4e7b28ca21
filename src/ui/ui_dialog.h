#pragma once

#include "core/callback.h"
#include "platform/tasks/frame_task.h"
#include "platform/tween/animation.h"
#include "ui/ui_base.h"

#include <cstdint>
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
    // Whether the closing sequence runs.
    bool IsClosing() const { return closing_ != 0; }
    // The layout changed: an open dialog continues in other (its copy in the other layout), which opens
    // with this one's close callback while this one hides at once, without a sound or its callback. A
    // dialog that was already closing finishes closing at once instead.
    void MoveTo(UIDialog& other);

protected:
    // Called on the copy a turn of the layout opened, right after its OnShow, with the copy that was open:
    // what the player chose there (a page, a tab, a day) carries over. Nothing by default.
    virtual void TakeStateFrom(const UIDialog& /*other*/) {}

private:
    platform::FrameTask DoClose();
    // Hides the dialog and runs its close callback.
    void FinishClose();
    std::uint64_t closing_ = 0;
};
