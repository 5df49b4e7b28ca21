/*
 * Runs the waste as a three-place fan whose places are worked out in advance and stored. Two
 * controllers share the motion: moveCtrl from the base class flies arriving cards in, while
 * stackMove slides the two cards that already lay on top. Arrivals therefore close the fan before
 * the new cards join cardStack, and departures open it after the leaving cards are gone. Both
 * slides finish by asking for Refresh, which sets the final positions, depths, shadows and
 * clickability from cardStack alone.
 */
#include "table/card_draw.h"

#include "table/card_deck.h"
#include "table/move.h"
#include "table/move_card_ctrl.h"
#include "table/move_history.h"
#include "table/move_rule.h"
#include "table/table_host.h"

namespace {
constexpr float kFanStep = 35;
} // namespace

// Constructor and destructor are defined here, where MoveCardCtrl is a complete type, because a
// unique_ptr needs that to destroy what it owns.
CardDraw::CardDraw() = default;
CardDraw::~CardDraw() = default;

void CardDraw::ComputeFan() {
    const platform::Vec3 at = GetPosition();
    // With the pile at x = 200 the places are 130, 165 and 200.
    leftSlot = at - platform::Vec3{2 * kFanStep, 0, 0};
    centerSlot = at - platform::Vec3{kFanStep, 0, 0};
    rightSlot = at;
}

void CardDraw::Init(TableHost* tableHost, int index) {
    CardSlot::Init(tableHost, index);
    type = "CardDraw";
    stackMove = std::make_unique<MoveCardCtrl>(this);
    baseDepth = 100;
    ComputeFan();
}

void CardDraw::SetParent(platform::SceneObject* parent) {
    CardSlot::SetParent(parent);
    // The fan places are stored values, so they must be worked out again whenever the pile itself
    // is moved.
    ComputeFan();
    needRefresh = true;
}

void CardDraw::AddCards(const std::vector<CardBase*>& cards) {
    for (CardBase* card : cards) {
        card->Flip(true, false);
        card->SetSlot(this);
        card->clickable = false;
        cardStack.push_back(card);
    }
}

bool CardDraw::FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) {
    // The base loader adds the cards through this class's AddCards, so they end up face up
    // whatever flip the stored data gave them.
    if (!CardSlot::FromJsonString(data, deck)) {
        return false;
    }
    for (CardBase* card : cardStack) {
        card->SetPosition(leftSlot);
    }
    if (!cardStack.empty()) {
        cardStack.back()->SetPosition(rightSlot);
    }
    if (cardStack.size() >= 2) {
        cardStack[cardStack.size() - 2]->SetPosition(centerSlot);
    }
    return true;
}

std::vector<platform::Vec3> CardDraw::GetEmptyPosition(int num) {
    std::vector<platform::Vec3> positions;
    if (num <= 0) {
        return positions;
    }
    if (num == 1) {
        return {rightSlot};
    }
    // For five cards this gives left, left, left, centre, right; for two it adds no left places.
    positions.assign(static_cast<size_t>(num - 2), leftSlot);
    positions.push_back(centerSlot);
    positions.push_back(rightSlot);
    return positions;
}

void CardDraw::Refresh() {
    const size_t count = cardStack.size();
    // Turned first, as turning a card face up also shows its shadows.
    if (count > 0) {
        cardStack[0]->Flip(true, false);
    }
    for (size_t i = 0; i < count; ++i) {
        CardBase* card = cardStack[i];
        card->SetDepth(baseDepth + static_cast<int>(i));
        // Only the three cards one can see cast shadows; a card that comes up again gets its own back.
        if (i + 3 < count) {
            // With five cards, indexes 0 and 1 come here, while 2, 3 and 4 show their shadows.
            card->HideShadows();
        } else {
            card->ShowShadows();
        }
        card->SetPosition(leftSlot);
    }
    if (count == 1) {
        cardStack[0]->SetPosition(rightSlot);
    } else if (count > 1) {
        cardStack[count - 2]->SetPosition(centerSlot);
        cardStack[count - 1]->SetPosition(rightSlot);
    }
    for (size_t i = 0; i < count; ++i) {
        cardStack[i]->clickable = i + 1 == count;
    }
}

void CardDraw::SmartMove(const std::vector<CardBase*>& cards, CardSlot* source) {
    // Has to run before the base call adds the new cards, since it slides whichever two cards are
    // on top of cardStack at that moment.
    CollapseCards(static_cast<int>(cards.size()));
    CardSlot::SmartMove(cards, source);
    for (CardBase* card : cards) {
        card->Flip(true, false);
    }
}

bool CardDraw::OnTapCard(CardBase* card) {
    if (card == GetTopCard()) {
        CardSlot::OnTapCard(card);
    }
    return false;
}

void CardDraw::OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) {
    CardSlot::OnPrepareSmartMove(cards, target);
    // The base call has already taken the cards out, so this slides the new top two: after C
    // leaves A, B, C, card B goes to the right place and A to the centre.
    ExpandCards();
}

bool CardDraw::OnDropCard(CardBase* card) {
    if (CardSlot::OnDropCard(card)) {
        ExpandCards();
        return true;
    }
    // The refused run is still in cardStack, so a plain layout is enough and the fan need not
    // open.
    needRefresh = true;
    return false;
}

void CardDraw::OnReverseMove(const std::vector<CardBase*>& cards, bool /*flip*/) {
    CollapseCards(static_cast<int>(cards.size()));
    moveCtrl->SmartMove(cards, [this](MoveCardCtrl::State) { needRefresh = true; });
    AddCards(cards);
    if (host != nullptr) {
        host->CheckGamePoint();
    }
}

void CardDraw::ReverseMove(const Move& move) {
    CardSlot::ReverseMove(move);
    // Runs on the waste when a draw is undone: the drawn cards have gone back, and the two now on
    // top move into the freed places.
    ExpandCards();
}

void CardDraw::RecycleCards() {
    if (cardStack.size() < 2) {
        return;
    }
    CardDeck* stock = MoveRule::Instance().GetCardDeck();
    if (stock == nullptr) {
        return;
    }
    const int count = Count();
    // The waste's bottom card lands at the front of the empty stock, so the cards will be drawn in
    // the same order as before. The list is cleared only after the stock has taken its entries and
    // count has been read.
    stock->AddCards(cardStack);
    MoveHistory::Instance().Add(Move::CreateMove(anchorIndex, stock->anchorIndex, count, false, 0, false));
    cardStack.clear();
    needRefresh = true;
}

void CardDraw::CollapseCards(int num) {
    // The slide starts from where the cards rest (not where a flight has got to), so quick draws in a row
    // still end on the fan's places.
    std::vector<CardBase*> cards;
    std::vector<platform::Vec3> positions;
    const size_t count = cardStack.size();
    if (count >= 1) {
        CardBase* top = cardStack[count - 1];
        cards.push_back(top);
        // Both cards aim for the left place when two or more arrive: the top moves 70 and the
        // second 35. For a single arrival the top moves 35 to the centre and the second 35 to the
        // left.
        positions.push_back(top->myPosition - platform::Vec3{num >= 2 ? 2 * kFanStep : kFanStep, 0, 0});
    }
    if (count >= 2) {
        CardBase* second = cardStack[count - 2];
        cards.push_back(second);
        positions.push_back(second->myPosition - platform::Vec3{kFanStep, 0, 0});
    }
    if (cards.empty()) {
        return;
    }
    stackMove->MoveCards(cards, positions, [this](MoveCardCtrl::State) { needRefresh = true; });
}

void CardDraw::ExpandCards(int /*num*/) {
    std::vector<CardBase*> cards;
    std::vector<platform::Vec3> positions;
    const size_t count = cardStack.size();
    if (count >= 1) {
        cards.push_back(cardStack[count - 1]);
        positions.push_back(rightSlot);
    }
    if (count >= 2) {
        cards.push_back(cardStack[count - 2]);
        positions.push_back(centerSlot);
    }
    if (cards.empty()) {
        return;
    }
    stackMove->MoveCards(cards, positions, [this](MoveCardCtrl::State) { needRefresh = true; });
}

void CardDraw::Update() {
    CardSlot::Update();
    // stackMove exists only after Init, so an update before that skips it.
    if (stackMove) {
        stackMove->OnUpdate();
    }
}
