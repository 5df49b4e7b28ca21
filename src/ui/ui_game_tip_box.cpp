#include "ui/ui_game_tip_box.h"

#include "bridges/banner_controller.h"
#include "flow/game_control.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "ui/sound_manager.h"

namespace {
bool NonGameBanner() {
    const BannerController* banner = BannerController::Instance();
    return banner != nullptr && banner->IsNonGameType();
}
} // namespace

void UIGameTipBox::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    if (uiNewGameBtn != nullptr) {
        uiNewGameBtn->AddOnClick([this] {
            if (GameControl::gameControl != nullptr) {
                GameControl::gameControl->StartNewGame();
            }
            Close();
        });
    }
    if (uiRestartBtn != nullptr) {
        uiRestartBtn->AddOnClick([this] {
            GameControl* control = GameControl::gameControl;
            if (control == nullptr || control->IsWin()) {
                return;
            }
            control->RestartGame();
            Close();
        });
    }
    if (uiScoreBtn != nullptr) {
        uiScoreBtn->AddOnClick([this] {
            if (GameControl::gameControl != nullptr) {
                GameControl::gameControl->ShowLeaderBoard();
            }
            Close();
        });
    }
    for (platform::Button* closer : {uiStatsBtn, uiDaily7Btn, uiCancelBtn}) {
        if (closer != nullptr) {
            closer->AddOnClick([this] { Close(); });
        }
    }
    if (uiBackground != nullptr) {
        platform::EventListener::Get(uiBackground)->onClick = [this] { Show(false); };
    }
}

void UIGameTipBox::Show(bool show) {
    if (!show) {
        Close();
        if (NonGameBanner() && GameControl::gameControl != nullptr) {
            GameControl::gameControl->ShowBanner(false);
        }
        return;
    }
    // Reopening during the closing wait keeps the box open.
    StopAllTasks();
    Object()->SetActive(true);
    if (uiRestartBtn != nullptr) {
        const GameControl* control = GameControl::gameControl;
        const bool restartable = control != nullptr && !control->IsWin() && !control->GameInit();
        uiRestartBtn->SetIsEnabled(restartable);
        uiRestartBtn->UpdateLook();
    }
    if (animation != nullptr) {
        animation->Play(kOpenClip);
    }
    if (NonGameBanner() && GameControl::gameControl != nullptr) {
        GameControl::gameControl->ShowBanner(true);
    }
}

void UIGameTipBox::Close() {
    if (!Object()->ActiveInHierarchy()) {
        Object()->SetActive(false);
        return;
    }
    StopAllTasks();
    StartTask(DoClose());
}

platform::FrameTask UIGameTipBox::DoClose() {
    if (animation != nullptr) {
        animation->Play(kCloseClip);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound("main_menu_slide_out-wav");
    }
    co_await platform::WaitSeconds(0.5);
    Object()->SetActive(false);
}
