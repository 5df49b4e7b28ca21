#include "flow/ui_control.h"

#include "flow/game_control.h"

void UIControl::Init() {
    if (GameControl* control = GameControl::gameControl) {
        control->ChangePortraitLayout();
        control->SetLayout();
    }
}
