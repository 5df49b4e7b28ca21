/*
 * Turns the kept games into at most fifty points and lays the scene's sprites out as bars, marks,
 * dots and a joined line. Points does the counting and touches no scene object; Show calls it,
 * picks a score scale, then places the pieces by index, so piece i belongs to point i. Nothing is
 * kept between calls: Show hides the pieces that have no game and places the rest again.
 */
#include "ui/ui_history_chart.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {
const platform::Color kWon{0.18f, 0.66f, 0.31f, 1};
const platform::Color kLost{0.86f, 0.27f, 0.25f, 1};
// Lost bars are paler, so the wins stand out in a long run of losses.
const platform::Color kLostBar{0.93f, 0.55f, 0.52f, 1};

void SetActive(platform::Sprite* sprite, bool active) {
    if (sprite != nullptr) {
        sprite->Object()->SetActive(active);
    }
}

std::string Percent(float rate) {
    return std::to_string(static_cast<int>(std::lround(rate * 100))) + "%";
}
} // namespace

// Wins are counted from the very first game although only the newest kGames are returned, so a
// rate covers the whole history. With 60 games the first point is index 10, and its rate is the
// wins among the first 11 games divided by 11.
std::vector<UIHistoryChart::Point> UIHistoryChart::Points(const std::vector<GameHistory::Game>& games) {
    std::vector<Point> points;
    const size_t first = games.size() > kGames ? games.size() - kGames : 0;
    int won = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        won += games[i].won ? 1 : 0;
        if (i >= first) {
            points.push_back({games[i].score, games[i].won,
                              static_cast<float>(won) / static_cast<float>(i + 1)});
        }
    }
    return points;
}

void UIHistoryChart::Show(const std::vector<GameHistory::Game>& games) {
    const std::vector<Point> points = Points(games);
    if (uiChartGo != nullptr) {
        uiChartGo->SetActive(!points.empty());
    }
    if (uiEmptyGo != nullptr) {
        uiEmptyGo->SetActive(points.empty());
    }
    int top = 0;
    for (const Point& p : points) {
        top = std::max(top, p.score);
    }
    // A round top for the scale, so that the bars read against it: the next multiple of half the top's
    // power of ten (1407 -> 1500, 720 -> 750, 700 -> 700), at least 10.
    int power = 1;
    while (power <= top / 10) {
        power *= 10;
    }
    // For a top below 10 power stays 1 and its half is 0, so the floor of 5 also keeps the
    // division below from dividing by zero. A top of 0 gives a scale of 10.
    const int step = std::max(5, power / 2);
    const int scale = std::max(10, (top + step - 1) / step * step);
    if (uiTopScore != nullptr) {
        uiTopScore->SetText(std::to_string(scale));
    }
    // Slots have a fixed width, so a short history fills the plot from the left and leaves the
    // rest empty. A plot 1000 wide has slots of 20, with centres at 10, 30, 50.
    const float slot = plotWidth / kGames;
    auto xOf = [slot](size_t i) { return slot * (static_cast<float>(i) + 0.5f); };
    auto rateY = [this](const Point& p) { return p.winRate * plotHeight; };
    for (size_t i = 0; i < static_cast<size_t>(kGames); ++i) {
        const bool shown = i < points.size();
        platform::Sprite* bar = i < bars.size() ? bars[i] : nullptr;
        platform::Sprite* mark = i < marks.size() ? marks[i] : nullptr;
        platform::Sprite* dot = i < dots.size() ? dots[i] : nullptr;
        SetActive(mark, shown);
        SetActive(dot, shown);
        SetActive(bar, shown && points[shown ? i : 0].score > 0);
        if (!shown) {
            continue;
        }
        const Point& p = points[i];
        if (bar != nullptr && p.score > 0) {
            // At least 3 units high, so that a tiny score still shows: 5 of 1500 on a plot 200
            // high would be under 1. Half the height as y stands the bar on the base line.
            const float height = std::max(3.0f, plotHeight * static_cast<float>(p.score) / static_cast<float>(scale));
            bar->SetSize(slot * 0.7f, height);
            bar->Object()->SetLocalPosition({xOf(i), height / 2});
            bar->SetColor(p.won ? kWon : kLostBar);
        }
        if (mark != nullptr) {
            mark->Object()->SetLocalPosition({xOf(i), -slot * 0.6f});
            mark->SetColor(p.won ? kWon : kLost);
        }
        if (dot != nullptr) {
            dot->Object()->SetLocalPosition({xOf(i), rateY(p)});
        }
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        platform::Sprite* piece = segments[i];
        // Piece i joins points i and i + 1, so n points show n - 1 pieces. Adding to i, not
        // subtracting from the size, keeps the unsigned comparison right when there are no points.
        const bool shown = i + 1 < points.size();
        SetActive(piece, shown);
        if (!shown || piece == nullptr) {
            continue;
        }
        // A thin bar from one dot to the next, turned to join them.
        const float x0 = xOf(i);
        const float y0 = rateY(points[i]);
        const float dx = xOf(i + 1) - x0;
        const float dy = rateY(points[i + 1]) - y0;
        piece->SetSize(std::hypot(dx, dy), kLineThickness);
        piece->Object()->SetLocalPosition({x0 + dx / 2, y0 + dy / 2});
        piece->Object()->SetLocalRotation({0, 0, std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>});
    }
    if (uiRateNow != nullptr && !points.empty()) {
        uiRateNow->SetText(Percent(points.back().winRate));
        // Over the newest dot, inside the plot; under it when the line runs along the top.
        const float x = std::clamp(xOf(points.size() - 1), 36.0f, plotWidth - 36.0f);
        // On a plot 200 high, a rate of 0.75 puts the dot at 150 and the label at 176; a rate of 1
        // would put it at 226, past the limit of 188, so it goes to 174.
        const float y = rateY(points.back());
        uiRateNow->Object()->SetLocalPosition({x, y + 26 <= plotHeight - 12 ? y + 26 : y - 26});
    }
}
