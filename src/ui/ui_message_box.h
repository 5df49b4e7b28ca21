#pragma once

#include "core/callback.h"
#include "platform/scene/component.h"
#include "platform/tasks/frame_task.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

#include <string>

// A message with confirm and cancel buttons; the answer goes to the callback before the closing clip
// starts, and the box stays visible 0.25 s more. Message boxes play no sound.
class UIMessageBox : public platform::Component {
public:
    platform::Button* uiCancel = nullptr;
    platform::Button* uiConfirm = nullptr;
    platform::Animation* animation = nullptr;
    Callback<bool> callback;
    std::string aniOpenName;
    std::string aniCloseName;
    platform::Label* uiText = nullptr;

    // Stores cb either way; true shows text and plays the opening clip, false starts closing.
    void Show(bool show, const std::string& text, Callback<bool> cb);
    void OnConfirmBtn();
    void OnCancelBtn();
    // Plays the closing clip, waits 0.25 s and hides the box; the buttons take no taps meanwhile, so an
    // answer is given once.
    void Close();
    // Whether the closing clip is playing.
    bool IsClosing() const { return closing_; }

protected:
    void Start() override;

private:
    platform::FrameTask DoClose();
    void Answer(bool yes);
    bool closing_ = false;
};
