/*
 * Puts a yes/no question to the player and hands the answer to a stored callback, closing the
 * prompt before the callback runs.
 */
#include "ui/ui_tip_invite.h"

#include "flow/options_host.h"
#include "platform/ui/button.h"
#include "ui/ui_rate_box.h"

UITipInvite::UITipInvite() {
    closeAniName = UIRateBox::kCloseClip;
}

void UITipInvite::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiLaterBtn != nullptr) {
        uiLaterBtn->AddOnClick([this] { OnLaterBtn(); });
    }
    if (uiConfirmBtn != nullptr) {
        uiConfirmBtn->AddOnClick([this] { OnConfirmBtn(); });
    }
}

void UITipInvite::OnShow() {
    if (ani != nullptr) {
        ani->Play(UIRateBox::kOpenClip);
    }
}

void UITipInvite::ShowNY(bool show, Callback<bool> callback) {
    // Stored before the prompt opens and replaces any earlier callback, so an answer reaches only
    // the latest opener.
    cb = std::move(callback);
    Show(show, {});
}

void UITipInvite::OnLaterBtn() {
    OnClose();
    if (cb) {
        cb(false);
    }
}

void UITipInvite::OnConfirmBtn() {
    if (host != nullptr) {
        host->SendInvitation();
    }
    OnClose();
    if (cb) {
        cb(true);
    }
}
