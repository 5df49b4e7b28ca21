#pragma once

namespace platform {
class SceneManager;
class SceneObject;
} // namespace platform
class GameRequests;
class UIDaily;
class UIDailyNotice;

// The daily challenge's calendar (with its help pages and award banners) and its start-up notice, built in
// code for one layout: portrait (720 x 1280) or landscape (1280 x 720).
class DailyScreens {
public:
    // The calendar under the UI root, hidden, its 42 cells made and its buttons answered.
    static UIDaily* BuildCalendar(platform::SceneManager& scene, platform::SceneObject* root, bool landscape,
                                  GameRequests* game);
    // The start-up notice under the UI root, hidden.
    static UIDailyNotice* BuildNotice(platform::SceneManager& scene, platform::SceneObject* root,
                                      bool landscape);
    // Registers the day cell's template and the daily screens' clips, once.
    static void Register();
};
