#pragma once

#include "ui/ui_dialog.h"

namespace platform {
class Button;
class Label;
class SceneObject;
class Toggle;
} // namespace platform

class GameControl;
class UIHistoryChart;

// The statistics screen: on its first page the lifetime figures of all games, of draw-one and of draw-three
// games in three columns, with the share won of proven winnable deals; on its second the chart of the
// results history. A reset wipes both after a yes/no question. The game menu box opens it, on the first page.
class UIStatistics : public UIDialog {
public:
    // The controller of the table; filled when the scene is built.
    GameControl* control = nullptr;
    // Asks whether to reset the statistics.
    platform::Button* uiResetBtn = nullptr;
    // Both close the screen.
    platform::Button* uiConfirmBtn = nullptr;
    platform::Button* uiCloseBtn = nullptr;

    // The figures of all games.
    platform::Label* uiTotalGamesPlayed = nullptr;
    platform::Label* uiTotalGamesWon = nullptr;
    platform::Label* uiTotalWiningStreak = nullptr;
    platform::Label* uiTotalWinPercentage = nullptr;
    platform::Label* uiTotalBestMoves = nullptr;
    platform::Label* uiTotalBestTime = nullptr;
    platform::Label* uiTotalBestScore = nullptr;
    platform::Label* uiTotalCumulativeScore = nullptr;
    // The figures of draw-one games.
    platform::Label* uiDraw1GamesPlayed = nullptr;
    platform::Label* uiDraw1GamesWon = nullptr;
    platform::Label* uiDraw1WiningStreak = nullptr;
    platform::Label* uiDraw1WinPercentage = nullptr;
    platform::Label* uiDraw1BestMoves = nullptr;
    platform::Label* uiDraw1BestTime = nullptr;
    platform::Label* uiDraw1BestScore = nullptr;
    platform::Label* uiDraw1CumulativeScore = nullptr;
    // The figures of draw-three games.
    platform::Label* uiDraw3GamesPlayed = nullptr;
    platform::Label* uiDraw3GamesWon = nullptr;
    platform::Label* uiDraw3WiningStreak = nullptr;
    platform::Label* uiDraw3WinPercentage = nullptr;
    platform::Label* uiDraw3BestMoves = nullptr;
    platform::Label* uiDraw3BestTime = nullptr;
    platform::Label* uiDraw3BestScore = nullptr;
    platform::Label* uiDraw3CumulativeScore = nullptr;
    // The share won of proven winnable deals: all, draw one, draw three.
    platform::Label* uiTotalWinnableWon = nullptr;
    platform::Label* uiDraw1WinnableWon = nullptr;
    platform::Label* uiDraw3WinnableWon = nullptr;

    // The two page tabs (one group: one is on), the pages they show, and the chart on the second.
    platform::Toggle* uiSummaryTab = nullptr;
    platform::Toggle* uiHistoryTab = nullptr;
    platform::SceneObject* uiSummaryGo = nullptr;
    platform::SceneObject* uiHistoryGo = nullptr;
    UIHistoryChart* uiHistoryChart = nullptr;

    // The dialogs' opening clip, and the closing clip this screen keeps from the dialog framework.
    static constexpr const char* kOpenClip = "AM_BoxOpen";
    static constexpr const char* kCloseClip = "AM_BoxClose";

    // Fills every figure from the lifetime statistics.
    void SetStats();
    // Closes the screen.
    void OnConfirmBtn();
    // Asks whether to reset; a yes wipes the statistics and the history and shows the zeros at once.
    void OnResetBtn();
    // Shows the history page, or the figures.
    void ShowPage(bool history);
    bool ShowsHistory() const { return showsHistory_; }

protected:
    void Awake() override;
    // Fills the figures and plays the opening clip, which also undoes the pose the last closing left.
    void OnShow() override;
    // The other layout's copy was open: the same page stays in front.
    void TakeStateFrom(const UIDialog& other) override;

private:
    bool wired_ = false;
    bool showsHistory_ = false;
};
