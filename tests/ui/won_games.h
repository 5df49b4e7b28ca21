#pragma once

#include "core/message_define.h"
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "stats/stats.h"
#include "ui/daily_calendar_screen.h"
#include "ui/seven_day_screen.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace won_games {

// Every card on its foundation.
inline std::map<int, std::string> WonTable() {
    std::map<int, std::string> piles;
    const std::string suits = "DHSC";
    for (int s = 0; s < 4; ++s) {
        for (const char rank : std::string("A23456789TJQK")) {
            piles[s] += std::string(1, rank) + suits[s] + "+ ";
        }
    }
    return piles;
}

// Lets a deal started by the controller land.
inline void WaitForDeal(harness::TableHarness& table) {
    for (int i = 0; i < 1200 && table.Control().AutoPlaying(); ++i) {
        table.Game().Step();
    }
    ASSERT_FALSE(table.Control().AutoPlaying());
}

// Taps through the cards' flight off the foundations that comes before the win screen.
inline void SkipCelebration(harness::TableHarness& table) {
    ASSERT_TRUE(table.Screens().Celebrating());
    table.TapObject("uiCelebrationCatcher");
    ASSERT_FALSE(table.Screens().Celebrating());
}

// Finishes the dealt game with these figures: the table is laid out won and the controller detects the
// win, which opens the win screen. At 301 seconds or more and 53 moves or more the win earns no bonus, so
// the score recorded is the one given.
inline void FinishWith(harness::TableHarness& table, int score, int moves, int seconds) {
    // What an earlier win opened over the table (the seven-day screen, the calendar) is put away first, as
    // the player would close it before playing on.
    if (UIBottom* bar = table.Screens().bottom) {
        for (UIDialog* screen : {static_cast<UIDialog*>(bar->ui7Day), static_cast<UIDialog*>(bar->uiDaily)}) {
            if (screen != nullptr && screen->IsShowing()) {
                screen->Object()->SetActive(false);
            }
        }
    }
    table.Lay(WonTable());
    ASSERT_TRUE(Stats::Instance().FromJsonString("{\"score\":" + std::to_string(score) +
                                                 ",\"moves\":" + std::to_string(moves) +
                                                 ",\"timeElapse\":" + std::to_string(seconds) + "}"));
    ASSERT_TRUE(table.Control().CheckGameWin());
    SkipCelebration(table);
}

// Deals an ordinary game and wins it with these figures.
inline void WinNormal(harness::TableHarness& table, int score, int moves, int seconds) {
    table.Control().StartNewGame();
    WaitForDeal(table);
    FinishWith(table, score, moves, seconds);
}

// Deals the daily challenge of a day and wins it with these figures.
inline void WinDaily(harness::TableHarness& table, const platform::DateTime& day, int score, int moves,
                     int seconds) {
    table.Control().StartDailyGame(day);
    WaitForDeal(table);
    FinishWith(table, score, moves, seconds);
}

// Hears the win screen's three announcements, each as one line: "crown 2024-4-9 top", "crown 2024-4-9",
// "medal 10", "7day 2".
class Announcements {
public:
    // Listens on the running engine's hub until destroyed.
    Announcements() {
        auto& hub = platform::Engine::Current().Messenger();
        ids_[0] = hub.AddListener<platform::DateTime, bool>(
            MessageDefine::ShowDailyWinCrownAniMessage, [this](platform::DateTime dt, bool top) {
                heard.push_back("crown " + std::to_string(dt.year) + "-" + std::to_string(dt.month) + "-" +
                                std::to_string(dt.day) + (top ? " top" : ""));
            });
        ids_[1] = hub.AddListener<int>(MessageDefine::ShowDailyWinMedalAniMessage, [this](int days) {
            heard.push_back("medal " + std::to_string(days));
        });
        ids_[2] = hub.AddListener<int>(MessageDefine::Show7DayWinCrownAniMessage,
                                       [this](int day) { heard.push_back("7day " + std::to_string(day)); });
    }
    ~Announcements() {
        if (platform::Engine::Exists()) {
            for (const std::uint64_t id : ids_) {
                platform::Engine::Current().Messenger().RemoveListener(id);
            }
        }
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // What was heard since the last call, oldest first.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    std::vector<std::string> heard;
    std::uint64_t ids_[3] = {};
};

} // namespace won_games
