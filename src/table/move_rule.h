#pragma once

#include "core/singleton.h"

#include <vector>

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;

// Owns the fourteen piles in their fixed order (the pile numbers of move records) and answers where a
// dropped run lands, where a tapped run goes and which foundation takes a card.
class MoveRule : public Singleton<MoveRule> {
public:
    // The fourteen piles by index.
    std::vector<CardSlot*> allCardSlot;
    // Index of the first foundation.
    int siteIndex = 0;
    // Index of the waste.
    int drawIndex = 5;
    // Index of the stock.
    int deckIndex = 6;
    // Index of the first column.
    int anchorIndex = 7;

    // Creates the fourteen piles for the live controller; called once when the table starts.
    void Init();
    // The waste and the stock.
    CardDraw* GetCardDraw() const;
    CardDeck* GetCardDeck() const;
    // The four foundations, in index order.
    std::vector<CardSite*> GetCardSites() const;
    // The seven columns, left to right.
    std::vector<CardAnchor*> GetCardAnchor() const;
    // The pile a dropped run lands on: it must lie over the pile and be accepted there.
    bool Release(const std::vector<CardBase*>& cardList, CardSlot*& targetSlot) const;
    // The pile a tapped run goes to: a foundation for a single card, else the first accepting column.
    bool SmartMove(const std::vector<CardBase*>& cardList, CardSlot* sourceSlot, CardSlot*& targetSlot) const;
    // The first foundation other than the source that takes card.
    bool SmartMoveSite(CardBase* card, CardSlot* sourceSlot, CardSlot*& targetSlot) const;

private:
    CardSlot* SlotAt(int index) const;
};
