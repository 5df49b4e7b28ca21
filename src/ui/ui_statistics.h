#pragma once

#include "ui/ui_dialog.h"

namespace platform {
class Button;
class Label;
} // namespace platform

class GameControl;

// The statistics screen: the lifetime figures of all games, of draw-one and of draw-three games in three
// columns, and a reset that wipes them after a yes/no question. The game menu box opens it.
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

    // The dialogs' opening clip, and the closing clip this screen keeps from the dialog framework.
    static constexpr const char* kOpenClip = "AM_BoxOpen";
    static constexpr const char* kCloseClip = "AM_BoxClose";

    // Fills every figure from the lifetime statistics.
    void SetStats();
    // Closes the screen.
    void OnConfirmBtn();
    // Asks whether to reset; a yes wipes the statistics and shows the zeros at once.
    void OnResetBtn();

protected:
    void Awake() override;
    // Fills the figures and plays the opening clip, which also undoes the pose the last closing left.
    void OnShow() override;

private:
    bool wired_ = false;
};
