/*
 * Builds three prompt boxes out of one template function and stores them in the fields of
 * UIControl. Build first makes sure the opening clip is registered, then calls BuildBox with a
 * component class and a Kind that selects the buttons. BuildBox creates the object inactive, hangs
 * dimmer, frame, text and buttons on it, fills the component's fields and wakes it last. That
 * order matters because the buttons are wired on the wake.
 */
#include "scenes/message_boxes.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_library.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "scenes/table_bars.h"
#include "scenes/ui_builder.h"
#include "ui/ui_control.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_message_box.h"
#include "ui/ui_message_box_ny.h"

#include <string>

namespace {
// Over every other screen: a question can be asked from any of them.
constexpr int kDepth = 2500;
constexpr float kWidth = 600;
constexpr float kHeight = 420;
constexpr float kHeaderHeight = 88;
constexpr float kButtonWidth = 220;
constexpr float kButtonHeight = 86;
// -210 + 70 = -140, so a button 86 high ends 27 above the box's lower edge.
constexpr float kButtonY = -kHeight / 2 + 70;
const platform::Color kTitle{1, 1, 1, 1};
const platform::Color kText{0.16f, 0.2f, 0.3f, 1};

enum class Kind { info, noYes, yesNo };

// Box has to offer uiText, animation, aniOpenName, aniCloseName, uiConfirm and uiCancel; the
// template relies on these names, and a class without one of them fails to compile.
template <class Box>
Box* BuildBox(platform::SceneManager& scene, platform::SceneObject* root, const std::string& name,
              Kind kind) {
    platform::SceneObject* object = scene.CreateObject(name, root);
    // Switched off before any component is added, so that nothing here wakes while its fields are
    // still unset.
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kDepth);
    auto* animation = object->AddComponent<platform::Animation>();
    UiBuilder::AddDimmer(object, 0.5f);

    platform::SceneObject* box = object->CreateChild("Box");
    UiBuilder::AddSprite(box, "UI-Panel", kWidth, kHeight, 1, true);
    box->AddComponent<platform::BoxCollider>();
    platform::SceneObject* header = box->CreateChild("Header");
    header->SetLocalPosition({0, kHeight / 2 - kHeaderHeight / 2});
    UiBuilder::AddSprite(header, "UI-Panel-Header", kWidth, kHeaderHeight, 2, true);
    UiBuilder::AddCaption(header->CreateChild("Title"), "Solitaire", kWidth - 80, kHeaderHeight - 26, 36, 3,
                          true)
        ->SetColor(kTitle);

    platform::SceneObject* textGo = box->CreateChild("uiText");
    textGo->SetLocalPosition({0, 25});
    // At 170 high around y = 25 the text spans -60 to 110, between the buttons' top at -97 and the
    // header's lower edge at 122.
    platform::Label* text = UiBuilder::AddLabel(textGo, "", kWidth - 80, 170, 32, 3, false);
    text->SetWrap(true);
    text->SetColor(kText);

    auto* ui = object->AddComponent<Box>();
    ui->uiText = text;
    ui->animation = animation;
    ui->aniOpenName = UIGameTipBox::kOpenClip;
    ui->aniCloseName = UIGameTipBox::kCloseClip;
    if (kind == Kind::info) {
        ui->uiConfirm = UiBuilder::AddTextButton(box, "uiConfirm", "UI-Button-Green", "OK", kButtonWidth,
                                                 kButtonHeight, 3);
        ui->uiConfirm->Object()->SetLocalPosition({0, kButtonY});
        // The corner cross answers no; an information box ignores the answer either way.
        platform::SceneObject* close = box->CreateChild("uiCancel");
        close->SetLocalPosition({kWidth / 2 - 44, kHeight / 2 - kHeaderHeight / 2});
        UiBuilder::AddSprite(close, "UI-Close", 56, 56, 4);
        ui->uiCancel = close->AddComponent<platform::Button>();
    } else {
        // No takes the mirrored place at -yesX. With centres 130 from the middle, buttons 220 wide
        // leave a gap of 40.
        const float yesX = kind == Kind::noYes ? 130 : -130;
        ui->uiConfirm = UiBuilder::AddTextButton(box, "uiConfirm", "UI-Button-Green", "Yes", kButtonWidth,
                                                 kButtonHeight, 3);
        ui->uiConfirm->Object()->SetLocalPosition({yesX, kButtonY});
        ui->uiCancel =
            UiBuilder::AddTextButton(box, "uiCancel", "UI-Button-Red", "No", kButtonWidth, kButtonHeight, 3);
        ui->uiCancel->Object()->SetLocalPosition({-yesX, kButtonY});
    }
    // Woken once so that the buttons are answered, then hidden until asked to show.
    object->SetActive(true);
    object->SetActive(false);
    return ui;
}
} // namespace

void MessageBoxes::Build(platform::SceneManager& scene, platform::SceneObject* root, UIControl* screens) {
    // The opening clip stands for the whole set: if it is found, the clips count as registered and
    // the call is skipped.
    if (platform::AnimationLibrary::Shared().Find(UIGameTipBox::kOpenClip) == nullptr) {
        TableBars::RegisterClips();
    }
    screens->uiMessageBox = BuildBox<UIMessageBox>(scene, root, "uiMessageBox", Kind::info);
    // One class serves both questions. Kind swaps the places of the buttons, while yes stays
    // uiConfirm and no stays uiCancel.
    screens->uiMessageBoxNY = BuildBox<UIMessageBoxNY>(scene, root, "uiMessageBoxNY", Kind::noYes);
    screens->uiMessageBoxYN = BuildBox<UIMessageBoxNY>(scene, root, "uiMessageBoxYN", Kind::yesNo);
}
