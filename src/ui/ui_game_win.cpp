#include "ui/ui_game_win.h"

void UIGameWin::Show(bool show) {
    if (show) {
        ++showCount;
    }
    showing_ = show;
}
