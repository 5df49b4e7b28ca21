#pragma once

namespace platform {
class SceneObject;
} // namespace platform
class UIHistoryChart;

// The statistics screen's second page, built in code: a title, the legend, and the chart of the last games
// with its two scales (score on the left, win rate on the right), or a note while there are no games.
class HistoryChartPage {
public:
    // Builds the page's pieces under page (centred in the statistics box) for the portrait box or the
    // shorter landscape one; returns the chart that places them.
    static UIHistoryChart* Build(platform::SceneObject* page, bool landscape);
};
