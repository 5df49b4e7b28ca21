#pragma once

#include "ui/ui_dialog.h"

#include <vector>

namespace platform {
class Button;
class Label;
class ProgressBar;
class SceneObject;
class Toggle;
} // namespace platform
class GameRequests;
class UIDaily2Item;

// The player's own rankings: today's wins ranked by score, the days of the seven-day window ranked by
// score, the seven-day bar with the crowns of its first, third and seventh day, and a pop-up with today's
// best figures while its area is pressed.
class UIDaily2 : public UIDialog {
public:
    static constexpr const char* kOpenClip = "AM_BoxOpen";

    platform::Button* uiNewGameBtn = nullptr;
    platform::Button* uiConfirmBtn = nullptr;
    // Page tabs: 0 today, 1 seven days.
    std::vector<platform::Toggle*> uiTabToggle;
    std::vector<platform::SceneObject*> todayList;
    std::vector<platform::SceneObject*> day7List;
    std::vector<UIDaily2Item*> todayItemList;
    std::vector<UIDaily2Item*> day7ItemList;
    platform::SceneObject* todayGo = nullptr;
    platform::SceneObject* day7Go = nullptr;
    platform::SceneObject* day30Go = nullptr;
    platform::Toggle* uiCrown01 = nullptr;
    platform::Toggle* uiCrown03 = nullptr;
    platform::Toggle* uiCrown07 = nullptr;
    std::vector<platform::Toggle*> uiDay7Toggle;
    std::vector<platform::SceneObject*> uiDay7Record;
    platform::ProgressBar* uiDay7Bar = nullptr;
    platform::SceneObject* uiTodayTipGo = nullptr;
    platform::SceneObject* uiTipBGGo = nullptr;
    platform::Label* uiTodayTipScore = nullptr;
    platform::Label* uiTodayTipTime = nullptr;
    platform::Label* uiTodayTipMoves = nullptr;
    platform::Label* uiTodayTipDate = nullptr;
    // The controller's calls; set when the scene is built.
    GameRequests* game = nullptr;

    void RefreshTopList();
    void RefreshDay7TopList();
    void Refresh7DaysBar();
    void RefreshTodayTip();
    void OnToggleChange();
    void OnTipBGPress(platform::SceneObject* go, bool pressed);
    void OnConfirmBtn() { OnClose(); }
    // Closes the rankings, then shows the table and deals an ordinary game.
    void OnNewGameBtn();

protected:
    void Awake() override;
    void Start() override;
    void OnShow() override;
    // The other layout's rankings: the page in view.
    void TakeStateFrom(const UIDialog& other) override;

private:
    void RefreshAll();
    bool wired_ = false;
};
