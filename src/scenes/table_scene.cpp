#include "scenes/table_scene.h"

#include "daily/ui_daily.h"
#include "daily/ui_daily2.h"
#include "daily/ui_daily3.h"
#include "daily/ui_daily_notice.h"
#include "flow/deal_cards_ani.h"
#include "flow/game_control.h"
#include "flow/table_keyboard.h"
#include "flow/win_celebration.h"
#include "flow/win_signal.h"
#include "platform/engine.h"
#include "platform/ui/key_navigator.h"
#include "platform/ui/layout_poses.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_texture.h"
#include "scenes/card_templates.h"
#include "scenes/daily_history_screens.h"
#include "scenes/daily_screens.h"
#include "scenes/message_boxes.h"
#include "scenes/option_screens.h"
#include "scenes/prompt_screens.h"
#include "scenes/result_screens.h"
#include "scenes/table_bars.h"
#include "scenes/table_widgets.h"
#include "table/card_base.h"
#include "table/pile_index.h"
#include "ui/device_event.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_game_win.h"
#include "ui/ui_option.h"
#include "ui/ui_picture_drop.h"
#include "ui/ui_statistics.h"

#include <string>

namespace {
// Rows of the portrait layout (card centres) and the column pitch.
constexpr float kTopRowY = 500;
constexpr float kColumnsY = 330;
constexpr float kPitch = 100;
constexpr float kLeftX = -300;
} // namespace

platform::Vec3 TableScene::PortraitPosition(int index) {
    if (PileIndex::IsFoundation(index)) {
        return {kLeftX + kPitch * static_cast<float>(index), kTopRowY};
    }
    if (index == PileIndex::kEmpty) {
        // Never holds a card; it sits where the waste's fan ends.
        return {kLeftX + kPitch * 4, kTopRowY};
    }
    if (index == PileIndex::kWaste) {
        return {kLeftX + kPitch * 5, kTopRowY};
    }
    if (index == PileIndex::kStock) {
        return {kLeftX + kPitch * 6, kTopRowY};
    }
    return {kLeftX + kPitch * static_cast<float>(index - PileIndex::kFirstColumn), kColumnsY};
}

platform::Vec3 TableScene::LandscapePosition(int index) {
    // Right-handed as built: the foundations in two rows on the left, the stock top right with the waste
    // fanned below it, the columns centred and starting near the top edge, so that a long column has the
    // whole height and mirroring the sides leaves the columns in place.
    constexpr float kRowY = 286;
    constexpr float kSecondRowY = 148;
    constexpr float kSideX = 570;
    if (PileIndex::IsFoundation(index)) {
        return {-kSideX + kPitch * static_cast<float>(index % 2), index < 2 ? kRowY : kSecondRowY};
    }
    if (index == PileIndex::kEmpty) {
        return {kSideX, kSecondRowY - 160};
    }
    if (index == PileIndex::kWaste) {
        return {kSideX, kSecondRowY};
    }
    if (index == PileIndex::kStock) {
        return {kSideX, kRowY};
    }
    return {kLeftX + kPitch * static_cast<float>(index - PileIndex::kFirstColumn), kRowY};
}

GameControl* TableScene::Build(platform::SceneManager& scene) {
    auto& resources = platform::Engine::Current().GetResources();
    if (!resources.HasTemplate(CardBase::kTemplate)) {
        CardTemplates::Register();
    }
    platform::SceneObject* root = scene.CreateObject("UI Root");
    root->AddComponent<platform::UiRoot>();
    // The backdrop comes first and lowest, so everything draws over it.
    platform::SceneObject* backdrop = root->CreateChild("Backdrop");
    auto* backdropTexture = backdrop->AddComponent<platform::UiTexture>();
    backdropTexture->SetSize(720, 1280);
    backdropTexture->SetDepth(-1000);
    platform::SceneObject* table = root->CreateChild("Table");
    // The table keeps its top row under the top bar; a taller window gives the extra length to the columns.
    table->AddComponent<platform::UiAnchor>()->side = platform::UiAnchor::Side::top;
    platform::SceneObject* slots = table->CreateChild("Slots");
    platform::SceneObject* cards = table->CreateChild("Cards");

    platform::SceneObject* controlGo = scene.CreateObject("GameControl", root);
    // The controller wakes up once its scene links are set.
    controlGo->SetActive(false);
    auto* control = controlGo->AddComponent<GameControl>();
    platform::SceneObject* landscapeSlots = table->CreateChild("SlotsLandscape");
    for (int i = 0; i < PileIndex::kCount; ++i) {
        platform::SceneObject* point = slots->CreateChild("Slot_" + std::to_string(i));
        point->SetLocalPosition(PortraitPosition(i));
        control->allCardSlot.push_back(point);
        platform::SceneObject* landscape = landscapeSlots->CreateChild("Slot_" + std::to_string(i));
        landscape->SetLocalPosition(LandscapePosition(i));
        control->allCardSlotLandscape.push_back(landscape);
    }
    control->uiCardsContainerGo = cards;
    control->uiTableGo = table;
    control->uiBackgroud = backdropTexture;
    // The top bar of each layout; the switcher shows one.
    control->uiTopGo = root->CreateChild("Top");
    platform::SceneObject* topPortrait = control->uiTopGo->CreateChild("TopPortrait");
    TableBars::BuildTop(topPortrait, false);
    platform::SceneObject* topLandscape = control->uiTopGo->CreateChild("TopLandscape");
    TableBars::BuildTop(topLandscape, true);
    topLandscape->SetActive(false);
    control->dealCardAni = scene.CreateObject("DealCardsAni", root)->AddComponent<DealCardsAni>();
    platform::SceneObject* controlUi = scene.CreateObject("UIControl", root);
    auto* screens = controlUi->AddComponent<UIControl>();
    screens->deviceEvent = controlUi->AddComponent<DeviceEvent>();
    screens->uiRoot = root->GetComponent<platform::UiRoot>();
    screens->uiTop = {topPortrait, topLandscape};
    screens->control = control;
    control->screens = screens;
    control->uiHint = TableWidgets::BuildHint(scene, cards);
    auto* keyboard = controlUi->AddComponent<TableKeyboard>();
    keyboard->control = control;
    keyboard->uiFocus = TableWidgets::BuildKeyFocus(scene, cards, "UIKeyFocus", "UI-Key-Focus");
    keyboard->uiHeld = TableWidgets::BuildKeyFocus(scene, cards, "UIKeyHeld", "UI-Hint-Frame");
    control->keyboard = keyboard;
    // The open screens answer the keys the table leaves alone while they cover it.
    TableWidgets::BuildKeyNavigator(scene, root)->active = [screens] { return screens->CoversTable(); };
    controlUi->AddComponent<WinSignal>()->control = control;
    control->uiAutoComplete = TableWidgets::BuildAutoComplete(scene, root);
    control->celebration = TableWidgets::BuildWinCelebration(scene, root);
    control->celebration->control = control;
    screens->uiGameWin = TableWidgets::BuildGameWin(scene, root);
    if (auto* poses = screens->uiGameWin->GetComponent<platform::LayoutPoses>()) {
        screens->sharedPoses.push_back(poses);
    }
    MessageBoxes::Build(scene, root, screens);
    PromptScreens::Build(scene, root, screens, control);
    // Pictures dropped onto the window become backdrops.
    auto* drop = controlUi->AddComponent<UIPictureDrop>();
    drop->host = control;
    // One menu bar, game menu box and statistics screen per layout, each bar with its own dialogs.
    for (const bool landscape : {false, true}) {
        UIGameTipBox* gameTipBox = TableBars::BuildGameTipBox(scene, root, landscape);
        UIStatistics* statistics = ResultScreens::BuildStatistics(scene, root, landscape);
        platform::SceneObject* barGo = controlUi->CreateChild(landscape ? "BottomLandscape" : "Bottom");
        UIBottom* bar = TableBars::BuildBottom(barGo, gameTipBox, landscape);
        bar->uiStatistics = statistics;
        // The screens that drive the game get the controller here, and from nowhere else.
        bar->control = control;
        gameTipBox->control = control;
        statistics->control = control;
        screens->uiBottom.push_back(bar);
        screens->uiGameTipBox.push_back(gameTipBox);
        screens->uiStatistics.push_back(statistics);
        // The daily screens of the same layout.
        bar->uiDaily = DailyScreens::BuildCalendar(scene, root, landscape, control);
        bar->uiDailyNotice = DailyScreens::BuildNotice(scene, root, landscape);
        bar->ui7Day = DailyHistoryScreens::BuildHistory(scene, root, landscape);
        bar->uiDaily2 = DailyHistoryScreens::BuildRankings(scene, root, landscape, control);
        screens->uiDaily.push_back(bar->uiDaily);
        screens->uiDailyNotice.push_back(bar->uiDailyNotice);
        screens->ui7Day.push_back(bar->ui7Day);
        screens->uiDaily2.push_back(bar->uiDaily2);
        // The options screen and its choosers of the same layout.
        UIOption* options =
            OptionScreens::Build(scene, root, control, screens->uiTipInvite,
                                 landscape ? OptionScreens::kLandscape : OptionScreens::kPortrait);
        options->uiControl = screens;
        bar->uiOption = options;
        screens->uiOption.push_back(options);
        drop->choosers.push_back(options->uiBackdrop);
        if (landscape) {
            barGo->SetActive(false);
        }
    }
    screens->bottom = screens->uiBottom[0];
    screens->uiGameWin->control = control;
    controlGo->SetActive(true);
    return control;
}

void TableScene::Register(platform::SceneManager& scene) {
    scene.RegisterScene(kSceneName, [](platform::SceneManager& s) { Build(s); });
}
