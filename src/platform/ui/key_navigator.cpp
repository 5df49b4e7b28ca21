#include "platform/ui/key_navigator.h"

#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/widget.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Something this much of the window wide and tall is a backdrop that catches taps, not a thing to focus.
constexpr float kBackdropWidthShare = 0.9f;
constexpr float kBackdropHeightShare = 0.5f;
// A candidate under this share of the tallest one's height is small.
constexpr float kFullSizeShare = 0.8f;
// Up and Down weigh a sideways step this much more than a step along their way.
constexpr float kSidewaysWeight = 3;
constexpr float kCentreWeight = 0.1f;

constexpr Key kNavigationKeys[] = {Key::up,  Key::down,    Key::left,  Key::right,
                                   Key::tab, Key::backTab, Key::enter, Key::space};

// The touchable rectangle of an object in world space (window pixels from the centre, y up).
Rect WorldRect(const SceneObject& object) {
    const auto* collider = object.GetComponent<BoxCollider>();
    Rect local{0, 0, 0, 0};
    if (collider != nullptr) {
        local = {collider->center.x - collider->width / 2, collider->center.y - collider->height / 2,
                 collider->width, collider->height};
    }
    if (const auto* widget = object.GetComponent<Widget>(); widget != nullptr && (collider == nullptr || collider->autoSize)) {
        local = widget->LocalRect();
    }
    const Vec3 corners[4] = {{local.x, local.y},
                             {local.x + local.w, local.y},
                             {local.x, local.y + local.h},
                             {local.x + local.w, local.y + local.h}};
    float left = 0, bottom = 0, right = 0, top = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = object.TransformPoint(corners[i]);
        left = i == 0 ? p.x : std::min(left, p.x);
        right = i == 0 ? p.x : std::max(right, p.x);
        bottom = i == 0 ? p.y : std::min(bottom, p.y);
        top = i == 0 ? p.y : std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

Vec3 Centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool Within(const SceneObject* object, const SceneObject* ancestor) {
    for (const SceneObject* at = object; at != nullptr; at = at->Parent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

// Whether a tap could press the object: active, touchable, answering taps, and not a disabled button.
bool Tappable(const SceneObject& object) {
    const auto* collider = object.GetComponent<BoxCollider>();
    const auto* listener = object.GetComponent<EventListener>();
    const auto* button = object.GetComponent<Button>();
    return object.ActiveInHierarchy() && collider != nullptr && collider->Enabled() && listener != nullptr &&
           listener->IsActiveAndEnabled() && listener->onClick && (button == nullptr || button->IsEnabled());
}

// The scroll view whose content holds the object, or nullptr.
ScrollView* ViewAbove(const SceneObject& object) {
    for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
        if (auto* view = at->GetComponent<ScrollView>(); view != nullptr && view->IsActiveAndEnabled()) {
            return view;
        }
    }
    return nullptr;
}

// Whether a tap at the middle of what stands for the object (itself, or the scroll view it is in) reaches it.
bool Reachable(SceneManager& scene, const SceneObject& object, ScreenSize size) {
    const ScrollView* view = ViewAbove(object);
    const SceneObject& probe = view != nullptr ? *view->Object() : object;
    const Vec3 at = Centre(WorldRect(probe));
    const SceneObject* hit =
        UiEventSystem::Raycast(scene, at.x + static_cast<float>(size.width) / 2,
                               static_cast<float>(size.height) / 2 - at.y, size.width, size.height);
    return hit != nullptr && Within(hit, &probe);
}

struct Placed {
    SceneObject* object;
    Rect rect;
    int row = 0;
};

// Reading order: rows from the top (one row while centres lie within half a height of the row's first),
// left to right inside a row.
std::vector<Placed> InReadingOrder(std::vector<Placed> placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return Centre(a.rect).y > Centre(b.rect).y; });
    int row = -1;
    float rowY = 0;
    float rowHalf = 0;
    for (Placed& p : placed) {
        const float y = Centre(p.rect).y;
        if (row < 0 || rowY - y > rowHalf) {
            ++row;
            rowY = y;
            rowHalf = p.rect.h / 2;
        }
        p.row = row;
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : Centre(a.rect).x < Centre(b.rect).x;
    });
    return placed;
}

std::vector<Placed> PlacedCandidates(SceneManager& scene) {
    const ScreenSize size = Engine::Current().GetBackend().Size();
    std::vector<Placed> placed;
    for (EventListener* listener : scene.FindObjectsOfType<EventListener>()) {
        SceneObject& object = *listener->Object();
        if (!Tappable(object)) {
            continue;
        }
        const Rect rect = WorldRect(object);
        const bool backdrop = rect.w >= kBackdropWidthShare * static_cast<float>(size.width) &&
                              rect.h >= kBackdropHeightShare * static_cast<float>(size.height);
        if (!backdrop && Reachable(scene, object, size)) {
            placed.push_back({&object, rect});
        }
    }
    return InReadingOrder(std::move(placed));
}

// Where the focus starts: the first in reading order, unless that is a small one alone in the top row (a
// dialog's close cross in its corner), which the second stands in for.
SceneObject* FirstFocus(const std::vector<SceneObject*>& candidates) {
    if (candidates.size() < 2) {
        return candidates.empty() ? nullptr : candidates.front();
    }
    float tallest = 0;
    for (const SceneObject* object : candidates) {
        tallest = std::max(tallest, WorldRect(*object).h);
    }
    const Rect first = WorldRect(*candidates[0]);
    const Rect second = WorldRect(*candidates[1]);
    const bool alone = Centre(first).y - Centre(second).y > first.h / 2;
    return alone && first.h < kFullSizeShare * tallest ? candidates[1] : candidates[0];
}

} // namespace

std::vector<SceneObject*> KeyNavigator::Candidates() const {
    std::vector<SceneObject*> objects;
    for (const Placed& p : PlacedCandidates(Engine::Current().Scenes())) {
        objects.push_back(p.object);
    }
    return objects;
}

bool KeyNavigator::Acting() const {
    return keyboardInUse_ && (!active || active());
}

void KeyNavigator::Update() {
    Input& input = Engine::Current().GetInput();
    for (const Gesture& gesture : input.Gestures()) {
        if (gesture.type == Gesture::Type::press) {
            keyboardInUse_ = false;
        }
    }
    for (const Key key : input.Keys()) {
        if (key != Key::back) {
            keyboardInUse_ = true;
        }
    }
    if (!Acting()) {
        focused_ = nullptr;
        HideMark();
        return;
    }
    std::optional<Key> pressed;
    for (const Key key : kNavigationKeys) {
        if (!pressed && input.GetKeyDown(key)) {
            pressed = key;
            input.UseKey(key);
        }
    }
    SceneObject* focused = focused_.Get();
    const ScreenSize size = Engine::Current().GetBackend().Size();
    // A screen that opens over the focus (a chooser over its options) takes it.
    if (pressed || focused == nullptr || !Tappable(*focused) ||
        !Reachable(Engine::Current().Scenes(), *focused, size)) {
        const std::vector<SceneObject*> candidates = Candidates();
        if (focused != nullptr && std::find(candidates.begin(), candidates.end(), focused) == candidates.end()) {
            focused = nullptr;
        }
        if (focused == nullptr) {
            // The first key only shows where the focus is.
            Focus(FirstFocus(candidates));
        } else if (pressed == Key::enter || pressed == Key::space) {
            if (auto* listener = focused->GetComponent<EventListener>(); listener != nullptr && listener->onClick) {
                listener->onClick();
            }
        } else if (pressed) {
            Move(*pressed, candidates);
        }
    }
    ShowMark();
}

void KeyNavigator::Focus(SceneObject* object) {
    focused_ = object;
    if (object == nullptr) {
        return;
    }
    if (ScrollView* view = ViewAbove(*object)) {
        view->Reveal(*object);
    }
}

void KeyNavigator::Move(Key key, const std::vector<SceneObject*>& candidates) {
    std::vector<Placed> placed;
    for (SceneObject* object : candidates) {
        placed.push_back({object, WorldRect(*object)});
    }
    placed = InReadingOrder(std::move(placed));
    const auto here = std::find_if(placed.begin(), placed.end(),
                                   [this](const Placed& p) { return p.object == focused_.Get(); });
    if (here == placed.end()) {
        return;
    }
    const int count = static_cast<int>(placed.size());
    const int index = static_cast<int>(here - placed.begin());
    const Vec3 from = Centre(here->rect);
    const bool forward = key == Key::down || key == Key::right || key == Key::tab;
    SceneObject* best = nullptr;
    float bestScore = 0;
    for (const Placed& p : placed) {
        const Vec3 to = Centre(p.rect);
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        float score = -1;
        if ((key == Key::down && dy < -here->rect.h / 4) || (key == Key::up && dy > here->rect.h / 4)) {
            // Sideways counts the gap between the two across, so that a wide row below is straight below;
            // among those straight below, the nearest centre wins.
            const float gap = std::max({0.0f, p.rect.x - (here->rect.x + here->rect.w),
                                        here->rect.x - (p.rect.x + p.rect.w)});
            score = std::fabs(dy) + kSidewaysWeight * gap + kCentreWeight * std::fabs(dx);
        } else if (p.row == here->row && ((key == Key::right && dx > 0) || (key == Key::left && dx < 0))) {
            score = std::fabs(dx);
        }
        if (score >= 0 && (best == nullptr || score < bestScore)) {
            best = p.object;
            bestScore = score;
        }
    }
    if (best == nullptr) {
        best = placed[static_cast<size_t>((index + (forward ? 1 : count - 1)) % count)].object;
    }
    Focus(best);
}

void KeyNavigator::ShowMark() {
    const SceneObject* focused = focused_.Get();
    if (mark == nullptr || focused == nullptr) {
        HideMark();
        return;
    }
    SceneObject* markObject = mark->Object();
    const SceneObject* space = markObject->Parent();
    const Rect world = WorldRect(*focused);
    const float scale = space != nullptr ? std::max(space->WorldScale().x, 1e-6f) : 1;
    const Vec3 centre = space != nullptr ? space->InverseTransformPoint(Centre(world)) : Centre(world);
    const Rect at{centre.x, centre.y, world.w / scale + 2 * markMargin, world.h / scale + 2 * markMargin};
    // Set only when it moves, so that a steady screen is not drawn again.
    if (markObject->ActiveSelf() && at.x == markRect_.x && at.y == markRect_.y && at.w == markRect_.w &&
        at.h == markRect_.h) {
        return;
    }
    markRect_ = at;
    markObject->SetActive(true);
    markObject->SetLocalPosition({at.x, at.y});
    mark->SetSize(at.w, at.h);
}

void KeyNavigator::HideMark() {
    if (mark != nullptr && mark->Object()->ActiveSelf()) {
        mark->Object()->SetActive(false);
    }
}

} // namespace platform
