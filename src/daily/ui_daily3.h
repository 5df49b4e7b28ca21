#pragma once

#include "platform/tasks/frame_task.h"
#include "ui/seven_day_screen.h"

#include <vector>

namespace platform {
class Button;
class SceneObject;
} // namespace platform
class UIDaily3HistoryItem;
class UIDaily3Item;

// The seven-day screen: a badge for each day of the seven-day window, won or not, and a table of each
// day's date and best score with the best day marked. A newly won day's badge plays its clip here.
class UIDaily3 : public SevenDayScreen {
public:
    static constexpr const char* kOpenClip = "AM_BoxOpen";
    static constexpr const char* kCloseClip = "AM_UI_TipBox_Close3";

    // Whether the layout shows its two contents as tabs (true) or both at once.
    bool showTabBtn = false;
    platform::Button* uiTab1SelectedBtn = nullptr;
    platform::Button* uiTab2SelectedBtn = nullptr;
    platform::Button* uiTab1SelectBtn = nullptr;
    platform::Button* uiTab2SelectBtn = nullptr;
    platform::Button* uiConfirmBtn = nullptr;
    platform::SceneObject* uiTab1ContentGo = nullptr;
    platform::SceneObject* uiTab2ContentGo = nullptr;
    platform::SceneObject* uiGetCrownGo = nullptr;
    std::vector<platform::SceneObject*> uiDailyItemGoList;
    std::vector<platform::SceneObject*> uiDailyHistoryItemGoList;
    std::vector<UIDaily3HistoryItem*> dailyHistoryItemList;
    std::vector<UIDaily3Item*> dailyItemList;

    void OnTab1SelectBtn();
    void OnTab2SelectBtn();
    void OnConfirmBtn() { OnClose(); }
    // Opens the screen without its opening sound and plays badge dailyStatus's clip half a second later.
    void ShowUIDailyWinCrownAni(int dailyStatus) override;

protected:
    void Awake() override;
    void Start() override;
    void OnShow() override;

private:
    // Switches the badges and rows of won days on and marks the best day.
    void Fill();
    platform::FrameTask DoShowUIDailyWinCrownAni(int dailyStatus);
    bool wired_ = false;
};
