#include "ui/ui_dialog.h"

#include "platform/scene/scene_object.h"
#include "ui/sound_manager.h"

namespace {
void PlaySound(const char* name) {
    if (auto* sounds = SoundManager::Instance()) {
        sounds->PlaySound(name);
    }
}
} // namespace

void UIDialog::Show(bool show, Callback<> callback) {
    if (!show) {
        OnClose();
        return;
    }
    closeCallback = std::move(callback);
    Object()->SetActive(true);
    OnShow();
    PlaySound("main_menu_slide_in-wav");
}

void UIDialog::OnClose() {
    if (!Object()->ActiveSelf()) {
        return;
    }
    PlaySound("main_menu_slide_out-wav");
    if (ani == nullptr) {
        // Without a closing clip the dialog goes in the same frame.
        Object()->SetActive(false);
        if (closeCallback) {
            closeCallback();
        }
        return;
    }
    StartTask(DoClose());
}

platform::FrameTask UIDialog::DoClose() {
    ani->Play(closeAniName);
    co_await platform::WaitSeconds(closeWait);
    Object()->SetActive(false);
    if (closeCallback) {
        closeCallback();
    }
}
