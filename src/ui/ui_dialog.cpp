/*
 * Runs a dialog's open and close cycle around closing_, the id of the waiting close task, where
 * zero means no close is under way. Both the timed close and the immediate one end in FinishClose,
 * while MoveTo hands an open dialog's callback to its copy.
 */
#include "ui/ui_dialog.h"

#include "platform/scene/scene_object.h"
#include "settings/sound_manager.h"

void UIDialog::Show(bool show, Callback<> callback) {
    if (!show) {
        OnClose();
        return;
    }
    closeCallback = std::move(callback);
    // Shown again while closing: it stays open.
    if (closing_ != 0) {
        StopTask(closing_);
        closing_ = 0;
    }
    Object()->SetActive(true);
    OnShow();
    SoundManager::Instance().PlaySound("main_menu_slide_in-wav");
}

void UIDialog::OnClose() {
    // Closing twice would run the close callback twice.
    if (!Object()->ActiveSelf() || closing_ != 0) {
        return;
    }
    SoundManager::Instance().PlaySound("main_menu_slide_out-wav");
    if (ani == nullptr) {
        // Without a closing clip the dialog goes in the same frame.
        FinishClose();
        return;
    }
    closing_ = StartTask(DoClose());
}

platform::FrameTask UIDialog::DoClose() {
    ani->Play(closeAniName);
    co_await platform::WaitSeconds(closeWait);
    // Reset before the callback runs, so a callback that shows this dialog again does not stop the
    // task it is running in.
    closing_ = 0;
    FinishClose();
}

void UIDialog::FinishClose() {
    Object()->SetActive(false);
    if (closeCallback) {
        closeCallback();
    }
}

void UIDialog::MoveTo(UIDialog& other) {
    if (&other == this || !Object()->ActiveSelf()) {
        return;
    }
    if (closing_ != 0) {
        StopTask(closing_);
        closing_ = 0;
        FinishClose();
        return;
    }
    other.closeCallback = std::move(closeCallback);
    closeCallback = nullptr;
    Object()->SetActive(false);
    // A closing wait left running on the copy would hide it again after it opens.
    other.StopAllTasks();
    other.closing_ = 0;
    other.Object()->SetActive(true);
    other.OnShow();
    other.TakeStateFrom(*this);
}
