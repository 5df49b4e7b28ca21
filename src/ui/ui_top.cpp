#include "ui/ui_top.h"

#include "platform/ui/label.h"
#include "stats/stats.h"

#include <string>

void UITop::FixedUpdate() {
    Stats& stats = Stats::Instance();
    // SetText only redraws when the text changed, so copying every step is cheap.
    if (uiScore != nullptr) {
        uiScore->SetText(std::to_string(stats.Score()));
    }
    if (uiMoves != nullptr) {
        uiMoves->SetText(std::to_string(stats.Moves()));
    }
    if (uiTime != nullptr) {
        uiTime->SetText(stats.Time());
    }
}
