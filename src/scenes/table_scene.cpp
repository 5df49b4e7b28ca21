#include "scenes/table_scene.h"

#include "flow/deal_cards_ani.h"
#include "flow/game_control.h"
#include "flow/ui_control.h"
#include "platform/engine.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_texture.h"
#include "scenes/card_templates.h"
#include "scenes/message_boxes.h"
#include "scenes/result_screens.h"
#include "scenes/table_bars.h"
#include "scenes/table_widgets.h"
#include "table/card_base.h"
#include "ui/ui_bottom.h"

#include <string>

namespace {
// Rows of the portrait layout (card centres) and the column pitch.
constexpr float kTopRowY = 500;
constexpr float kColumnsY = 330;
constexpr float kPitch = 100;
constexpr float kLeftX = -300;
} // namespace

platform::Vec3 TableScene::PortraitPosition(int index) {
    if (index >= 0 && index <= 3) {
        return {kLeftX + kPitch * static_cast<float>(index), kTopRowY};
    }
    if (index == 4) {
        // Never holds a card; it sits where the waste's fan ends.
        return {kLeftX + kPitch * 4, kTopRowY};
    }
    if (index == 5) {
        return {kLeftX + kPitch * 5, kTopRowY};
    }
    if (index == 6) {
        return {kLeftX + kPitch * 6, kTopRowY};
    }
    return {kLeftX + kPitch * static_cast<float>(index - 7), kColumnsY};
}

platform::Vec3 TableScene::LandscapePosition(int index) {
    // Right-handed as built: foundations in two rows on the left, the stock top right with the waste
    // fanned below it, the columns centred so that mirroring the sides leaves them in place.
    constexpr float kRowY = 200;
    constexpr float kSecondRowY = 40;
    constexpr float kSideX = 560;
    if (index >= 0 && index <= 3) {
        return {-kSideX + kPitch * static_cast<float>(index % 2), index < 2 ? kRowY : kSecondRowY};
    }
    if (index == 4) {
        return {kSideX, kSecondRowY - 160};
    }
    if (index == 5) {
        return {kSideX, kSecondRowY};
    }
    if (index == 6) {
        return {kSideX, kRowY};
    }
    return {kLeftX + kPitch * static_cast<float>(index - 7), kRowY};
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
    platform::SceneObject* slots = table->CreateChild("Slots");
    platform::SceneObject* cards = table->CreateChild("Cards");

    platform::SceneObject* controlGo = scene.CreateObject("GameControl", root);
    // The controller wakes up once its scene links are set.
    controlGo->SetActive(false);
    auto* control = controlGo->AddComponent<GameControl>();
    platform::SceneObject* landscapeSlots = table->CreateChild("SlotsLandscape");
    for (int i = 0; i < 14; ++i) {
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
    control->uiTopGo = root->CreateChild("Top");
    TableBars::BuildTop(control->uiTopGo);
    control->dealCardAni = scene.CreateObject("DealCardsAni", root)->AddComponent<DealCardsAni>();
    platform::SceneObject* controlUi = scene.CreateObject("UIControl", root);
    control->uiControl = controlUi->AddComponent<UIControl>();
    control->uiHint = TableWidgets::BuildHint(scene, cards);
    control->uiAutoComplete = TableWidgets::BuildAutoComplete(scene, root);
    control->uiControl->uiGameWin = TableWidgets::BuildGameWin(scene, root);
    UIGameTipBox* gameTipBox = TableBars::BuildGameTipBox(scene, root);
    UIStatistics* statistics = ResultScreens::BuildStatistics(scene, root);
    MessageBoxes::Build(scene, root, control);
    control->uiControl->bottom = TableBars::BuildBottom(controlUi->CreateChild("Bottom"), gameTipBox);
    control->uiControl->bottom->uiStatistics = statistics;
    controlGo->SetActive(true);
    return control;
}

void TableScene::Register(platform::SceneManager& scene) {
    scene.RegisterScene(kSceneName, [](platform::SceneManager& s) { Build(s); });
}
