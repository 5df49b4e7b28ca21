/*
 * Builds the piles once and then answers questions about where a run may go, without moving any
 * card itself. A pile's position in allCardSlot is its number, and the getters look piles up
 * through SlotAt and cast them to their kind. Release serves dropped runs and also asks for
 * overlap; SmartMove serves tapped runs and asks only whether the pile accepts the card. Both try
 * the foundations before the columns and take the first match.
 */
#include "table/move_rule.h"

#include "table/card_anchor.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_site.h"
#include "table/pile_index.h"

namespace {
// Returns nullptr, after logging, when the template cannot be made or lacks a component of type T;
// otherwise the pile is set up with its number before it is handed out.
template <class T> T* MakePile(TableHost* host, CardSlot::Type kind, int index) {
    platform::SceneObject* object = CardSlot::Create(kind);
    T* pile = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (pile == nullptr) {
        platform::Log::Error("[MoveRule] the template of pile " + std::to_string(index) + " has no pile");
        return nullptr;
    }
    pile->Init(host, index);
    return pile;
}
} // namespace

void MoveRule::Init(TableHost* host) {
    // The pushes below must follow the order of PileIndex. A pile that could not be made is still
    // pushed as nullptr, so that the piles after it keep their numbers.
    allCardSlot.clear();
    for (int i = 0; i < PileIndex::kFoundations; ++i) {
        allCardSlot.push_back(
            MakePile<CardSite>(host, CardSlot::Type::site, PileIndex::kFirstFoundation + i));
    }
    allCardSlot.push_back(MakePile<CardSlot>(host, CardSlot::Type::empty, PileIndex::kEmpty));
    allCardSlot.push_back(MakePile<CardDraw>(host, CardSlot::Type::draw, PileIndex::kWaste));
    allCardSlot.push_back(MakePile<CardDeck>(host, CardSlot::Type::deck, PileIndex::kStock));
    for (int i = 0; i < PileIndex::kColumns; ++i) {
        CardAnchor* column = MakePile<CardAnchor>(host, CardSlot::Type::anchor, PileIndex::kFirstColumn + i);
        if (column != nullptr) {
            // Capacities run from 1 to 7, left to right: the third column has i = 2, so it is pile
            // 9 with capacity 3.
            column->capacity = i + 1;
        }
        allCardSlot.push_back(column);
    }
}

CardSlot* MoveRule::SlotAt(int index) const {
    // The negative check comes first because the cast would turn -1 into a huge number; an index
    // outside the list gives nullptr.
    return index >= 0 && static_cast<size_t>(index) < allCardSlot.size()
               ? allCardSlot[static_cast<size_t>(index)]
               : nullptr;
}

CardDraw* MoveRule::GetCardDraw() const {
    return dynamic_cast<CardDraw*>(SlotAt(PileIndex::kWaste));
}

CardDeck* MoveRule::GetCardDeck() const {
    return dynamic_cast<CardDeck*>(SlotAt(PileIndex::kStock));
}

std::vector<CardSite*> MoveRule::GetCardSites() const {
    std::vector<CardSite*> sites;
    for (int i = PileIndex::kFirstFoundation; i < PileIndex::kFirstFoundation + PileIndex::kFoundations;
         ++i) {
        // The cast yields nullptr for a missing pile or one of another kind, and such a pile is
        // left out. The result can therefore be shorter than kFoundations, and a position in it
        // need not equal the pile number.
        if (auto* site = dynamic_cast<CardSite*>(SlotAt(i))) {
            sites.push_back(site);
        }
    }
    return sites;
}

std::vector<CardAnchor*> MoveRule::GetCardAnchor() const {
    std::vector<CardAnchor*> columns;
    for (int i = PileIndex::kFirstColumn; i < PileIndex::kFirstColumn + PileIndex::kColumns; ++i) {
        if (auto* column = dynamic_cast<CardAnchor*>(SlotAt(i))) {
            columns.push_back(column);
        }
    }
    return columns;
}

bool MoveRule::Release(const std::vector<CardBase*>& cardList, CardSlot*& targetSlot) const {
    if (cardList.empty()) {
        return false;
    }
    // The lowest card decides for the whole run, and its own slot tells which pile to pass over.
    // On false, targetSlot keeps its old value.
    CardBase* card = cardList.front();
    CardSlot* source = card->slot;
    // Foundations are tried for a single card only; a longer run goes straight to the columns.
    if (cardList.size() == 1) {
        for (CardSite* site : GetCardSites()) {
            if (site->EqualTo(source) || !site->IsOverlap(card)) {
                continue;
            }
            if (site->CanDropCard(card)) {
                targetSlot = site;
                return true;
            }
        }
    }
    for (CardAnchor* column : GetCardAnchor()) {
        if (column->EqualTo(source) || !column->IsOverlap(card)) {
            continue;
        }
        if (column->CanDropCard(card)) {
            targetSlot = column;
            return true;
        }
    }
    return false;
}

bool MoveRule::SmartMove(const std::vector<CardBase*>& cardList, CardSlot* sourceSlot,
                         CardSlot*& targetSlot) const {
    if (cardList.empty()) {
        return false;
    }
    CardBase* card = cardList.front();
    // SmartMoveSite looks at one card and knows nothing of the run's length, so the size has to be
    // checked before the call.
    if (cardList.size() == 1 && SmartMoveSite(card, sourceSlot, targetSlot)) {
        return true;
    }
    for (CardAnchor* column : GetCardAnchor()) {
        if (!column->EqualTo(sourceSlot) && column->CanDropCard(card)) {
            targetSlot = column;
            return true;
        }
    }
    return false;
}

bool MoveRule::SmartMoveSite(CardBase* card, CardSlot* sourceSlot, CardSlot*& targetSlot) const {
    for (CardSite* site : GetCardSites()) {
        // With several accepting foundations the lowest index wins, as GetCardSites returns them
        // in that order.
        if (!site->EqualTo(sourceSlot) && site->CanDropCard(card)) {
            targetSlot = site;
            return true;
        }
    }
    return false;
}
