#pragma once

#include "platform/input/pointer_driver.h"
#include "platform/scene/vec3.h"

#include <optional>
#include <string>

class CardBase;
class CardSlot;

namespace platform {
class BoxCollider;
class Engine;
} // namespace platform

// Touches the table as a player does: finds where a finger takes a card, where a pile or a button lies on
// screen, and builds the taps and drags that reach them (see PointerDriver for playing them). The script
// commands and the tests both go through it, so they grab cards at the same point and map the table's units
// to pixels the same way. Gestures come back empty when the scene has no UI root to place them by.
class TableDriver {
public:
    using Frames = platform::PointerDriver::Frames;

    // Frames a drag moves for between press and release, unless told otherwise.
    static constexpr int kDragSteps = 6;
    // Where a finger takes a card, from its centre: left of the part a fan's next card covers, and below the
    // top edge, inside the strip a column's next card leaves visible.
    static constexpr float kGrabX = -30;
    static constexpr float kGrabY = 57;

    explicit TableDriver(platform::Engine& engine) : engine_(engine) {}

    // The pile at a pile number, or nullptr without a table or for a number out of range.
    static CardSlot* Pile(int index);
    // The point a dragged card's centre goes to over a pile, in the table's units: the pile's top card, or
    // its empty place.
    static platform::Vec3 DropTarget(CardSlot* pile);

    // The window pixel of a point in the table's units (the UI root's).
    std::optional<platform::Vec3> ScreenOf(const platform::Vec3& ui) const;
    // The window pixel where a finger takes the card.
    std::optional<platform::Vec3> GrabPoint(const CardBase* card) const;
    // The enabled collider of an object of that name (or any, enabled or not, when enabledOnly is false: a
    // finger can tap where a closing dialog's button lies), or nullptr.
    platform::BoxCollider* FindTappable(const std::string& name, bool enabledOnly = true) const;
    // A window pixel where a tap reaches the collider's object: its centre, or when something lies on top of
    // that, a point nearer one of its corners.
    std::optional<platform::Vec3> TapPointOf(const platform::BoxCollider* collider) const;

    // A tap on the card at its grab point.
    std::optional<Frames> TapCard(const CardBase* card) const;
    // A tap on the stock's place: a draw, or on the empty stock a turn of the waste.
    std::optional<Frames> TapStock() const;
    // A tap on the collider's object.
    std::optional<Frames> TapObject(const platform::BoxCollider* collider) const;
    // Takes the card (with the cards on it) and moves it so that its centre ends at target, in the table's
    // units; lets go unless hold.
    std::optional<Frames> DragCardTo(const CardBase* card, const platform::Vec3& target,
                                     int steps = kDragSteps, bool hold = false) const;
    // Drags the card onto a pile's top card or its empty place.
    std::optional<Frames> DragCardToPile(const CardBase* card, CardSlot* pile, int steps = kDragSteps) const;

private:
    platform::Engine& engine_;
};
