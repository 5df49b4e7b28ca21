/*
 * Builds the rankings and the seven-day history screens, each for portrait or landscape, and hands
 * back the screen component with its widget pointers filled in. Both builders follow one path:
 * create an inactive object, add the panel and component, lay out a dialog box, fill the lists,
 * then switch the object on and off once. Positions are measured from the middle of the dialog
 * box. List order matters, since an index stands for a day, a tab or a row.
 */
#include "scenes/daily_history_screens.h"

#include "daily/ui_daily2.h"
#include "daily/ui_daily3.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "scenes/daily_screens.h"
#include "scenes/daily_widgets.h"
#include "scenes/screen_palette.h"
#include "scenes/ui_builder.h"

#include <string>

namespace {
// Panel depth of both screens; the tip and the crown add 10 and 20 to it to lie above the dialog.
constexpr int kDepth = 2000;
constexpr int kTabGroup = 71;
using namespace screen_palette;

using W = DailyWidgets;

// A mark that is a toggle: a grey look, and the lit look shown while on.
platform::Toggle* AddMark(platform::SceneObject* parent, const std::string& name, const std::string& off,
                          const std::string& on, float x, float y, float size) {
    platform::SceneObject* go = W::Child(parent, name, x, y);
    // The height is 0.86 of the width, so a mark of size 40 is 40 x 34.4. The lit sprite has the
    // same size one depth higher and hides the grey one while on.
    UiBuilder::AddSprite(go, off, size, size * 0.86f, 5);
    platform::SceneObject* lit = W::Child(go, "On", 0, 0);
    UiBuilder::AddSprite(lit, on, size, size * 0.86f, 6);
    auto* toggle = go->AddComponent<platform::Toggle>();
    toggle->SetCheckmark(lit);
    // Marks only show; the player does not switch them.
    if (auto* collider = go->GetComponent<platform::BoxCollider>()) {
        collider->SetEnabled(false);
    }
    return toggle;
}

platform::ProgressBar* AddBar(platform::SceneObject* parent, const std::string& name, float x, float y,
                              float w) {
    platform::SceneObject* bar = W::Child(parent, name, x, y);
    UiBuilder::AddSprite(bar, "UI-Progress-Back", w, 28, 3, true);
    // The fill is 8 units shorter and lower than the back, which leaves a rim of 4 on every side.
    UiBuilder::AddSprite(W::Child(bar, "Foreground", 0, 0), "UI-Progress-Fill", w - 8, 20, 4, true);
    return bar->AddComponent<platform::ProgressBar>();
}
} // namespace

UIDaily2* DailyHistoryScreens::BuildRankings(platform::SceneManager& scene, platform::SceneObject* root,
                                             bool landscape, GameRequests* game) {
    // Both builders call this, so it runs again when a second screen or layout is built.
    DailyScreens::Register();
    const float w = landscape ? 1100 : 660;
    const float h = landscape ? 640 : 1000;
    platform::SceneObject* object = scene.CreateObject(landscape ? "UIDaily2Landscape" : "UIDaily2", root);
    // Kept inactive while it is put together, so its components do not wake with half their links
    // missing.
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kDepth);
    auto* ui = object->AddComponent<UIDaily2>();
    ui->game = game;
    ui->ani = object->AddComponent<platform::Animation>();
    platform::Button* cross = nullptr;
    // The box builder hands the close button back through cross, which is used at once without a
    // null check.
    platform::SceneObject* box = W::AddDialogBox(object, "Score", w, h, &cross);
    cross->Object()->SetName("uiRankCloseBtn");
    // The cross takes the same way out as a confirmation. The callback holds ui as a plain
    // pointer, so the button must not outlive the screen.
    cross->AddOnClick([ui] { ui->OnConfirmBtn(); });
    // Upper edge of the box, 500 in portrait and 320 in landscape; heights below are counted down
    // from it.
    const float top = h / 2;

    // The seven-day bar with its day marks and the crowns of days 1, 3 and 7; the side column in landscape.
    const float barX = landscape ? 270 : 0;
    const float barY = top - 200;
    const float barW = landscape ? 460 : 520;
    W::Caption(box, "7 Days", barX, barY + 78, 300, 36, 26, 3, true, kSoftInk);
    ui->uiDay7Bar = AddBar(box, "uiDay7Bar", barX, barY, barW);
    for (int i = 0; i < 7; ++i) {
        // Marks sit at the end of each seventh of the bar, moved 18 left. In portrait (centre 0,
        // width 520) the first is at about -204 and the last at 242.
        const float x = barX - barW / 2 + barW * static_cast<float>(i + 1) / 7.0f - 18;
        ui->uiDay7Toggle.push_back(
            AddMark(box, "uiDay7Toggle" + std::to_string(i), "UI-Star-Empty", "UI-Star", x, barY - 44, 40));
        // The record star shares the mark's place but lies at depth 7, over the mark's 5 and 6,
        // and starts hidden.
        platform::SceneObject* record = W::Child(box, "uiDay7Record" + std::to_string(i), x, barY - 44);
        UiBuilder::AddSprite(record, "UI-Star-Big", 52, 52, 7);
        record->SetActive(false);
        ui->uiDay7Record.push_back(record);
    }
    const float crownY = barY + 30;
    // The crowns use the day marks' formula for days 1, 3 and 7, so each stands straight above its
    // mark. A change to the 18 or the width must be made in both places.
    ui->uiCrown01 =
        AddMark(box, "uiCrown01", "UI-Crown-Grey", "UI-Crown", barX - barW / 2 + barW / 7 - 18, crownY, 44);
    ui->uiCrown03 = AddMark(box, "uiCrown03", "UI-Crown-Grey", "UI-Crown",
                            barX - barW / 2 + 3 * barW / 7 - 18, crownY, 44);
    ui->uiCrown07 =
        AddMark(box, "uiCrown07", "UI-Crown-Grey", "UI-Crown-Seven", barX + barW / 2 - 18, crownY, 52);

    // Today's best, shown while its area is pressed.
    const float tipAreaY = landscape ? -60 : top - 330;
    platform::SceneObject* area = W::Child(box, "uiTipBGGo", barX, tipAreaY);
    UiBuilder::AddSprite(area, "UI-Panel-Inset", landscape ? 460 : 560, 70, 2, true);
    area->AddComponent<platform::BoxCollider>();
    W::Caption(area, "Hold to see today's best", 0, 0, 420, 40, 24, 3, false, kSoftInk);
    ui->uiTipBGGo = area;
    // The tip opens where there is room: in portrait 150 above its area (170 becomes 320), in
    // landscape 150 below it (-60 becomes -210).
    platform::SceneObject* tip = W::Child(box, "uiTodayTipGo", barX, tipAreaY - (landscape ? 150 : -150));
    tip->AddComponent<platform::Panel>()->SetDepth(kDepth + 10);
    UiBuilder::AddSprite(tip, "UI-Panel", 420, 200, 1, true);
    UiBuilder::AddSprite(tip, "UI-Tip-Box", 424, 204, 2, true);
    const char* captions[] = {"Date", "Score", "Time", "Moves"};
    // Pointers to the screen's label fields let one loop fill them; their order must match the
    // captions.
    platform::Label** values[] = {&ui->uiTodayTipDate, &ui->uiTodayTipScore, &ui->uiTodayTipTime,
                                  &ui->uiTodayTipMoves};
    for (int i = 0; i < 4; ++i) {
        // Gives 66, 22, -22 and -66, four lines centred on the tip.
        const float y = 66 - 44 * static_cast<float>(i);
        W::Caption(tip, captions[i], -90, y, 160, 36, 24, 3, false, kSoftInk);
        *values[i] =
            W::Text(tip, std::string("Value") + captions[i], "--", 90, y, 180, 36, 26, true, kInk, 3);
    }
    tip->SetActive(false);
    ui->uiTodayTipGo = tip;

    // The two pages of rows, under their tabs.
    const float listX = landscape ? -270 : 0;
    const float tabsY = landscape ? top - 140 : top - 430;
    // Today is tab 0 and the week is tab 1; both are given the same toggle group.
    ui->uiTabToggle.push_back(W::AddTab(box, "uiTabToday", "Today", listX - 130, tabsY, kTabGroup));
    ui->uiTabToggle.push_back(W::AddTab(box, "uiTab7Days", "7 Days", listX + 130, tabsY, kTabGroup));
    ui->todayGo = W::Child(box, "todayGo", listX, tabsY - 70);
    ui->day7Go = W::Child(box, "day7Go", listX, tabsY - 70);
    ui->day30Go = W::Child(box, "day30Go", listX, tabsY - 70);
    ui->day30Go->SetActive(false);
    // Today's wins fill six rows (seven in landscape, where the rows have the side to themselves); the window
    // has seven days.
    const int todayRows = landscape ? 7 : 6;
    // Six portrait rows at 66 span 330 from first to last, and seven at 57 span 342, so both pages
    // end at nearly the same height above the buttons.
    const float pitch = landscape ? 58 : 66;
    for (int i = 0; i < todayRows; ++i) {
        ui->todayList.push_back(
            W::Child(ui->todayGo, "Row" + std::to_string(i + 1), 0, -pitch * static_cast<float>(i)));
    }
    const float weekPitch = landscape ? 58 : 57;
    for (int i = 0; i < 7; ++i) {
        ui->day7List.push_back(
            W::Child(ui->day7Go, "Row" + std::to_string(i + 1), 0, -weekPitch * static_cast<float>(i)));
    }

    // The buttons sit 70 above the lower edge, at -430 in portrait and -250 in landscape.
    const float buttonY = -top + 70;
    ui->uiNewGameBtn =
        UiBuilder::AddTextButton(box, "uiRankNewGameBtn", "UI-Button-Green", "New Game", 250, 84, 3);
    // In landscape the pair is centred under the bar's column, at 135 and 405, clear of the rows
    // on the left.
    ui->uiNewGameBtn->Object()->SetLocalPosition({landscape ? barX - 135 : -140, buttonY});
    ui->uiConfirmBtn = UiBuilder::AddTextButton(box, "uiRankConfirmBtn", "UI-Button-Blue", "OK", 250, 84, 3);
    ui->uiConfirmBtn->Object()->SetLocalPosition({landscape ? barX + 135 : 140, buttonY});
    // Switching on once lets the components wake with every link in place; the screen is then
    // handed over hidden.
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}

UIDaily3* DailyHistoryScreens::BuildHistory(platform::SceneManager& scene, platform::SceneObject* root,
                                            bool landscape) {
    DailyScreens::Register();
    const float w = landscape ? 1100 : 660;
    const float h = landscape ? 620 : 1000;
    platform::SceneObject* object = scene.CreateObject(landscape ? "UIDaily3Landscape" : "UIDaily3", root);
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kDepth);
    auto* ui = object->AddComponent<UIDaily3>();
    ui->ani = object->AddComponent<platform::Animation>();
    platform::Button* cross = nullptr;
    platform::SceneObject* box = W::AddDialogBox(object, "7 Days", w, h, &cross);
    cross->Object()->SetName("ui7DayCloseBtn");
    cross->AddOnClick([ui] { ui->OnConfirmBtn(); });
    const float top = h / 2;
    // Both contents at once: badges above (left in landscape) and the table below (right).
    ui->showTabBtn = false;
    // Landscape puts the two contents side by side at -270 and 250, while portrait stacks them in
    // one column.
    ui->uiTab1ContentGo = W::Child(box, "uiTab1ContentGo", landscape ? -270 : 0, landscape ? 0 : top - 250);
    ui->uiTab2ContentGo = W::Child(box, "uiTab2ContentGo", landscape ? 250 : 0, landscape ? top - 140 : -10);

    // Seven badges: four over three.
    for (int i = 0; i < 7; ++i) {
        const int row = i < 4 ? 0 : 1;
        const int column = i < 4 ? i : i - 4;
        // The upper row stands at -195, -65, 65 and 195 and the lower at -130, 0 and 130, so both
        // are centred with the same spacing of 130.
        const float x =
            row == 0 ? -195 + 130 * static_cast<float>(column) : -130 + 130 * static_cast<float>(column);
        ui->uiDailyItemGoList.push_back(W::Child(ui->uiTab1ContentGo, "Badge" + std::to_string(i + 1), x,
                                                 70 - 150 * static_cast<float>(row)));
    }
    platform::SceneObject* crown = W::Child(ui->uiTab1ContentGo, "uiGetCrownGo", 0, 0);
    // Its own panel at 2020 lifts the shine over the badges, which belong to the dialog's panel at
    // 2000.
    crown->AddComponent<platform::Panel>()->SetDepth(kDepth + 20);
    UiBuilder::AddSprite(crown, "UI-Shine", 520, 520, 1)->SetColor({0.98f, 0.78f, 0.2f, 0.8f});
    crown->SetActive(false);
    ui->uiGetCrownGo = crown;

    W::Caption(ui->uiTab2ContentGo, "No.", -200, 40, 80, 34, 24, 3, true, kSoftInk);
    W::Caption(ui->uiTab2ContentGo, "Date", -40, 40, 200, 34, 24, 3, true, kSoftInk);
    W::Caption(ui->uiTab2ContentGo, "Score", 150, 40, 160, 34, 24, 3, true, kSoftInk);
    // Rows start at -16 under the headings at 40 and step down by 56, the last at -352.
    for (int i = 0; i < 7; ++i) {
        ui->uiDailyHistoryItemGoList.push_back(W::Child(ui->uiTab2ContentGo, "Row" + std::to_string(i + 1), 0,
                                                        -16 - 56 * static_cast<float>(i)));
    }
    ui->uiConfirmBtn = UiBuilder::AddTextButton(box, "ui7DayConfirmBtn", "UI-Button-Green", "OK", 260, 84, 3);
    // In landscape under the badges, beside the table.
    ui->uiConfirmBtn->Object()->SetLocalPosition({landscape ? -270.0f : 0.0f, -top + 70});
    // As with the rankings, one switch on and off wakes the finished screen and leaves it hidden.
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}
