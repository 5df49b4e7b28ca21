/*
 * Moves content along one axis beneath a view rectangle, driven by drag callbacks and a per-frame
 * Update. No scroll position is stored: ContentSpan measures the content's widgets in this
 * object's space on each call, and Overshoot, Travel and DragAmount work from that span and View.
 * Dragged moves the content at once and adds up the distance, from which Update derives a velocity
 * while the drag lasts. After the drag, Update runs the momentum first and the end spring second.
 */
#include "platform/ui/scroll_view.h"

#include "platform/engine.h"
#include "platform/time/time.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_bounds.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Below these the content counts as resting.
constexpr float kRestSpeed = 2;
// An exponential approach never quite reaches its goal, so below this gap the spring closes the
// rest in one step.
constexpr float kRestGap = 0.05f;
// Rounding leaves gaps this small, which must not move (and so redraw) an idle view.
constexpr float kStillGap = 1e-3f;
} // namespace

void ScrollView::Awake() {
    if (GetComponent<Panel>() == nullptr) {
        Object()->AddComponent<Panel>();
    }
    // A collider already on the object is left alone: ownCollider_ then stays empty and
    // SyncCollider does nothing. The added one has autoSize off because SyncCollider sets its
    // size.
    if (GetComponent<BoxCollider>() == nullptr) {
        ownCollider_ = Object()->AddComponent<BoxCollider>();
        ownCollider_->autoSize = false;
    }
    auto* listener = EventListener::Get(Object());
    listener->onDragStart = [this] { DragStarted(); };
    listener->onDrag = [this](const Vec3& delta) { Dragged(delta); };
    listener->onDragEnd = [this] { DragEnded(); };
}

void ScrollView::OnDestroy() {
    // The callbacks capture this, so they must not stay on a listener that outlives the view.
    if (auto* listener = GetComponent<EventListener>()) {
        listener->onDragStart = nullptr;
        listener->onDrag = nullptr;
        listener->onDragEnd = nullptr;
    }
}

void ScrollView::SyncCollider() {
    if (BoxCollider* collider = ownCollider_.Get()) {
        const Rect view = View();
        collider->center = {view.x + view.w / 2, view.y + view.h / 2};
        collider->width = view.w;
        collider->height = view.h;
    }
}

SceneObject* ScrollView::Content() const {
    if (SceneObject* content = content_.Get()) {
        return content;
    }
    return Object()->ChildCount() > 0 ? Object()->Child(0) : nullptr;
}

void ScrollView::SetContent(SceneObject* content) {
    content_ = content;
}

Rect ScrollView::View() const {
    const auto* panel = GetComponent<Panel>();
    // A clipping panel decides the view; without one the object's own widget does, and with
    // neither the view is an empty rectangle.
    if (panel != nullptr && panel->IsClipping()) {
        return panel->ClipRect();
    }
    if (const auto* widget = GetComponent<Widget>()) {
        return widget->LocalRect();
    }
    return {};
}

std::optional<std::pair<float, float>> ScrollView::ContentSpan() const {
    const SceneObject* content = Content();
    if (content == nullptr) {
        return std::nullopt;
    }
    const auto bounds = WidgetBounds::Of(*Object(), *content);
    if (!bounds) {
        return std::nullopt;
    }
    if (movement == Movement::vertical) {
        return std::make_pair(bounds->y, bounds->y + bounds->h);
    }
    return std::make_pair(bounds->x, bounds->x + bounds->w);
}

// The result is signed so that MoveContent(Overshoot()) closes the gap. With a vertical view from
// 0 to 100, content from 20 to 90 is shorter than the view and gives 10, which puts its top at
// 100; content from 30 to 200 gives -30, which brings its bottom down to 0.
float ScrollView::Overshoot() const {
    const auto span = ContentSpan();
    if (!span) {
        return 0;
    }
    const Rect view = View();
    const auto [low, high] = *span;
    if (movement == Movement::vertical) {
        // The top is the start: content shorter than the view sits at the top.
        const float viewTop = view.y + view.h;
        if (high - low <= view.h || high < viewTop) {
            return viewTop - high;
        }
        return low > view.y ? view.y - low : 0;
    }
    if (high - low <= view.w || low > view.x) {
        return view.x - low;
    }
    return high < view.x + view.w ? view.x + view.w - high : 0;
}

float ScrollView::Travel() const {
    const auto span = ContentSpan();
    if (!span) {
        return 0;
    }
    const Rect view = View();
    const float extent = movement == Movement::vertical ? view.h : view.w;
    return std::max(0.0f, span->second - span->first - extent);
}

void ScrollView::MoveContent(float distance) {
    SceneObject* content = Content();
    if (content == nullptr || distance == 0) {
        return;
    }
    const Vec3 step = movement == Movement::vertical ? Vec3{0, distance} : Vec3{distance, 0};
    // Subtracting the transformed origin removes the translation and leaves the step as a world
    // offset with this object's rotation and scale. That also works for content that is not a
    // direct child.
    const Vec3 worldStep = Object()->TransformPoint(step) - Object()->TransformPoint({});
    content->SetWorldPosition(content->WorldPosition() + worldStep);
}

void ScrollView::Reveal(const SceneObject& item) {
    const auto bounds = WidgetBounds::Of(*Object(), item);
    if (!bounds) {
        return;
    }
    velocity_ = 0;
    const Rect view = View();
    const bool vertical = movement == Movement::vertical;
    const float low = vertical ? bounds->y : bounds->x;
    const float high = low + (vertical ? bounds->h : bounds->w);
    const float viewLow = vertical ? view.y : view.x;
    const float viewHigh = viewLow + (vertical ? view.h : view.w);
    // The leading edge (the top, or the left) wins when the item is longer than the view.
    if (vertical ? high > viewHigh : low < viewLow) {
        // In a vertical view from 0 to 100, an item from 80 to 130 sticks out at the top and moves
        // by -30. An item already inside meets neither condition and stays put.
        MoveContent(vertical ? viewHigh - high : viewLow - low);
    } else if (vertical ? low < viewLow : high > viewHigh) {
        MoveContent(vertical ? viewLow - low : viewHigh - high);
    }
}

void ScrollView::ResetPosition() {
    SetDragAmount(0);
}

void ScrollView::SetDragAmount(float amount) {
    velocity_ = 0;
    const auto span = ContentSpan();
    if (!span) {
        return;
    }
    // First to the start, then along the travel (downwards, or to the left).
    const Rect view = View();
    // Content 300 long in a vertical view from 0 to 100, with amount 0.5: this move puts its top
    // at 100, and the next lifts it by half of the travel of 200, so its top ends at 200.
    MoveContent(movement == Movement::vertical ? view.y + view.h - span->second : view.x - span->first);
    const float travel = Travel() * std::clamp(amount, 0.0f, 1.0f);
    MoveContent(movement == Movement::vertical ? travel : -travel);
}

float ScrollView::DragAmount() const {
    const auto span = ContentSpan();
    const float travel = Travel();
    if (!span || travel <= 0) {
        return 0;
    }
    const Rect view = View();
    // Measures the distance SetDragAmount covers after its first move, so the two are inverses
    // within the travel. Content past an end clamps to 0 or 1.
    const float moved =
        movement == Movement::vertical ? span->second - (view.y + view.h) : view.x - span->first;
    return std::clamp(moved / travel, 0.0f, 1.0f);
}

void ScrollView::DragStarted() {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollView::Dragged(const Vec3& deltaPixels) {
    // Turns pixels into local units: at a world scale of 0.5, a drag of 10 pixels is 20 units. A
    // zero scale counts as 1 to avoid dividing by zero.
    const Vec3 scale = Object()->WorldScale();
    float distance = movement == Movement::vertical ? deltaPixels.y / (scale.y != 0 ? scale.y : 1)
                                                    : deltaPixels.x / (scale.x != 0 ? scale.x : 1);
    // Pulling further past an end meets resistance.
    const float overshoot = Overshoot();
    // Overshoot points the way back, so a distance of the opposite sign leads further out. At the
    // default resistance, 10 units then become 5, while pulling back towards the view is not
    // slowed.
    if ((overshoot > 0 && distance < 0) || (overshoot < 0 && distance > 0)) {
        distance *= overdragResistance;
    }
    MoveContent(distance);
    // Several drag events can arrive between two updates, so their distances are summed,
    // resistance included.
    frameDistance_ += distance;
}

void ScrollView::DragEnded() {
    // The velocity is kept, which lets the next Update carry the flick on.
    dragging_ = false;
}

void ScrollView::Update() {
    SyncCollider();
    // The floor keeps the division by dt below finite when no time has passed.
    const float dt = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    if (dragging_) {
        // The flick's speed follows the last few frames; a finger held still brings it down.
        velocity_ = 0.5f * velocity_ + 0.5f * frameDistance_ / dt;
        frameDistance_ = 0;
        return;
    }
    frameDistance_ = 0;
    // A new press on the content catches it.
    if (Engine::Exists()) {
        // Checked before the momentum step, so a caught flick moves no further. The spring below
        // still runs, and content held past an end keeps returning.
        const SceneObject* pressed = Engine::Current().UiEvents().Pressed();
        if (pressed != nullptr && (pressed == Object() || pressed->IsDescendantOf(Object()))) {
            velocity_ = 0;
        }
    }
    if (velocity_ != 0) {
        MoveContent(velocity_ * dt);
        // Past an end the momentum dies quickly and the spring takes over.
        const float damping = std::abs(Overshoot()) > kStillGap ? momentumDamping * 6 : momentumDamping;
        // The exponential makes the slowdown independent of the frame rate. At the default damping
        // and dt 0.02 the factor is exp(-0.07), about 0.93; past an end it is exp(-0.42), about
        // 0.66.
        velocity_ *= std::exp(-damping * dt);
        if (std::abs(velocity_) < kRestSpeed) {
            velocity_ = 0;
        }
    }
    const float overshoot = Overshoot();
    // The spring waits until the momentum is slower than its own pull. At the default strength an
    // overshoot of 10 pulls at 140 units a second, so a flick at 300 runs on for now. With dt 0.02
    // the first spring step is then about 2.4 of those 10 units.
    if (std::abs(overshoot) > kStillGap && std::abs(velocity_) < std::abs(overshoot) * springStrength) {
        const float step =
            std::abs(overshoot) < kRestGap ? overshoot : overshoot * (1 - std::exp(-springStrength * dt));
        MoveContent(step);
    }
}

} // namespace platform
