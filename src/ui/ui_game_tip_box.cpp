/*
 * Wires the menu box's buttons once, then opens and closes the box with a clip and a timed hide.
 * Game actions go to the controller, and the button handlers then call Close, which starts
 * DoClose. The closing_ flag and the buttons' colliders change together, so reopening has to
 * restore both.
 */
#include "ui/ui_game_tip_box.h"

#include "bridges/banner_controller.h"
#include "flow/game_control.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "settings/sound_manager.h"

namespace {
bool NonGameBanner() {
    const BannerController& banner = BannerController::Instance();
    return banner.IsNonGameType();
}
} // namespace

void UIGameTipBox::Awake() {
    // Handlers are added, not replaced, so a second run would make one tap act twice.
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiNewGameBtn != nullptr) {
        uiNewGameBtn->AddOnClick([this] {
            if (control != nullptr) {
                control->RequestNewGame();
            }
            Close();
        });
    }
    if (uiRestartBtn != nullptr) {
        uiRestartBtn->AddOnClick([this] {
            // After a win the tap does nothing and the box stays open.
            if (control == nullptr || control->IsWin()) {
                return;
            }
            control->RestartGame();
            Close();
        });
    }
    // The score button opens the player's own rankings (the menu bar adds that); the game service's boards
    // are the calendar's leaderboard button.
    for (platform::Button* closer : {uiStatsBtn, uiScoreBtn, uiDaily7Btn, uiCancelBtn}) {
        if (closer != nullptr) {
            closer->AddOnClick([this] { Close(); });
        }
    }
    if (uiBackground != nullptr) {
        // Goes through Show, not Close, so the banner request is withdrawn as well.
        platform::EventListener::Get(uiBackground)->onClick = [this] { Show(false); };
    }
}

void UIGameTipBox::Show(bool show) {
    if (!show) {
        Close();
        if (NonGameBanner() && control != nullptr) {
            control->ShowBanner(false);
        }
        return;
    }
    // Reopening during the closing wait keeps the box open.
    StopAllTasks();
    closing_ = false;
    SetButtonsTakeTaps(true);
    Object()->SetActive(true);
    if (uiRestartBtn != nullptr) {
        // Evaluated only on opening, which is why the tap handler checks for a win again.
        const bool restartable = control != nullptr && !control->IsWin() && !control->GameInit();
        uiRestartBtn->SetIsEnabled(restartable);
        uiRestartBtn->UpdateLook();
    }
    if (animation != nullptr) {
        animation->Play(kOpenClip);
    }
    if (NonGameBanner() && control != nullptr) {
        control->ShowBanner(true);
    }
}

void UIGameTipBox::Close() {
    // Under a hidden parent the box is switched off at once, without clip or sound.
    if (!Object()->ActiveInHierarchy()) {
        Object()->SetActive(false);
        return;
    }
    if (closing_) {
        return;
    }
    closing_ = true;
    SetButtonsTakeTaps(false);
    StopAllTasks();
    StartTask(DoClose());
}

void UIGameTipBox::SetButtonsTakeTaps(bool take) {
    for (platform::Button* button : Object()->GetComponentsInChildren<platform::Button>(true)) {
        if (auto* collider = button->Object()->GetComponent<platform::BoxCollider>()) {
            collider->SetEnabled(take);
        }
    }
}

platform::FrameTask UIGameTipBox::DoClose() {
    if (animation != nullptr) {
        animation->Play(kCloseClip);
    }
    SoundManager::Instance().PlaySound("main_menu_slide_out-wav");
    co_await platform::WaitSeconds(0.5);
    // Taps come back only once the box is hidden, ready for its next opening.
    Object()->SetActive(false);
    closing_ = false;
    SetButtonsTakeTaps(true);
}
