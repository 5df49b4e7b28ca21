/*
 * Lays out the statistics page with the chart of recent games and hands the pieces that depend on
 * the games to the chart component. Build picks a geometry, adds UIHistoryChart to the page, then
 * creates title, legend, panel and plot, storing pointers in the chart as it goes. Bars, marks,
 * dots and segments are created at the plot's origin with starting sizes, since no scores are
 * known here. The plot's origin is its lower left corner, so x runs from 0 to plotWidth and y from
 * 0 to plotHeight.
 */
#include "scenes/history_chart_page.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "scenes/daily_widgets.h"
#include "scenes/screen_palette.h"
#include "scenes/ui_builder.h"
#include "ui/ui_history_chart.h"

#include <string>

namespace {
using W = DailyWidgets;

using namespace screen_palette;
const platform::Color kWon{0.18f, 0.66f, 0.31f, 1};
const platform::Color kLost{0.86f, 0.27f, 0.25f, 1};
// Shared by the rate line, its dots, its legend swatch and the percent scale, which ties them
// together; the score scale uses kSoftInk.
const platform::Color kLine{0.17f, 0.42f, 0.86f, 1};
const platform::Color kGrid{0.33f, 0.38f, 0.5f, 0.18f};
const platform::Color kBase{0.33f, 0.38f, 0.5f, 0.6f};

// Where the page's parts sit in each box, about the box's centre.
struct PageGeometry {
    float titleY;
    float legendY;
    float panelWidth;
    float panelHeight;
    float panelY;
};
constexpr PageGeometry kTall{250, 205, 600, 480, -62};
constexpr PageGeometry kWide{164, 128, 700, 316, -54};
// The plot inside the panel: room for the score scale on the left, the rate scale on the right, the marks
// below and the scale's caption above.
constexpr float kLeftMargin = 78;
constexpr float kRightMargin = 68;
constexpr float kBottomMargin = 34;
constexpr float kTopMargin = 44;

// One entry of the legend: a swatch and its caption, left-aligned from x.
void AddKey(platform::SceneObject* legend, const std::string& key, const std::string& swatch, float w, float h,
            const platform::Color& color, float x, float captionWidth) {
    // x is the swatch's centre. The caption is placed by its centre too, so half its width is
    // added: 140 wide, it is centred at 90 and starts at 20.
    platform::SceneObject* entry = W::Child(legend, key + "Key", x, 0);
    UiBuilder::AddSprite(W::Child(entry, "Swatch", 0, 0), swatch, w, h, 4, true)->SetColor(color);
    platform::Label* caption = W::Caption(entry, key, 20 + captionWidth / 2, 0, captionWidth, 36, 24, 4, false,
                                          kSoftInk);
    caption->SetAlignment(platform::Label::Alignment::left);
}

platform::Sprite* AddPiece(platform::SceneObject* plot, const std::string& name, const std::string& sprite,
                           float w, float h, int depth, const platform::Color& color) {
    platform::Sprite* piece = UiBuilder::AddSprite(W::Child(plot, name, 0, 0), sprite, w, h, depth,
                                                   sprite == "UI-Chart-Bar");
    piece->SetColor(color);
    return piece;
}
} // namespace

UIHistoryChart* HistoryChartPage::Build(platform::SceneObject* page, bool landscape) {
    const PageGeometry& g = landscape ? kWide : kTall;
    auto* chart = page->AddComponent<UIHistoryChart>();
    W::Caption(page, "Last 50 Games", 0, g.titleY, g.panelWidth - 40, 40, 28, 3, true, kInk);

    platform::SceneObject* legend = W::Child(page, "Legend", -g.panelWidth / 2 + 30, g.legendY);
    // (600 - 60) / 3 = 180 in the tall box: entries start at 0, 180 and 360, and a caption 140
    // wide ends 20 short of the next swatch's centre.
    const float third = (g.panelWidth - 60) / 3;
    AddKey(legend, "Won", "UI-Chart-Bar", 14, 26, kWon, 0, third - 40);
    AddKey(legend, "Lost", "UI-Chart-Bar", 14, 26, kLost, third, third - 40);
    AddKey(legend, "Win Percentage", "UI-White", 26, UIHistoryChart::kLineThickness, kLine, 2 * third,
           third - 40);

    platform::SceneObject* panel = W::Child(page, "ChartPanel", 0, g.panelY);
    UiBuilder::AddSprite(panel, "UI-Panel-Inset", g.panelWidth, g.panelHeight, 2, true);

    platform::SceneObject* chartGo = W::Child(panel, "uiChartGo", 0, 0);
    chart->uiChartGo = chartGo;
    // The tall box gives a plot of 454 by 402, the wide one 554 by 238.
    chart->plotWidth = g.panelWidth - kLeftMargin - kRightMargin;
    chart->plotHeight = g.panelHeight - kBottomMargin - kTopMargin;
    const float w = chart->plotWidth;
    const float h = chart->plotHeight;
    platform::SceneObject* plot =
        W::Child(chartGo, "Plot", -g.panelWidth / 2 + kLeftMargin, -g.panelHeight / 2 + kBottomMargin);

    // The base line and the half and full marks of both scales.
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        platform::SceneObject* grid = W::Child(plot, "Grid", w / 2, h * share);
        UiBuilder::AddSprite(grid, "UI-White", w + 12, share == 0 ? 2 : 1.5f, 3)
            ->SetColor(share == 0 ? kBase : kGrid);
        // 0, 0.5 and 1 are exact in binary, so the cast gives 0, 50 and 100; an inexact share
        // could be cut to one less.
        const std::string percent = std::to_string(static_cast<int>(share * 100)) + "%";
        W::Text(plot, "Rate" + percent, percent, w + kRightMargin / 2, h * share, kRightMargin - 8, 28, 20, true,
                kLine, 4);
    }
    W::Text(plot, "ScoreZero", "0", -kLeftMargin / 2, 0, kLeftMargin - 10, 28, 20, true, kSoftInk, 4);
    // The top of the score scale depends on the games, so the chart gets this label; the other
    // scale figures are fixed.
    chart->uiTopScore =
        W::Text(plot, "uiTopScore", "0", -kLeftMargin / 2, h, kLeftMargin - 10, 28, 20, true, kSoftInk, 4);
    platform::Label* scoreCaption =
        W::Caption(plot, "Score", -kLeftMargin + 14 + 80, h + kTopMargin / 2, 160, 28, 20, 4, false, kSoftInk);
    scoreCaption->SetAlignment(platform::Label::Alignment::left);

    for (int i = 0; i < UIHistoryChart::kGames; ++i) {
        const std::string n = std::to_string(i + 1);
        // Depths set the overlap: bars and marks at 4, segments at 5, dots at 6, then the rate
        // figure's ground at 7 and its text at 8.
        chart->bars.push_back(AddPiece(plot, "Bar" + n, "UI-Chart-Bar", 6, 6, 4, kWon));
        const float slot = w / UIHistoryChart::kGames;
        chart->marks.push_back(AddPiece(plot, "Mark" + n, "UI-Chart-Dot", slot * 0.8f, slot * 0.8f, 4, kWon));
        chart->dots.push_back(AddPiece(plot, "Dot" + n, "UI-Chart-Dot", 10, 10, 6, kLine));
        // A segment joins two neighbouring games, so there is one fewer than there are dots.
        if (i + 1 < UIHistoryChart::kGames) {
            chart->segments.push_back(
                AddPiece(plot, "Segment" + n, "UI-White", 1, UIHistoryChart::kLineThickness, 5, kLine));
        }
    }
    chart->uiRateNow = W::Text(plot, "uiRateNow", "0%", 0, 0, 64, 28, 22, true, kLine, 8);
    // A light ground, so that the figure reads over the bars.
    UiBuilder::AddSprite(W::Child(chart->uiRateNow->Object(), "Ground", 0, 0), "UI-Chart-Tag", 64, 30, 7, true)
        ->SetColor({1, 1, 1, 0.85f});

    platform::SceneObject* empty = W::Child(panel, "uiEmptyGo", 0, 0);
    platform::Label* note =
        W::Caption(empty, "No finished games yet.", 0, 0, g.panelWidth - 80, 100, 28, 3, false, kSoftInk);
    note->SetWrap(true);
    note->SetMaxLines(2);
    chart->uiEmptyGo = empty;
    // The note and the chart share the panel's centre and would overlap, so the note starts
    // hidden.
    empty->SetActive(false);
    return chart;
}
