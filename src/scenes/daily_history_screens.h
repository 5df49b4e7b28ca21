#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform
class GameRequests;
class UIDaily2;
class UIDaily3;

// The daily rankings and the seven-day history, built in code for one layout: portrait (720 x 1280) or
// landscape (1280 x 720).
class DailyHistoryScreens {
public:
    // The rankings under the UI root, hidden, their rows made and their buttons answered.
    static UIDaily2* BuildRankings(platform::SceneManager& scene, platform::SceneObject* root, bool landscape,
                                   GameRequests* game);
    // The seven-day screen under the UI root, hidden, its badges and rows made.
    static UIDaily3* BuildHistory(platform::SceneManager& scene, platform::SceneObject* root, bool landscape);
};
