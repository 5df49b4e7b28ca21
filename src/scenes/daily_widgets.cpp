/*
 * Supplies the building blocks of the daily screens: placed children and labels, tabs, the dialog
 * frame, and the registration of row templates and animation clips. The helpers build on each
 * other, Caption on Text and Text on Child, so placing and colouring happen in one spot each.
 * AddDialogBox and RegisterCloseClip belong together, since the clip animates the "Box" that the
 * frame creates. Nothing is stored here: templates go to the engine's resources and clips to the
 * shared library, where they are found again by name.
 */
#include "scenes/daily_widgets.h"

#include "daily/ui_daily2_item.h"
#include "daily/ui_daily3_history_item.h"
#include "daily/ui_daily3_item.h"
#include "platform/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/animation.h"
#include "platform/tween/animation_clip.h"
#include "platform/tween/animation_library.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "scenes/screen_palette.h"
#include "scenes/ui_builder.h"

#include <utility>

namespace {
constexpr float kHeaderHeight = 88;
// Used for the dimmer and as the first key of the closing clip's fade, so that the fade starts
// from the shade already on screen.
constexpr float kDimmerAlpha = 0.6f;
constexpr float kCloseSeconds = 0.3f;
using namespace screen_palette;

// A ranking row: rank, date, score and the best mark.
platform::SceneObject* BuildRankRow(platform::SceneManager& scene, platform::SceneObject* parent) {
    // The dashes stand in until a date and score are written. The trophy starts hidden, so a row
    // without the best mark needs no extra step.
    platform::SceneObject* object = scene.CreateObject("UI_Daily2Item", parent);
    UiBuilder::AddSprite(object, "UI-Panel-Inset", 540, 56, 3, true);
    auto* row = object->AddComponent<UIDaily2Item>();
    row->uiIndex = DailyWidgets::Text(object, "uiIndex", "1", -220, 0, 60, 40, 28, true, kSoftInk, 4);
    row->uiDate = DailyWidgets::Text(object, "uiDate", "--", -40, 0, 220, 40, 28, false, kInk, 4);
    row->uiScore = DailyWidgets::Text(object, "uiScore", "--", 150, 0, 140, 40, 30, true, kInk, 4);
    row->uiBestGo = DailyWidgets::Child(object, "uiBestGo", 236, 0);
    UiBuilder::AddSprite(row->uiBestGo, "UI-Icon-Trophy", 40, 40, 5);
    row->uiBestGo->SetActive(false);
    return object;
}

// A seven-day badge: the grey crown of a day still to win, the gold one of a won day, the day's number.
platform::SceneObject* BuildBadge(platform::SceneManager& scene, platform::SceneObject* parent) {
    platform::SceneObject* object = scene.CreateObject("UI_Daily3Item", parent);
    UiBuilder::AddSprite(object, "UI-Calendar-Cell", 112, 130, 3, true);
    auto* badge = object->AddComponent<UIDaily3Item>();
    badge->uiUndoneGo = DailyWidgets::Child(object, "uiUndoneGo", 0, 14);
    UiBuilder::AddSprite(badge->uiUndoneGo, "UI-Crown-Grey", 76, 64, 4);
    // Same centre as the grey crown, but larger and one depth higher, so the gold crown covers it
    // even if the grey one stays on.
    badge->uiDoneGo = DailyWidgets::Child(object, "uiDoneGo", 0, 14);
    UiBuilder::AddSprite(badge->uiDoneGo, "UI-Crown", 84, 72, 5);
    badge->uiDoneGo->SetActive(false);
    DailyWidgets::Caption(object, "Day", -16, -44, 60, 30, 22, 6, false, kSoftInk);
    badge->uiDayLabel = DailyWidgets::Text(object, "uiDayLabel", "1", 26, -44, 30, 30, 24, true, kInk, 6);
    badge->ani = object->AddComponent<platform::Animation>();
    return object;
}

// A history row: number, date, score, the best-day mark and the shading of every other row.
platform::SceneObject* BuildHistoryRow(platform::SceneManager& scene, platform::SceneObject* parent) {
    platform::SceneObject* object = scene.CreateObject("UI_Daily3HistoryItem", parent);
    auto* row = object->AddComponent<UIDaily3HistoryItem>();
    // The shading is a child of its own, unlike the rank row's, so it can be switched off for
    // alternate rows without hiding the text.
    row->uiBGGo = DailyWidgets::Child(object, "uiBGGo", 0, 0);
    UiBuilder::AddSprite(row->uiBGGo, "UI-Panel-Inset", 560, 52, 3, true);
    row->uiNo = DailyWidgets::Text(object, "uiNo", "1", -200, 0, 60, 38, 26, true, kSoftInk, 4);
    row->uiDate = DailyWidgets::Text(object, "uiDate", "--", -40, 0, 220, 38, 26, false, kInk, 4);
    row->uiScore = DailyWidgets::Text(object, "uiScore", "--", 150, 0, 140, 38, 28, true, kInk, 4);
    row->uiIconGo = DailyWidgets::Child(object, "uiIconGo", 240, 0);
    UiBuilder::AddSprite(row->uiIconGo, "UI-Icon-Trophy", 38, 38, 5);
    row->uiIconGo->SetActive(false);
    return object;
}
} // namespace

platform::SceneObject* DailyWidgets::Child(platform::SceneObject* parent, const std::string& name, float x,
                                           float y) {
    platform::SceneObject* child = parent->CreateChild(name);
    child->SetLocalPosition({x, y});
    return child;
}

platform::Label* DailyWidgets::Text(platform::SceneObject* parent, const std::string& name,
                                    const std::string& text, float x, float y, float w, float h, float size,
                                    bool bold, const platform::Color& color, int depth) {
    platform::Label* label = UiBuilder::AddLabel(Child(parent, name, x, y), text, w, h, size, depth, bold);
    label->SetColor(color);
    return label;
}

platform::Label* DailyWidgets::Caption(platform::SceneObject* parent, const std::string& key, float x,
                                       float y, float w, float h, float size, int depth, bool bold,
                                       const platform::Color& color) {
    // The key doubles as the label's first text. Each caption is named "Caption", and a parent may
    // hold several, so keep the returned pointer instead of searching by name.
    return UiBuilder::Localize(Text(parent, "Caption", key, x, y, w, h, size, bold, color, depth), key);
}

platform::Toggle* DailyWidgets::AddTab(platform::SceneObject* parent, const std::string& name,
                                       const std::string& caption, float x, float y, int group, float w, float h) {
    platform::SceneObject* go = Child(parent, name, x, y);
    UiBuilder::AddSprite(go, "UI-Button-White", w, h, 3, true);
    // The blue face has the same size as the white one and lies over it, so showing or hiding this
    // one object changes the tab's look. The caption at depth 5 stays above both.
    platform::SceneObject* on = Child(go, "On", 0, 0);
    UiBuilder::AddSprite(on, "UI-Button-Blue", w, h, 4, true);
    Caption(go, caption, 0, 2, w - 30, h - 26, 28, 5, true, kInk);
    auto* toggle = go->AddComponent<platform::Toggle>();
    toggle->group = group;
    // The toggle is given the blue face as its checkmark, and tabs that exclude each other must be
    // passed the same group number.
    toggle->SetCheckmark(on);
    return toggle;
}

// The caller gets the body back and the cross through the last argument, which is written without
// a check and so must not be null. The cross has no click handler yet. The object's Animation must
// sit on the object itself for the closing clip to find "Box" below it.
platform::SceneObject* DailyWidgets::AddDialogBox(platform::SceneObject* object, const std::string& title,
                                                  float w, float h, platform::Button** cross) {
    UiBuilder::AddDimmer(object, kDimmerAlpha);
    platform::SceneObject* box = object->CreateChild("Box");
    UiBuilder::AddSprite(box, "UI-Panel", w, h, 1, true);
    // Taps on the body between its buttons must not reach the dimmer.
    box->AddComponent<platform::BoxCollider>();
    // The header's top edge meets the body's: with h = 660 its centre is at 330 - 44 = 286.
    platform::SceneObject* header = Child(box, "Header", 0, h / 2 - kHeaderHeight / 2);
    UiBuilder::AddSprite(header, "UI-Panel-Header", w, kHeaderHeight, 2, true);
    platform::Label* label =
        Text(header, "Title", title, 0, 0, w - 200, kHeaderHeight - 26, 38, true, kWhite, 3);
    // With an empty title the label is still created but gets no key, which lets the caller set a
    // changing text of its own.
    if (!title.empty()) {
        UiBuilder::Localize(label, title);
    }
    platform::SceneObject* close = Child(header, "uiCloseBtn", w / 2 - 46, 0);
    UiBuilder::AddSprite(close, "UI-Close", 56, 56, 4);
    *cross = close->AddComponent<platform::Button>();
    (*cross)->pressedScale = 0.9f;
    return box;
}

// The first clip registered under a name stays. A second one with other keys is dropped silently,
// so clips of different shapes need different names.
void DailyWidgets::RegisterIfMissing(platform::AnimationClip clip) {
    if (platform::AnimationLibrary::Shared().Find(clip.Name()) == nullptr) {
        platform::AnimationLibrary::Shared().Register(std::move(clip));
    }
}

// The box shrinks to 0.3 and fades while the dimmer fades with it, and the tracks end together at
// 0.3 s, so nothing of the dialog is left showing at the end.
void DailyWidgets::RegisterCloseClip(const char* name) {
    using Clip = platform::AnimationClip;
    using P = Clip::Property;
    Clip close(name);
    close.AddTrack("Box", P::scaleX, {{0, 1}, {kCloseSeconds, 0.3f}});
    close.AddTrack("Box", P::scaleY, {{0, 1}, {kCloseSeconds, 0.3f}});
    close.AddTrack("Box", P::alpha, {{0, 1}, {kCloseSeconds, 0}});
    close.AddTrack("uiBackground", P::alpha, {{0, kDimmerAlpha}, {kCloseSeconds, 0}});
    RegisterIfMissing(std::move(close));
}

void DailyWidgets::RegisterTemplates() {
    auto& resources = platform::Engine::Current().GetResources();
    // One template answers for the whole set: when it is present, the other two and the clip below
    // are taken as registered too. Register them together here, never singly elsewhere.
    if (resources.HasTemplate(UIDaily2Item::kTemplate)) {
        return;
    }
    resources.RegisterTemplate(UIDaily2Item::kTemplate, &BuildRankRow);
    resources.RegisterTemplate(UIDaily3Item::kTemplate, &BuildBadge);
    resources.RegisterTemplate(UIDaily3HistoryItem::kTemplate, &BuildHistoryRow);
    using Clip = platform::AnimationClip;
    using P = Clip::Property;
    Clip done(UIDaily3Item::kDoneClip);
    // The gold crown lands on the badge from large and settles.
    done.AddTrack("uiDoneGo", P::active, {{0, 1}, {0.6f, 1}});
    done.AddTrack("uiDoneGo", P::scaleX, {{0, 2.4f}, {0.35f, 0.9f}, {0.5f, 1.06f}, {0.6f, 1}});
    done.AddTrack("uiDoneGo", P::scaleY, {{0, 2.4f}, {0.35f, 0.9f}, {0.5f, 1.06f}, {0.6f, 1}});
    done.AddTrack("uiDoneGo", P::alpha, {{0, 0}, {0.25f, 1}, {0.6f, 1}});
    RegisterIfMissing(std::move(done));
}
