#pragma once

#include "table/card_slot.h"

// The stock: face-down cards the player draws from. Its list runs from the top card (index 0, drawn next)
// down to the bottom card. A tap on its top card draws; a press on the empty stock turns the waste over.
class CardDeck : public CardSlot {
public:
    void Init(TableHost* tableHost, int index) override;
    // Cards go under those already here, face down and not clickable.
    void AddCards(const std::vector<CardBase*>& cards) override;
    // The card at index 0 (the next one drawn), or nullptr.
    CardBase* GetTopCard() override;
    std::vector<platform::Vec3> GetEmptyPosition(int num) override;
    void Refresh() override;
    // Draws one or three cards (the draw mode) onto the waste, whichever card was tapped.
    bool OnTapCard(CardBase* card) override;
    // The press on the stock's own place; releasing it on the empty stock turns the waste over.
    void OnPress(bool state);
    void OnDragCard(CardBase* card) override;
    void OnDraging(CardBase* card, const platform::Vec3& delta) override;
    bool OnDropCard(CardBase* card) override;
    // Cards of an undone draw come back on top, the first drawn on top again.
    void OnReverseMove(const std::vector<CardBase*>& cards, bool flip) override;

protected:
    void Awake() override;
};
