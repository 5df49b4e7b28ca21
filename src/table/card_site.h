#pragma once

#include "platform/tasks/frame_task.h"
#include "table/card_slot.h"

class ScaleParticles;

// A foundation: built up by suit from the ace; a card arriving by the player's move plays a per-suit effect.
class CardSite : public CardSlot {
public:
    // The arrival effects, indexed by suit.
    std::vector<platform::SceneObject*> particleList;
    // Keeps the effects' size in step with the interface.
    ScaleParticles* sp = nullptr;

    void Init(TableHost* tableHost, int anchorIndex) override;
    // An ace on an empty foundation; otherwise the next rank of the same suit.
    bool CanDropCard(CardBase* card) override;
    std::vector<platform::Vec3> GetEmptyPosition(int num) override;
    void Refresh() override;
    // A dropped card lands at once and plays the effect.
    void DropCard(const std::vector<CardBase*>& cardList) override;
    // A tapped card flies here and plays the effect when it lands.
    void SmartMove(const std::vector<CardBase*>& cards, CardSlot* source) override;
    // Plays the arrival effect of a suit.
    void PlayOnSiteAnimation(int suit);

private:
    platform::FrameTask OnSiteAnimation(int suit);
};
