#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/vec3.h"

#include <optional>

namespace platform {

class BoxCollider;
class Panel;

// A clipped window onto content larger than itself: the pointer drags the content along one axis, a flick
// carries on with damped momentum, and content pulled past an end springs back. Lives on an object with a
// clipping Panel (added when missing), whose clip rectangle is the view; unless the object has a collider
// of its own, one covering the view is added so drags between the items scroll too, and drags on buttons
// inside it reach it as well (see UiEventSystem).
class ScrollView : public Component {
public:
    // The axis the content moves along.
    enum class Movement { horizontal, vertical };

    Movement movement = Movement::vertical;
    // How fast a flick slows down: the fraction of speed kept after one second is exp(-momentumDamping).
    float momentumDamping = 3.5f;
    // How fast content pulled past an end returns: the gap left after one second is exp(-springStrength).
    float springStrength = 14;
    // Content past an end moves this much of the pointer's movement.
    float overdragResistance = 0.5f;

    // The object moved by dragging; by default the first child.
    SceneObject* Content() const;
    void SetContent(SceneObject* content);
    // The view in this object's local UI units: the panel's clip rectangle.
    Rect View() const;
    // Moves the content to its start (top, or left) and stops it.
    void ResetPosition();
    // Moves the content to a point between its start (0) and its end (1) and stops it.
    void SetDragAmount(float amount);
    // Where the content is between its start (0) and end (1); 0 when it fits the view.
    float DragAmount() const;
    // Moves the content the least distance that brings an object below it wholly into view (as far as it
    // fits), and stops it.
    void Reveal(const SceneObject& item);
    // Moves the content by a distance in this object's local UI units, along the movement axis.
    void MoveContent(float distance);
    // Whether the pointer is dragging the content now.
    bool IsDragging() const { return dragging_; }
    // The content's speed in UI units a second along the movement axis.
    float Velocity() const { return velocity_; }

protected:
    void Awake() override;
    void Start() override { SyncCollider(); }
    void Update() override;
    void OnDestroy() override;

private:
    // Keeps the collider this view added on the view.
    void SyncCollider();
    void DragStarted();
    void Dragged(const Vec3& deltaPixels);
    void DragEnded();
    // Content bounds along the axis in this object's units: (low, high); nullopt without content widgets.
    std::optional<std::pair<float, float>> ContentSpan() const;
    // How far the content must move to sit within the view (0 when it does).
    float Overshoot() const;
    // The content's travel: how far it can move from its start to its end (0 when it fits).
    float Travel() const;

    Handle<SceneObject> content_;
    Handle<BoxCollider> ownCollider_;
    bool dragging_ = false;
    float frameDistance_ = 0; // dragged this frame
    float velocity_ = 0;
};

} // namespace platform
