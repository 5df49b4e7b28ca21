/*
 * Lays the portrait table out through the controller and offers the Back key to the win screen
 * first, then to whatever else is open.
 */
#include "flow/ui_control.h"

#include "flow/game_control.h"
#include "ui/ui_game_win.h"

void UIControl::Init() {
    if (GameControl* control = GameControl::gameControl) {
        control->ChangePortraitLayout();
        control->SetLayout();
    }
}

bool UIControl::OnEscapeKeyDown() {
    ++escapeOffers;
    if (uiGameWin != nullptr && uiGameWin->IsShowing()) {
        uiGameWin->OnConfrimBtn();
        return true;
    }
    // An open screen takes the key before the menu bar is asked.
    return screenOpen || (bottom != nullptr && bottom->OnEscapeKeyDown());
}
