#pragma once

#include "daily/ui_date.h"
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "table/card_slot.h"
#include "ui/menu_taps.h"
#include "ui/ui_control.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace daily_table {

// A fresh table, on a fresh data folder, booted at a local date-time, with taps on named objects.
class DailyTable {
public:
    explicit DailyTable(const std::string& now) : table_(std::make_unique<harness::TableHarness>()) {
        table_->beforeBuild = [now](platform::Engine& engine) {
            engine.Clock().SetLocal(*platform::DateTime::Parse(now));
        };
        table_->Boot();
    }
    harness::TableHarness& Table() { return *table_; }
    UIControl& Screens() { return table_->Screens(); }
    // Taps the named object through the pointer path and runs two more frames.
    void Tap(const std::string& name) {
        menu_taps::Tap(*table_, name);
        table_->Game().Step(2);
    }
    void Step(double seconds) { table_->Game().StepSeconds(seconds); }
    // Every card on its foundation but the king of clubs, which lies on the first column: one drag wins.
    void LayOneMoveFromWin() {
        std::map<int, std::string> piles;
        const std::string suits = "DHSC";
        for (int s = 0; s < 4; ++s) {
            for (const char rank : std::string(s == 3 ? "A23456789TJQ" : "A23456789TJQK")) {
                piles[s] += std::string(1, rank) + suits[static_cast<size_t>(s)] + "+ ";
            }
        }
        piles[7] = "KC+";
        table_->Lay(piles);
    }
    // Drags the last card home, which opens the win screen.
    void WinByDrag() {
        LayOneMoveFromWin();
        table_->DragCardToPile(table_->Card("KC"), 3);
        table_->Game().StepSeconds(0.5);
        // The cards' flight off the foundations comes first; a tap ends it. The screen's buttons answer
        // after a second.
        table_->TapObject("uiCelebrationCatcher");
        table_->Game().StepSeconds(1.2);
    }
    static bool Shown(const platform::SceneObject* object) {
        return object != nullptr && object->ActiveSelf();
    }

private:
    std::unique_ptr<harness::TableHarness> table_;
};

} // namespace daily_table
