/*
 * Assembles the widgets that lie over the card table. Each builder creates an object under the
 * parent it is given, adds the visible parts, stores pointers to them in the fields of a logic
 * component and returns that component; the win screen alone is passed on to ResultScreens.
 * Whatever must not show at first is switched off before its parts are added. Stacking rests on
 * panel depths: 990 for frames over the cards, 1500 for the offer, 4000 for the tap catcher and
 * 5000 for the keyboard mark. The offer also relies on two clips in the shared animation library,
 * which its builder registers first if needed.
 */
#include "scenes/table_widgets.h"

#include "flow/ui_auto_complete.h"
#include "flow/ui_hint.h"
#include "flow/win_celebration.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/tween/tween_alpha.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/key_navigator.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "scenes/result_screens.h"
#include "scenes/ui_builder.h"
#include "ui/ui_game_win.h"

namespace {
// Above every resting card and the foundation effects, below a dragged run and the hint's ghost copies.
constexpr int kHintDepth = 990;
// Above the whole table.
constexpr int kOfferDepth = 1500;
// Above every screen and question.
constexpr int kKeyMarkDepth = 5000;
// The celebration's tap catcher lies over everything, so that a tap during it reaches nothing else.
constexpr int kCatcherDepth = 4000;
// Far larger than the 1280 x 720 design, so no window shape leaves an uncovered edge.
constexpr float kCatcherSize = 8000;
// The blink: from solid to faint and back, this many seconds each way.
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkLowAlpha = 0.25f;
// The offer's frame and button.
constexpr float kOfferWidth = 360;
// Leaves 80 units of width and 54 of height around the 280 x 96 button.
constexpr float kOfferHeight = 150;
constexpr float kButtonWidth = 280;
constexpr float kButtonHeight = 96;
// Both clips stay within the 0.25 s the panel waits while closing.
constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.2f;
} // namespace

// Sets neither size nor position: both are left to later code, since the frame has no target card
// yet.
UIHint* TableWidgets::BuildHint(platform::SceneManager& scene, platform::SceneObject* cards) {
    platform::SceneObject* object = scene.CreateObject("UIHint", cards);
    // Its parts are in place before anything wakes; the frame starts hidden.
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kHintDepth);
    auto* sprite = object->AddComponent<platform::Sprite>();
    sprite->SetSpriteName("UI-Hint-Frame");
    sprite->SetType(platform::Sprite::Type::sliced);
    auto* blink = object->AddComponent<platform::TweenAlpha>();
    blink->from = 1;
    blink->to = kBlinkLowAlpha;
    blink->duration = kBlinkSeconds;
    // Ping-pong runs the half second forwards and then backwards, so a full blink from solid to
    // faint and back takes one second.
    blink->style = platform::Tweener::Style::pingPong;
    blink->curve = platform::Tweener::Curve::easeInOut;
    // Off until wanted; the hint reaches the tween through uiTweenAlpha, so that field must be set
    // for the blink to be started.
    blink->SetEnabled(false);
    auto* hint = object->AddComponent<UIHint>();
    hint->uiHintSprite = sprite;
    hint->uiTweenAlpha = blink;
    return hint;
}

// Follows BuildHint without the tween. The uiTweenAlpha field keeps its default here, so code in
// UIHint must not take a blink for granted.
UIHint* TableWidgets::BuildKeyFocus(platform::SceneManager& scene, platform::SceneObject* cards,
                                    const char* name, const char* spriteName) {
    platform::SceneObject* object = scene.CreateObject(name, cards);
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kHintDepth);
    auto* sprite = object->AddComponent<platform::Sprite>();
    sprite->SetSpriteName(spriteName);
    sprite->SetType(platform::Sprite::Type::sliced);
    auto* focus = object->AddComponent<UIHint>();
    focus->uiHintSprite = sprite;
    return focus;
}

// The navigator's own object stays active and only the mark is hidden, so the component can run
// while nothing is marked. The mark sits on a child with its own panel, which lets it be shown,
// hidden and layered apart from the navigator.
platform::KeyNavigator* TableWidgets::BuildKeyNavigator(platform::SceneManager& scene,
                                                        platform::SceneObject* root) {
    platform::SceneObject* object = scene.CreateObject("KeyNavigator", root);
    auto* navigator = object->AddComponent<platform::KeyNavigator>();
    platform::SceneObject* markGo = object->CreateChild("UIKeyFocusMark");
    markGo->SetActive(false);
    markGo->AddComponent<platform::Panel>()->SetDepth(kKeyMarkDepth);
    auto* mark = markGo->AddComponent<platform::Sprite>();
    mark->SetSpriteName("UI-Key-Focus");
    mark->SetType(platform::Sprite::Type::sliced);
    navigator->mark = mark;
    return navigator;
}

// The celebration's object stays active; only the catcher child starts switched off, so it blocks
// no taps until something activates it through uiTapCatcher.
WinCelebration* TableWidgets::BuildWinCelebration(platform::SceneManager& scene, platform::SceneObject* root) {
    platform::SceneObject* object = scene.CreateObject("WinCelebration", root);
    auto* celebration = object->AddComponent<WinCelebration>();
    platform::SceneObject* catcher = object->CreateChild("uiCelebrationCatcher");
    catcher->SetActive(false);
    catcher->AddComponent<platform::Panel>()->SetDepth(kCatcherDepth);
    // A widget that draws nothing gives the collider its size.
    catcher->AddComponent<platform::Widget>()->SetSize(kCatcherSize, kCatcherSize);
    // Added after the widget, whose size it takes; without a collider the catcher would receive no
    // presses.
    catcher->AddComponent<platform::BoxCollider>();
    // The handler keeps a bare pointer to the celebration, so the catcher must not outlive that
    // component. Only a call with true skips; one with false is ignored.
    platform::EventListener::Get(catcher)->onPress = [celebration](bool pressed) {
        if (pressed) {
            celebration->Skip();
        }
    };
    celebration->uiTapCatcher = catcher;
    return celebration;
}

// Each clip animates the child named "Frame", so that name must match the one BuildAutoComplete
// gives its child. Scale x and y carry equal keys to keep the panel's proportions.
void TableWidgets::RegisterClips() {
    using Clip = platform::AnimationClip;
    Clip show(UIAutoComplete::kShowClip);
    // The panel pops up from small with a slight overshoot.
    show.AddTrack("Frame", Clip::Property::scaleX,
                  {{0, 0.3f}, {kShowSeconds * 0.7f, 1.06f}, {kShowSeconds, 1}});
    // Keys at 0, 0.175 and 0.25 seconds: from 0.3 up to 1.06 at seventy per cent of the time, then
    // back to exactly 1.
    show.AddTrack("Frame", Clip::Property::scaleY,
                  {{0, 0.3f}, {kShowSeconds * 0.7f, 1.06f}, {kShowSeconds, 1}});
    // The clip is moved into the library, so the local variable must not be used after this.
    platform::AnimationLibrary::Shared().Register(std::move(show));
    Clip hide(UIAutoComplete::kHideClip);
    // Ends at a tenth of full size rather than zero; the panel is still visible at the last key,
    // and hiding it is a separate step.
    hide.AddTrack("Frame", Clip::Property::scaleX, {{0, 1}, {kHideSeconds, 0.1f}});
    hide.AddTrack("Frame", Clip::Property::scaleY, {{0, 1}, {kHideSeconds, 0.1f}});
    platform::AnimationLibrary::Shared().Register(std::move(hide));
}

UIAutoComplete* TableWidgets::BuildAutoComplete(platform::SceneManager& scene, platform::SceneObject* root) {
    // The show clip stands for both, because RegisterClips registers the pair together; a second
    // build therefore does not register them again.
    if (platform::AnimationLibrary::Shared().Find(UIAutoComplete::kShowClip) == nullptr) {
        RegisterClips();
    }
    platform::SceneObject* object = scene.CreateObject("UIAutoComplete", root);
    // Wired while inactive, woken once so that the button is answered, then hidden until offered.
    object->SetActive(false);
    object->AddComponent<platform::Panel>()->SetDepth(kOfferDepth);
    auto* animation = object->AddComponent<platform::Animation>();

    platform::SceneObject* frameGo = object->CreateChild("Frame");
    auto* frame = frameGo->AddComponent<platform::Sprite>();
    frame->SetSpriteName("UI-Panel");
    frame->SetType(platform::Sprite::Type::sliced);
    frame->SetSize(kOfferWidth, kOfferHeight);

    platform::SceneObject* buttonGo = frameGo->CreateChild("uiAutoCompleteBtn");
    auto* buttonLook = buttonGo->AddComponent<platform::Sprite>();
    buttonLook->SetSpriteName("UI-Button-Green");
    buttonLook->SetType(platform::Sprite::Type::sliced);
    buttonLook->SetSize(kButtonWidth, kButtonHeight);
    // Depths within the panel rise from the frame through the button face at 1 to the caption at
    // 2, so neither is covered by what lies behind it.
    buttonLook->SetDepth(1);
    auto* button = buttonGo->AddComponent<platform::Button>();
    button->pressedScale = 0.95f;

    platform::SceneObject* labelGo = buttonGo->CreateChild("Label");
    auto* label = labelGo->AddComponent<platform::Label>();
    // A margin inside the button: the caption gets 250 x 76 of the 280 x 96 face.
    label->SetSize(kButtonWidth - 30, kButtonHeight - 20);
    label->SetFontSize(32);
    label->SetBold(true);
    // One line, drawn smaller where a language's wording is long.
    label->SetWrap(false);
    label->SetDepth(2);
    UiBuilder::Localize(label, "Auto Complete");

    // Added last, once the button, animation and frame exist, and wired before the object is first
    // activated below.
    auto* offer = object->AddComponent<UIAutoComplete>();
    offer->uiConfirm = button;
    offer->animation = animation;
    offer->uiWidget = frame;
    object->SetActive(true);
    object->SetActive(false);
    return offer;
}

UIGameWin* TableWidgets::BuildGameWin(platform::SceneManager& scene, platform::SceneObject* root) {
    return ResultScreens::BuildGameWin(scene, root);
}
