#pragma once

#include "platform/scene/component.h"
#include "stats/game_history.h"

#include <vector>

namespace platform {
class Label;
class SceneObject;
class Sprite;
} // namespace platform

// The chart of the statistics screen's second page: the last kGames finished games left to right, oldest
// first, each a bar of its score (green won, red lost) over a mark of the same colour, and the win rate of
// every kept game up to each of them as a line. The scene builds the pieces; Show places and tints them.
class UIHistoryChart : public platform::Component {
public:
    static constexpr int kGames = 50;

    // One game as the chart draws it.
    struct Point {
        int score = 0;
        bool won = false;
        // The share won of all the kept games up to and including this one, 0 to 1.
        float winRate = 0;
    };
    // The last kGames of games (oldest first) with their running win rates.
    static std::vector<Point> Points(const std::vector<GameHistory::Game>& games);

    // The plot area in UI units: x from 0 to plotWidth left to right, y from 0 to plotHeight upward, about
    // the plot object's own origin at its bottom left corner.
    float plotWidth = 0;
    float plotHeight = 0;
    // kGames of each, children of the plot: score bars, won/lost marks below the base line, win-rate dots;
    // kGames - 1 line pieces between the dots.
    std::vector<platform::Sprite*> bars;
    std::vector<platform::Sprite*> marks;
    std::vector<platform::Sprite*> dots;
    std::vector<platform::Sprite*> segments;
    // The top of the score scale, and the newest win rate beside the last dot.
    platform::Label* uiTopScore = nullptr;
    platform::Label* uiRateNow = nullptr;
    // What the page shows with games, and the note shown instead without any.
    platform::SceneObject* uiChartGo = nullptr;
    platform::SceneObject* uiEmptyGo = nullptr;

    static constexpr float kLineThickness = 4;

    // Places and tints every piece for games (the whole kept history, oldest first).
    void Show(const std::vector<GameHistory::Game>& games);
};
