#include "ui/ui_message_box.h"

#include "platform/scene/scene_object.h"

void UIMessageBox::Start() {
    // The box owns its buttons' answers: whatever the scene put there is replaced.
    if (uiConfirm != nullptr) {
        uiConfirm->onClick = {[this] { OnConfirmBtn(); }};
    }
    if (uiCancel != nullptr) {
        uiCancel->onClick = {[this] { OnCancelBtn(); }};
    }
}

void UIMessageBox::Show(bool show, const std::string& text, Callback<bool> cb) {
    callback = std::move(cb);
    if (!show) {
        Close();
        return;
    }
    // Showing again during the closing clip keeps the box open.
    if (closing_) {
        StopAllTasks();
        closing_ = false;
    }
    if (uiText != nullptr) {
        uiText->SetText(text);
    }
    if (animation != nullptr && !aniOpenName.empty()) {
        animation->Play(aniOpenName);
    }
    Object()->SetActive(true);
}

void UIMessageBox::Answer(bool yes) {
    if (closing_) {
        return;
    }
    if (callback) {
        // A copy: the callback may show this box again with a new one.
        Callback<bool> answer = callback;
        answer(yes);
    }
    Close();
}

void UIMessageBox::OnConfirmBtn() {
    Answer(true);
}

void UIMessageBox::OnCancelBtn() {
    Answer(false);
}

void UIMessageBox::Close() {
    if (!Object()->ActiveInHierarchy()) {
        Object()->SetActive(false);
        return;
    }
    closing_ = true;
    StartTask(DoClose());
}

platform::FrameTask UIMessageBox::DoClose() {
    if (animation != nullptr && !aniCloseName.empty()) {
        animation->Play(aniCloseName);
    }
    co_await platform::WaitSeconds(0.25);
    closing_ = false;
    Object()->SetActive(false);
}
