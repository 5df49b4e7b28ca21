/*
 * Fills the summary columns and the history chart from three stores: lifetime totals, winnable
 * deals and game history. Opening, a tab tap and a layout change all go through ShowPage, which
 * records the page, sets the tabs and page objects to match and calls SetStats to read the figures
 * again. Because showsHistory_ records the page in front, the tab handlers compare with it to
 * ignore notices that bring nothing new.
 */
#include "ui/ui_statistics.h"

#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "flow/game_control.h"
#include "platform/ui/button.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/engine.h"
#include "stats/game_history.h"
#include "stats/total_stats.h"
#include "ui/ui_history_chart.h"
#include "stats/winnable_stats.h"

#include <string>

namespace {
void SetText(platform::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

// One column's labels, in the screen's row order.
struct Column {
    // SetStats fills this struct by position and all its members have one type, so a new order
    // here must be repeated in the lists there, or figures land in the wrong labels without a
    // compile error.
    platform::Label* gamesPlayed;
    platform::Label* gamesWon;
    platform::Label* winingStreak;
    platform::Label* winPercentage;
    platform::Label* bestMoves;
    platform::Label* bestTime;
    platform::Label* bestScore;
    platform::Label* cumulativeScore;
};

void Fill(const Column& column, const TotalStats::Stats& stats) {
    SetText(column.gamesPlayed, std::to_string(stats.gamePlayed));
    SetText(column.gamesWon, std::to_string(stats.gameWon));
    SetText(column.winingStreak, std::to_string(stats.winningStreak));
    SetText(column.winPercentage, stats.WinPercentage());
    SetText(column.bestMoves, std::to_string(stats.bestMoves));
    SetText(column.bestTime, stats.BestTime());
    SetText(column.bestScore, std::to_string(stats.bestScore));
    SetText(column.cumulativeScore, std::to_string(stats.cumulativeScore));
}
} // namespace

void UIStatistics::Awake() {
    if (wired_) {
        return;
    }
    wired_ = true;
    for (platform::Button* closer : {uiConfirmBtn, uiCloseBtn}) {
        if (closer != nullptr) {
            closer->AddOnClick([this] { OnConfirmBtn(); });
        }
    }
    if (uiResetBtn != nullptr) {
        uiResetBtn->AddOnClick([this] { OnResetBtn(); });
    }
    if (uiHistoryTab != nullptr) {
        // Acts only when the notice differs from the page shown. A tap on this tab can send two
        // notices, this one on and the other off; the first turns the page and the second finds it
        // already turned.
        uiHistoryTab->AddOnChange([this](bool on) {
            if (on != showsHistory_) {
                ShowPage(on);
            }
        });
    }
    if (uiSummaryTab != nullptr) {
        uiSummaryTab->AddOnChange([this](bool on) {
            // The mirrored test: with the figures in front showsHistory_ is false, so a notice of
            // false (this tab went off) turns to the history.
            if (on == showsHistory_) {
                ShowPage(!on);
            }
        });
    }
}

void UIStatistics::OnShow() {
    ShowPage(false);
    if (ani != nullptr) {
        ani->Play(kOpenClip);
    }
}

void UIStatistics::TakeStateFrom(const UIDialog& other) {
    // Any other kind of dialog gives null here and leaves the page alone.
    if (const auto* statistics = dynamic_cast<const UIStatistics*>(&other)) {
        ShowPage(statistics->ShowsHistory());
    }
}

void UIStatistics::ShowPage(bool history) {
    // Set first, since SetStats at the end reads it to decide whether the chart is filled.
    showsHistory_ = history;
    // Set without notice: the handlers above call back here only for a tap.
    if (uiHistoryTab != nullptr) {
        uiHistoryTab->Set(history, false);
    }
    if (uiSummaryTab != nullptr) {
        uiSummaryTab->Set(!history, false);
    }
    if (uiSummaryGo != nullptr) {
        uiSummaryGo->SetActive(!history);
    }
    if (uiHistoryGo != nullptr) {
        uiHistoryGo->SetActive(history);
    }
    SetStats();
}

void UIStatistics::SetStats() {
    TotalStats& totals = TotalStats::Instance();
    Fill({uiTotalGamesPlayed, uiTotalGamesWon, uiTotalWiningStreak, uiTotalWinPercentage, uiTotalBestMoves,
          uiTotalBestTime, uiTotalBestScore, uiTotalCumulativeScore},
         totals.GetTotalStats());
    Fill({uiDraw1GamesPlayed, uiDraw1GamesWon, uiDraw1WiningStreak, uiDraw1WinPercentage, uiDraw1BestMoves,
          uiDraw1BestTime, uiDraw1BestScore, uiDraw1CumulativeScore},
         totals.GetDraw1Stats());
    Fill({uiDraw3GamesPlayed, uiDraw3GamesWon, uiDraw3WiningStreak, uiDraw3WinPercentage, uiDraw3BestMoves,
          uiDraw3BestTime, uiDraw3BestScore, uiDraw3CumulativeScore},
         totals.GetDraw3Stats());
    const WinnableStats& winnable = WinnableStats::Instance();
    // The argument picks the column: 0 for all games, 1 for draw one, 3 for draw three.
    SetText(uiTotalWinnableWon, winnable.WinShare(0));
    SetText(uiDraw1WinnableWon, winnable.WinShare(1));
    SetText(uiDraw3WinnableWon, winnable.WinShare(3));
    if (uiHistoryChart != nullptr && showsHistory_) {
        uiHistoryChart->Show(GameHistory::Instance().Games());
    }
}

void UIStatistics::OnConfirmBtn() {
    OnClose();
}

void UIStatistics::OnResetBtn() {
    if (control == nullptr || IsClosing()) {
        return;
    }
    control->ShowNYMessageBox(
        Utils::GetLocalizationValue(UIConstantString::STATS_RESET_TIP),
        [this](bool yes) {
            if (!yes) {
                return;
            }
            // The figures and the history they summarise go together.
            platform::Preferences::Transaction group(platform::Engine::Current().Prefs());
            TotalStats::Instance().ResetData();
            WinnableStats::Instance().ResetData();
            GameHistory::Instance().Clear();
            group.Commit();
            // Runs after the stores are wiped so that the labels read the new state; a chart in
            // front is filled again too.
            SetStats();
        },
        false);
}
