/*
 * Decides which cards a column takes or gives up and works out where they lie. Refresh first has
 * Refactory choose the face-up spacing from the cards now in the stack, then places them from the
 * anchor downwards. GetEmptyPosition aims coming cards with the spacing left by the last
 * Refactory, so that must have run since the stack changed for the two to agree.
 */
#include "table/card_anchor.h"

#include "platform/engine.h"
#include "platform/ui/ui_root.h"

void CardAnchor::Init(TableHost* tableHost, int index) {
    CardSlot::Init(tableHost, index);
    flipCardSpace = defaultflipCardSpace;
    unflipCardSpace = 15;
    type = "CardAnchor_" + std::to_string(index);
}

bool CardAnchor::CanDropCard(CardBase* card) {
    const CardBase* top = GetTopCard();
    if (top == nullptr) {
        return card->rank == 13;
    }
    return top->rank == card->rank + 1 && !top->IsSameColor(card);
}

// The run is ordered from the top of the fan down, so 9, 8, 7 in alternating colours passes. A
// single face-up card passes as well, having no neighbour to compare with.
bool CardAnchor::MayLift(const std::vector<CardBase*>& run) const {
    if (run.empty()) {
        return false;
    }
    for (size_t i = 0; i < run.size(); ++i) {
        if (!run[i]->IsFlip()) {
            return false;
        }
        if (i > 0 && (run[i]->rank + 1 != run[i - 1]->rank || run[i]->IsSameColor(run[i - 1]))) {
            return false;
        }
    }
    return true;
}

std::vector<platform::Vec3> CardAnchor::GetEmptyPosition(int num) {
    std::vector<platform::Vec3> positions;
    const CardBase* top = GetTopCard();
    // Aimed from where the top card rests, so a card still in flight does not throw off the next one.
    platform::Vec3 at = top != nullptr ? top->myPosition : GetPosition();
    if (top != nullptr) {
        // The first step depends on the top card's face, the later ones are face-up steps. At
        // spacing 50, a face-down top at y 100 gives 85, 35, -15.
        at.y -= top->IsFlip() ? flipCardSpace : unflipCardSpace;
    }
    for (int i = 0; i < num; ++i) {
        positions.push_back(at);
        at.y -= flipCardSpace;
    }
    return positions;
}

platform::Vec3 CardAnchor::GetDealPosition() const {
    const platform::Vec3 at = GetPosition();
    return {at.x, at.y - static_cast<float>(cardStack.size()) * unflipCardSpace, at.z};
}

float CardAnchor::HeightLimit() {
    // The layout in force decides, not the window's shape: a landscape design has less height to give.
    // Whatever the window adds below the design is the column's too.
    const platform::UiRoot* root = platform::UiRoot::Find(platform::Engine::Current().Scenes());
    if (root == nullptr) {
        return kPortraitLimit;
    }
    return (root->LandscapeDesign() ? kLandscapeLimit : kPortraitLimit) + root->ExtraHeight();
}

void CardAnchor::Refactory() {
    float total = cardStack.empty() ? 0.0f : static_cast<float>(cardStack.front()->Height());
    int faceUp = 0;
    for (const CardBase* card : cardStack) {
        if (card->IsFlip()) {
            total += defaultflipCardSpace;
            ++faceUp;
        } else {
            total += unflipCardSpace;
        }
    }
    const float limit = HeightLimit();
    if (total > limit && faceUp >= 2) {
        // Only the gaps between face-up cards shrink, hence faceUp - 1 and the need for two of
        // them. With height 200, 6 cards down, 13 up and limit 700, total is 200 + 90 + 650 = 940;
        // the excess 240 over 12 gaps takes 20 off, leaving 30.
        flipCardSpace = defaultflipCardSpace - (total - limit) / static_cast<float>(faceUp - 1);
    } else {
        flipCardSpace = defaultflipCardSpace;
    }
}

void CardAnchor::Refresh() {
    Refactory();
    const platform::Vec3 base = GetPosition();
    float y = base.y;
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* card = cardStack[i];
        if (i > 0) {
            // The gap belongs to the card above: its face decides how much of it must show.
            y -= cardStack[i - 1]->IsFlip() ? flipCardSpace : unflipCardSpace;
        }
        card->SetPosition({base.x, y, base.z});
        card->SetDepth(baseDepth + static_cast<int>(i));
        if (card->IsFlip()) {
            card->clickable = true;
        }
    }
}

void CardAnchor::FlipTopCard(bool flip) {
    CardBase* top = GetTopCard();
    // A top card already lying that way is left alone, so its show clip does not play again and
    // its clickable flag stays.
    if (top != nullptr && top->IsFlip() != flip) {
        top->Flip(flip, true);
        top->clickable = flip;
    }
}

bool CardAnchor::HaveUnflipCard() const {
    for (const CardBase* card : cardStack) {
        if (!card->IsFlip()) {
            return true;
        }
    }
    return false;
}

std::vector<CardBase*> CardAnchor::GetFlippedCards() const {
    std::vector<CardBase*> cards;
    for (CardBase* card : cardStack) {
        if (card->IsFlip()) {
            cards.push_back(card);
        }
    }
    return cards;
}
