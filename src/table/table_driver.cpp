/*
 * Turns cards, piles and colliders into window pixels, and those pixels into tap, press or drag
 * frames that go back to the caller. Points are in the UI root's units, and ScreenOf looks the
 * root up again on each call, so no root pointer is kept between gestures. Without a root the
 * conversion is empty, and the gesture builders pass that emptiness on. Colliders take a longer
 * way, because their centre is local to their own object.
 */
#include "table/table_driver.h"

#include "platform/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_root.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/move_rule.h"
#include "table/pile_index.h"

namespace {
const platform::Vec3 kGrabOffset{TableDriver::kGrabX, TableDriver::kGrabY, 0};
} // namespace

CardSlot* TableDriver::Pile(int index) {
    const MoveRule& rules = MoveRule::Instance();
    if (index < 0 || static_cast<size_t>(index) >= rules.allCardSlot.size()) {
        return nullptr;
    }
    return rules.allCardSlot[static_cast<size_t>(index)];
}

// The pile must not be nullptr, which Pile can return for a bad number.
platform::Vec3 TableDriver::DropTarget(CardSlot* pile) {
    const CardBase* top = pile->GetTopCard();
    return top != nullptr ? top->GetPosition() : pile->GetPosition();
}

std::optional<platform::Vec3> TableDriver::ScreenOf(const platform::Vec3& ui) const {
    // Cards and placement points share the table's frame, which sits at the UI root's origin.
    const platform::UiRoot* root = platform::UiRoot::Find(engine_.Scenes());
    if (root == nullptr) {
        return std::nullopt;
    }
    return root->UiToScreen(ui);
}

std::optional<platform::Vec3> TableDriver::GrabPoint(const CardBase* card) const {
    return ScreenOf(card->GetPosition() + kGrabOffset);
}

platform::BoxCollider* TableDriver::FindTappable(const std::string& name, bool enabledOnly) const {
    for (platform::BoxCollider* collider : engine_.Scenes().FindObjectsOfType<platform::BoxCollider>()) {
        // With enabledOnly, a disabled collider of the right name is passed over and the search
        // goes on, so an enabled namesake further along is still found.
        if (collider->Object()->Name() == name && (collider->Enabled() || !enabledOnly)) {
            return collider;
        }
    }
    return nullptr;
}

std::optional<platform::Vec3> TableDriver::TapPointOf(const platform::BoxCollider* collider) const {
    const platform::UiRoot* root = platform::UiRoot::Find(engine_.Scenes());
    if (root == nullptr) {
        return std::nullopt;
    }
    const platform::ScreenSize size = engine_.GetBackend().Size();
    // A fraction of the collider's full size, measured from its centre, so 0.4 stays inside the
    // edge at 0.5. On a 100 by 50 collider the corner points lie 40 to the side and 20 up or down.
    constexpr float kReach = 0.4f;
    const float offsets[][2] = {
        {0, 0}, {-kReach, kReach}, {kReach, kReach}, {-kReach, -kReach}, {kReach, -kReach}};
    std::optional<platform::Vec3> first;
    for (const auto& [fx, fy] : offsets) {
        const platform::Vec3 local =
            collider->center + platform::Vec3(fx * collider->width, fy * collider->height, 0);
        const platform::Vec3 world = collider->Object()->TransformPoint(local);
        const platform::Vec3 at = root->UiToScreen(root->Object()->InverseTransformPoint(world));
        // The centre comes first in the list and is the fallback: if none of the five points hits
        // the object, it is returned anyway. A result therefore does not prove that a tap gets
        // through.
        if (!first) {
            first = at;
        }
        if (platform::UiEventSystem::Raycast(engine_.Scenes(), at.x, at.y, size.width, size.height) ==
            collider->Object()) {
            return at;
        }
    }
    return first;
}

std::optional<TableDriver::Frames> TableDriver::TapCard(const CardBase* card) const {
    const std::optional<platform::Vec3> at = GrabPoint(card);
    return at ? std::optional(platform::PointerDriver::Tap(*at)) : std::nullopt;
}

std::optional<TableDriver::Frames> TableDriver::TapStock() const {
    const CardSlot* stock = Pile(PileIndex::kStock);
    const std::optional<platform::Vec3> at = stock != nullptr ? ScreenOf(stock->GetPosition()) : std::nullopt;
    return at ? std::optional(platform::PointerDriver::Tap(*at)) : std::nullopt;
}

std::optional<TableDriver::Frames> TableDriver::TapObject(const platform::BoxCollider* collider) const {
    const std::optional<platform::Vec3> at = TapPointOf(collider);
    return at ? std::optional(platform::PointerDriver::Tap(*at)) : std::nullopt;
}

std::optional<TableDriver::Frames> TableDriver::DragCardTo(const CardBase* card, const platform::Vec3& target,
                                                           int steps, bool hold) const {
    const std::optional<platform::Vec3> from = GrabPoint(card);
    // The grab offset is added at this end too, so that the card's centre and not the finger lands
    // on target: for (100, 200) the finger stops at (70, 257).
    const std::optional<platform::Vec3> to = ScreenOf(target + kGrabOffset);
    if (!from || !to) {
        return std::nullopt;
    }
    return hold ? platform::PointerDriver::Press(*from, *to, steps)
                : platform::PointerDriver::Drag(*from, *to, steps);
}

std::optional<TableDriver::Frames> TableDriver::DragCardToPile(const CardBase* card, CardSlot* pile,
                                                               int steps) const {
    return DragCardTo(card, DropTarget(pile), steps);
}
