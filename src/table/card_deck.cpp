/*
 * Keeps the stock as a list whose front is the top card, while the base pile takes its cards from
 * the back. A tap cuts cards off the front, hands them to the waste and records the draw. Once the
 * list is empty, a release on the pile's own place makes the waste give its cards back through
 * AddCards, and undo returns a draw to the front through OnReverseMove. Draws, releases and undos
 * only ask for a new layout through needRefresh; the base class carries it out during its update.
 */
#include "table/card_deck.h"

#include "platform/ui/event_listener.h"
#include "settings/game_setting.h"
#include "settings/sound_manager.h"
#include "table/card_draw.h"
#include "table/move.h"
#include "table/move_card_ctrl.h"
#include "table/move_history.h"
#include "table/move_rule.h"
#include "table/pile_index.h"
#include "table/table_host.h"

#include <algorithm>

void CardDeck::Awake() {
    platform::EventListener::Get(Object())->onPress = [this](bool pressed) { OnPress(pressed); };
}

void CardDeck::Init(TableHost* tableHost, int index) {
    CardSlot::Init(tableHost, index);
    type = "CardDeck";
}

void CardDeck::AddCards(const std::vector<CardBase*>& cards) {
    for (CardBase* card : cards) {
        card->SetSlot(this);
        card->Flip(false, false);
        card->clickable = false;
        cardStack.push_back(card);
    }
}

CardBase* CardDeck::GetTopCard() {
    return cardStack.empty() ? nullptr : cardStack.front();
}

std::vector<platform::Vec3> CardDeck::GetEmptyPosition(int num) {
    // A negative num is raised to 0 first, as casting it to size_t would ask for a huge vector.
    return std::vector<platform::Vec3>(static_cast<size_t>(std::max(num, 0)), GetPosition());
}

void CardDeck::Refresh() {
    for (CardBase* card : cardStack) {
        card->SetPosition(GetPosition());
        card->SetDepth(baseDepth);
        card->clickable = false;
        card->HideShadows();
    }
    // Must follow the loop, which left every card unclickable and at one depth; the extra step
    // lifts the top card over the rest.
    if (CardBase* top = GetTopCard()) {
        top->SetDepth(baseDepth + 1);
        top->clickable = true;
        top->Flip(false, false);
    }
}

bool CardDeck::OnTapCard(CardBase* /*card*/) {
    if (cardStack.empty()) {
        return false;
    }
    // The game's own draw mode: the setting takes effect at the next deal.
    const int mode = host != nullptr ? host->DrawCount() : GameSetting::Instance().cardMode;
    // A short stock gives what it has: with a mode of 3 and 2 cards left, n is 2, the move records
    // 2 and the three-card sound plays.
    const int n = std::min(mode, Count());
    SoundManager::Instance().PlaySound(n == 1 ? "draw_card1-wav" : "draw_card3-wav");
    std::vector<CardBase*> drawn(cardStack.begin(), cardStack.begin() + n);
    cardStack.erase(cardStack.begin(), cardStack.begin() + n);
    if (CardDraw* waste = MoveRule::Instance().GetCardDraw()) {
        waste->SmartMove(drawn, this);
    }
    MoveHistory::Instance().Add(Move::CreateMove(anchorIndex, PileIndex::kWaste, n, false, 0, true));
    if (host != nullptr) {
        host->CheckGamePoint();
    }
    needRefresh = true;
    return false;
}

void CardDeck::OnPress(bool state) {
    if (!cardStack.empty() || state) {
        return;
    }
    // The stock's own place is not a card, so it asks the controller itself.
    if (host != nullptr && !host->Clickable()) {
        return;
    }
    if (CardDraw* waste = MoveRule::Instance().GetCardDraw()) {
        waste->RecycleCards();
    }
    needRefresh = true;
}

void CardDeck::OnDragCard(CardBase* /*card*/) {}

void CardDeck::OnDraging(CardBase* /*card*/, const platform::Vec3& /*delta*/) {}

bool CardDeck::OnDropCard(CardBase* /*card*/) {
    return false;
}

void CardDeck::OnReverseMove(const std::vector<CardBase*>& cards, bool /*flip*/) {
    moveCtrl->SmartMove(cards, [this](MoveCardCtrl::State) { needRefresh = true; });
    for (CardBase* card : cards) {
        card->SetSlot(this);
        // Every stock card lies face down, not only the one on top.
        card->Flip(false, false);
        card->clickable = false;
        // Each card goes in at the front, so the list has to arrive last drawn first: d3, d2, d1
        // leaves the stock as d1, d2, d3, with d1 drawn next. ReverseMove turns the list round for
        // moves that have reverse set.
        cardStack.insert(cardStack.begin(), card);
    }
    if (host != nullptr) {
        host->CheckGamePoint();
    }
}
