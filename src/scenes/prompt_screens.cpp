/*
 * Assembles three modal prompts from plain scene objects: one with a row of stars and two with a
 * pair of buttons. Each starts inactive, gets its dialog component, then a shared frame, then its
 * controls, and is switched on and off once when the dialog's fields are filled. The opening and
 * closing clips go into the shared library first and find their targets by the object names "Box"
 * and "uiBackground". The finished dialogs are handed to the UIControl at the very end, so that
 * pointer must not be null.
 */
#include "scenes/prompt_screens.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "scenes/screen_palette.h"
#include "scenes/ui_builder.h"
#include "ui/ui_control.h"
#include "ui/ui_rate_box.h"
#include "ui/ui_rate_tip_box.h"
#include "ui/ui_tip_invite.h"

#include <string>

namespace {
// Above the options and their choosers, below the message boxes (the thank-you box opens over the stars).
constexpr int kDepth = 2300;
// On the 720-wide portrait design 600 leaves 60 units at each side, and on the 720-high landscape
// design a height of 500 leaves 110 above and below, so one size serves both.
constexpr float kWidth = 600;
constexpr float kHeight = 500;
constexpr float kHeaderHeight = 88;
// Shared by the dimmer and by the clips' keys, so that the shade does not jump where a clip starts
// or ends.
constexpr float kDimmerAlpha = 0.6f;
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.3f;
constexpr int kStars = 5;
using namespace screen_palette;

platform::SceneObject* Child(platform::SceneObject* parent, const std::string& name, float x, float y) {
    platform::SceneObject* child = parent->CreateChild(name);
    child->SetLocalPosition({x, y});
    return child;
}

// The hidden prompt object with its dimmer, body, title and message; returns the body.
platform::SceneObject* AddPrompt(platform::SceneObject* object, UIDialog* dialog, const std::string& title,
                                 const std::string& message, float messageY) {
    // The animation sits on the prompt's own object because the clip tracks name its children;
    // renaming "Box" below would leave the panel tracks without a target.
    dialog->ani = object->AddComponent<platform::Animation>();
    UiBuilder::AddDimmer(object, kDimmerAlpha);
    platform::SceneObject* box = object->CreateChild("Box");
    UiBuilder::AddSprite(box, "UI-Panel", kWidth, kHeight, 1, true);
    // Catches taps on the panel between its controls, which would otherwise fall through to the
    // dimmer.
    box->AddComponent<platform::BoxCollider>();
    // Centred at 250 - 44 = 206, so that the header's upper edge lies on the panel's at 250.
    platform::SceneObject* header = Child(box, "Header", 0, kHeight / 2 - kHeaderHeight / 2);
    UiBuilder::AddSprite(header, "UI-Panel-Header", kWidth, kHeaderHeight, 2, true);
    UiBuilder::AddCaption(Child(header, "Title", 0, 0), title, kWidth - 80, kHeaderHeight - 26, 36, 3, true)
        ->SetColor(kWhite);
    platform::Label* text =
        UiBuilder::AddCaption(Child(box, "Message", 0, messageY), message, kWidth - 80, 110, 30, 3, false);
    text->SetWrap(true);
    text->SetColor(kInk);
    return box;
}

platform::Button* AddButton(platform::SceneObject* box, const std::string& name, const std::string& face,
                            const std::string& caption, float x) {
    platform::Button* button = UiBuilder::AddTextButton(box, name, face, caption, 240, 88, 3);
    // The face is 88 high, so at y = -180 it reaches from -224 to -136 and stays 26 units above
    // the panel's lower edge.
    button->Object()->SetLocalPosition({x, -kHeight / 2 + 70});
    return button;
}

platform::SceneObject* PromptObject(platform::SceneManager& scene, platform::SceneObject* root,
                                    const std::string& name) {
    platform::SceneObject* object = scene.CreateObject(name, root);
    // Switched off before any component is added, so that the dialog does not wake while its
    // fields are still empty.
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kDepth);
    return object;
}

// The short activation lets a dialog hook up its buttons, so call this only after its buttons and
// lists are assigned. The prompt ends hidden.
void Wake(platform::SceneObject* object) {
    object->SetActive(true);
    object->SetActive(false);
}
} // namespace

void PromptScreens::RegisterClips() {
    using Clip = platform::AnimationClip;
    using P = Clip::Property;
    auto& library = platform::AnimationLibrary::Shared();
    // Build may run more than once; the lookup keeps the clip that was registered first under this
    // name.
    if (library.Find(UIRateBox::kOpenClip) == nullptr) {
        Clip open(UIRateBox::kOpenClip);
        // The panel grows from 0.6 to 1.04 at 0.175 s and settles at 1 at 0.25 s. It is opaque by
        // 0.15 s, so the overshoot is seen in full.
        open.AddTrack("Box", P::scaleX, {{0, 0.6f}, {kOpenSeconds * 0.7f, 1.04f}, {kOpenSeconds, 1}});
        open.AddTrack("Box", P::scaleY, {{0, 0.6f}, {kOpenSeconds * 0.7f, 1.04f}, {kOpenSeconds, 1}});
        open.AddTrack("Box", P::alpha, {{0, 0}, {kOpenSeconds * 0.6f, 1}});
        open.AddTrack("uiBackground", P::alpha, {{0, 0}, {kOpenSeconds, kDimmerAlpha}});
        library.Register(std::move(open));
    }
    if (library.Find(UIRateBox::kCloseClip) == nullptr) {
        Clip close(UIRateBox::kCloseClip);
        close.AddTrack("Box", P::scaleX, {{0, 1}, {kCloseSeconds, 0.3f}});
        close.AddTrack("Box", P::scaleY, {{0, 1}, {kCloseSeconds, 0.3f}});
        close.AddTrack("Box", P::alpha, {{0, 1}, {kCloseSeconds, 0}});
        close.AddTrack("uiBackground", P::alpha, {{0, kDimmerAlpha}, {kCloseSeconds, 0}});
        library.Register(std::move(close));
    }
}

void PromptScreens::Build(platform::SceneManager& scene, platform::SceneObject* root, UIControl* screens,
                          OptionsHost* host) {
    RegisterClips();

    platform::SceneObject* rateGo = PromptObject(scene, root, "UIRateBox");
    auto* rate = rateGo->AddComponent<UIRateBox>();
    rate->screens = screens;
    platform::SceneObject* box =
        AddPrompt(rateGo, rate, "Enjoying Solitaire?", "Tap a star to rate the game.", 90);
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on the panel: star 0 gets (0 - 2) * 100 = -200, star 2 gets 0 and star 4
        // gets 200. At 84 wide they stand 16 units apart.
        const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * 100;
        platform::SceneObject* unlit = Child(box, "StarBG" + std::to_string(i), x, -30);
        UiBuilder::AddSprite(unlit, "UI-Star-Empty", 84, 84, 3);
        unlit->AddComponent<platform::BoxCollider>();
        // The lit star is a child of the empty one and one depth above it, so it covers it exactly
        // when switched on.
        platform::SceneObject* lit = Child(unlit, "Star", 0, 0);
        UiBuilder::AddSprite(lit, "UI-Star-Big", 84, 84, 4);
        lit->SetActive(false);
        // Both lists grow together, so one index means the same star in each.
        rate->uiStarBGList.push_back(unlit);
        rate->uiStarList.push_back(lit);
    }
    rate->uiCloseBtn = AddButton(box, "uiRateLaterBtn", "UI-Button-Grey", "Later", 0);
    Wake(rateGo);

    platform::SceneObject* tipGo = PromptObject(scene, root, "UIRateTipBox");
    auto* tip = tipGo->AddComponent<UIRateTipBox>();
    box = AddPrompt(tipGo, tip, "Rate Solitaire", "If you enjoy the game, please take a moment to rate it.",
                    40);
    // Buttons 240 wide at -140 and 140 leave 40 units between them and 40 to the panel's edges.
    tip->uiLaterBtn = AddButton(box, "uiLaterBtn", "UI-Button-Grey", "Later", -140);
    tip->uiRateBtn = AddButton(box, "uiRateBtn", "UI-Button-Green", "Rate", 140);
    Wake(tipGo);

    platform::SceneObject* inviteGo = PromptObject(scene, root, "UITipInvite");
    auto* invite = inviteGo->AddComponent<UITipInvite>();
    invite->host = host;
    box = AddPrompt(inviteGo, invite, "Invite Friends",
                    "Invite your friends to play Solitaire and unlock new card backs and backdrops.", 40);
    invite->uiLaterBtn = AddButton(box, "uiInviteLaterBtn", "UI-Button-Grey", "Later", -140);
    invite->uiConfirmBtn = AddButton(box, "uiInviteConfirmBtn", "UI-Button-Green", "Invite", 140);
    Wake(inviteGo);

    screens->uiRateBox = rate;
    screens->uiRateTipBox = tip;
    screens->uiTipInvite = invite;
}
