#pragma once

#include "core/singleton.h"

#include <vector>

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class CardSlot;
class TableHost;

// Owns the fourteen piles in their fixed order (the pile numbers of move records) and answers where a
// dropped run lands, where a tapped run goes and which foundation takes a card.
class MoveRule : public Singleton<MoveRule> {
public:
    // The fourteen piles by index (PileIndex).
    std::vector<CardSlot*> allCardSlot;

    // Creates the fourteen piles, which report their moves to host; called once when the table starts.
    void Init(TableHost* host);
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
