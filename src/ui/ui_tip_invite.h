#pragma once

#include "core/callback.h"
#include "ui/ui_dialog.h"

namespace platform {
class Button;
}
class OptionsHost;

// The invitation prompt: invite now (the invitation goes out and the answer is yes) or later (no).
class UITipInvite : public UIDialog {
public:
    platform::Button* uiLaterBtn = nullptr;
    platform::Button* uiConfirmBtn = nullptr;
    // Hears the answer.
    Callback<bool> cb;
    // Sends the invitation; set when the scene is built.
    OptionsHost* host = nullptr;

    UITipInvite();
    // Opens (or closes) the prompt; callback hears the answer.
    void ShowNY(bool show, Callback<bool> callback);
    void OnLaterBtn();
    void OnConfirmBtn();

protected:
    void Awake() override;
    void OnShow() override;

private:
    bool wired_ = false;
};
