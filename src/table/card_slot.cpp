/*
 * Implements the behaviour shared by the piles: holding cards, laying them out, and moving them by
 * tap, drag and undo. cardStack runs from the bottom card to the top one at the back. A tap or
 * drag reads a run from it without removing it, asks MoveRule for a target, and only then lets the
 * target add the cards, removes them here and records the move. Undo runs the other way, from the
 * pile that received the cards to the one that gave them. Layout is deferred: changes set
 * needRefresh, and Update acts on it before it advances moveCtrl.
 */
#include "table/card_slot.h"

#include "platform/engine.h"
#include "settings/sound_manager.h"
#include "table/move.h"
#include "table/move_card_ctrl.h"
#include "table/move_history.h"
#include "table/move_rule.h"
#include "table/table_host.h"

#include <algorithm>
#include <cmath>

// Defined here, where MoveCardCtrl is complete, so that the owned controller can be destroyed.
CardSlot::CardSlot() = default;
CardSlot::~CardSlot() = default;

const char* CardSlot::TemplateOf(Type kind) {
    switch (kind) {
    case Type::empty:
        return "Prefabs/CardSlot";
    case Type::deck:
        return "Prefabs/CardDeck";
    case Type::draw:
        return "Prefabs/CardDraw";
    case Type::site:
        return "Prefabs/CardSite";
    case Type::anchor:
        return "Prefabs/CardAnchor";
    }
    // Reached only by a value outside the enumerators; Create then returns nullptr as well.
    return nullptr;
}

platform::SceneObject* CardSlot::Create(Type kind) {
    const char* path = TemplateOf(kind);
    if (path == nullptr) {
        return nullptr;
    }
    auto& engine = platform::Engine::Current();
    return engine.GetResources().Instantiate(path, engine.Scenes());
}

void CardSlot::Init(TableHost* tableHost, int index) {
    type = "CardSlot";
    placeCardSound = "place_card-wav";
    dropCardSound = "place_card-wav";
    host = tableHost;
    anchorIndex = index;
    // Taps, drags, drops and undo use moveCtrl unchecked, so Init must come before them; only the
    // update path allows for its absence.
    moveCtrl = std::make_unique<MoveCardCtrl>(this);
}

std::string CardSlot::ToJsonString() {
    CardSlotData data;
    data.anchorIndex = anchorIndex;
    for (CardBase* card : cardStack) {
        data.cards.push_back(card->ToCardData());
    }
    return platform::ToJson(data);
}

bool CardSlot::FromJsonString(const std::string& data, const std::vector<CardBase*>& deck) {
    const auto stored = platform::FromJson<CardSlotData>(data);
    if (!stored) {
        platform::Log::Warning("[CardSlot] " + type + ": stored pile is not readable");
        return false;
    }
    // Every entry is checked before anything changes, so a damaged pile leaves the table as it was.
    std::vector<CardBase*> cards;
    for (const CardBase::CardData& entry : stored->cards) {
        auto found = std::find_if(deck.begin(), deck.end(), [&](const CardBase* card) {
            return static_cast<int>(card->suit) == entry.suit && card->rank == entry.rank;
        });
        if (found == deck.end()) {
            platform::Log::Warning("[CardSlot] " + type +
                                   ": stored pile names a card that is not in the deck");
            return false;
        }
        // The same pointer twice would put one card in the pile at two places.
        if (std::find(cards.begin(), cards.end(), *found) != cards.end()) {
            platform::Log::Warning("[CardSlot] " + type + ": stored pile names the same card twice");
            return false;
        }
        cards.push_back(*found);
    }
    // Faces are set before AddCards because a pile's own AddCards may turn the cards again, and
    // its choice has to win: the stock turns them down, the waste up.
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->Flip(stored->cards[i].flip, false);
    }
    // Nothing is cleared first, so stored cards go on top of any the pile already holds.
    AddCards(cards);
    needRefresh = true;
    return true;
}

void CardSlot::SetParent(platform::SceneObject* parent) {
    Object()->SetParent(parent, false);
    Object()->SetLocalScale({1, 1, 1});
    Object()->SetLocalPosition({});
    parentPosition = parent != nullptr ? parent->LocalPosition() : platform::Vec3{};
    needRefresh = true;
}

void CardSlot::AddCards(const std::vector<CardBase*>& cards) {
    for (CardBase* card : cards) {
        card->SetSlot(this);
        cardStack.push_back(card);
    }
}

void CardSlot::Refresh() {
    for (size_t i = 0; i < cardStack.size(); ++i) {
        CardBase* card = cardStack[i];
        card->SetPosition(GetPosition());
        card->state = CardBase::State::ide;
        card->SetDepth(baseDepth + static_cast<int>(i));
    }
}

CardBase* CardSlot::GetTopCard() {
    return cardStack.empty() ? nullptr : cardStack.back();
}

CardBase* CardSlot::GetLastCard() {
    return cardStack.empty() ? nullptr : cardStack.front();
}

void CardSlot::FlipTopCard(bool /*flip*/) {}

void CardSlot::OnDenySmartMove(const std::vector<CardBase*>& cards) {
    SoundManager::Instance().PlaySound("card_error-wav");
    StartTask(ShakeCards(cards));
}

// Takes the list by value: a coroutine keeps its own copy of such a parameter, so the task doesn't
// depend on the caller's vector after a suspension.
platform::FrameTask CardSlot::ShakeCards(std::vector<CardBase*> cards) {
    for (CardBase* card : cards) {
        card->ShakeCard();
    }
    co_await platform::NextFrame();
}

void CardSlot::OnReverseMove(const std::vector<CardBase*>& cards, bool flip) {
    // The move had uncovered this card and turned it up. It must be turned back before the
    // returning cards are added, while it is still the top one.
    if (flip) {
        FlipTopCard(false);
    }
    moveCtrl->SmartMove(cards, [this](MoveCardCtrl::State) { needRefresh = true; });
    AddCards(cards);
    if (host != nullptr) {
        host->CheckGamePoint();
    }
}

// Called on the pile the cards went to. It takes the last move.count cards off and hands them to
// the pile numbered move.from, which puts them back in its own way through OnReverseMove.
void CardSlot::ReverseMove(const Move& move) {
    std::vector<CardBase*> cards = PopCards(move.count);
    // PopCards gives nothing when the count is too large, so a move that doesn't fit leaves this
    // pile whole.
    if (cards.empty()) {
        platform::Log::Warning("[CardSlot] " + type +
                               ": an undone move names more cards than the pile holds");
        return;
    }
    // A draw takes cards from the front of the stock, so its undo needs them in the opposite
    // order; other piles take them back bottom card first.
    if (move.reverse) {
        std::reverse(cards.begin(), cards.end());
    }
    const auto& slots = MoveRule::Instance().allCardSlot;
    CardSlot* from = move.from >= 0 && static_cast<size_t>(move.from) < slots.size()
                         ? slots[static_cast<size_t>(move.from)]
                         : nullptr;
    if (from == nullptr) {
        // Nowhere to send them back to: they stay here rather than leave the table.
        AddCards(cards);
        platform::Log::Warning("[CardSlot] an undone move names no pile " + std::to_string(move.from));
    } else {
        from->OnReverseMove(cards, move.flip);
    }
    needRefresh = true;
}

void CardSlot::SmartMove(const std::vector<CardBase*>& cards, CardSlot* /*source*/) {
    // The flight is requested before the cards join the pile. GetEmptyPosition steps past every
    // card in cardStack, so adding them first would shift any place it works out for them.
    moveCtrl->SmartMove(cards, [this](MoveCardCtrl::State) { needRefresh = true; });
    AddCards(cards);
}

void CardSlot::AfterMove() {
    // The point check is skipped once the win check reports a win.
    if (host != nullptr && !host->CheckGameWin()) {
        host->CheckGamePoint();
    }
}

void CardSlot::OnPrepareSmartMove(const std::vector<CardBase*>& cards, CardSlot* target) {
    target->SmartMove(cards, target);
    // Removal goes by count, not by card, so cards must be exactly the top run of this pile.
    PopCards(static_cast<int>(cards.size()));
    bool flip = false;
    // The check must follow the removal, to see the card just uncovered. The flag goes into the
    // move so that undo knows to turn that card down again.
    if (CardBase* top = GetTopCard(); top != nullptr && !top->IsFlip()) {
        FlipTopCard(true);
        flip = true;
    }
    MoveHistory::Instance().Add(
        Move::CreateMove(anchorIndex, target->anchorIndex, static_cast<int>(cards.size()), flip, 0, false));
    needRefresh = true;
}

bool CardSlot::OnTapCard(CardBase* card) {
    if (!card->IsFlip()) {
        return false;
    }
    // The run is only read here, so a refused tap has nothing to put back. It is empty when the
    // card isn't in this pile.
    std::vector<CardBase*> run = PopTapCards(card, false);
    // Ends a shake that may still be running from an earlier refusal.
    ResetCards(run);
    if (run.empty()) {
        return false;
    }
    CardSlot* target = nullptr;
    if (MoveRule::Instance().SmartMove(run, this, target)) {
        OnPrepareSmartMove(run, target);
        SoundManager::Instance().PlaySound(placeCardSound);
        AfterMove();
    } else {
        OnDenySmartMove(run);
    }
    return false;
}

void CardSlot::OnDragCard(CardBase* card) {
    if (!card->IsFlip() || !card->Dragable()) {
        return;
    }
    std::vector<CardBase*> run = PopTapCards(card, false);
    // The pile may have changed under the finger since the player saw it (a card flying in covers this
    // one): the press lifts only what the rules allow now.
    if (!MayLift(run)) {
        return;
    }
    // A card caught in flight stays where the finger took it instead of jumping to where it was going.
    for (CardBase* grabbed : run) {
        grabbed->SetPosition(grabbed->GetPosition());
    }
    ResetCards(run);
    // MayLift refuses an empty run here, but a pile with its own rule might let one through.
    if (run.empty()) {
        return;
    }
    moveCtrl->Set(run);
    // From here until the state changes, RefreshNow holds the layout back; the cards themselves
    // stay in cardStack for the whole drag.
    moveCtrl->SetState(MoveCardCtrl::State::normal_move);
    card->state = CardBase::State::drag;
}

void CardSlot::OnDraging(CardBase* /*card*/, const platform::Vec3& delta) {
    // Only x and y are passed on, so a drag adds nothing to z.
    moveCtrl->Move({delta.x, delta.y, 0});
}

void CardSlot::DropCard(const std::vector<CardBase*>& cardList) {
    AddCards(cardList);
    needRefresh = true;
}

bool CardSlot::OnDropCard(CardBase* /*card*/) {
    // Movement that arrived in this very frame counts too: the run is judged where the finger let go.
    if (moveCtrl->state == MoveCardCtrl::State::normal_move) {
        moveCtrl->OnUpdate();
    }
    // A copy, so the run stays intact for the target and the history whatever the controller does
    // with its own list.
    const std::vector<CardBase*> run = moveCtrl->cardList;
    for (CardBase* card : run) {
        card->state = CardBase::State::ide;
    }
    CardSlot* target = nullptr;
    if (MoveRule::Instance().Release(run, target)) {
        target->DropCard(run);
        // The target has added the run by now; this takes the same cards off the source, where
        // they stayed during the drag.
        PopCards(moveCtrl->Count());
        SoundManager::Instance().PlaySound(dropCardSound);
        bool flip = false;
        if (CardBase* top = GetTopCard(); top != nullptr && !top->IsFlip()) {
            FlipTopCard(true);
            flip = true;
        }
        MoveHistory::Instance().Add(
            Move::CreateMove(anchorIndex, target->anchorIndex, static_cast<int>(run.size()), flip, 0, false));
        // Leaving normal_move lets RefreshNow lay this pile out again.
        moveCtrl->SetState(MoveCardCtrl::State::none);
        AfterMove();
        needRefresh = true;
        return true;
    }
    // Nothing was removed from cardStack, so a refused drop only has to bring the cards back into
    // place.
    moveCtrl->ReverseMove([this](MoveCardCtrl::State) { needRefresh = true; });
    return false;
}

bool CardSlot::IsOverlap(CardBase* card) {
    const CardBase* top = GetTopCard();
    const platform::Vec3 reference = top != nullptr ? top->GetPosition() : GetPosition();
    const platform::Vec3 at = card->GetPosition();
    // Measured from the top card, or from the pile's place when it is empty. Both limits are
    // strict: an offset of 59 across and 109 down counts, one of 60 across doesn't.
    return std::fabs(reference.x - at.x) < 60 && std::fabs(reference.y - at.y) < 110;
}

// A plain pile takes no card; piles that accept some override this.
bool CardSlot::CanDropCard(CardBase* /*card*/) {
    return false;
}

std::vector<platform::Vec3> CardSlot::GetEmptyPosition(int num) {
    std::vector<platform::Vec3> positions;
    const platform::Vec3 base = GetPosition();
    float y = base.y;
    for (const CardBase* card : cardStack) {
        // After one face-down and two face-up cards, the first free place is one unflipCardSpace
        // and two flipCardSpace below the pile, and each further place is one flipCardSpace lower.
        y -= card->IsFlip() ? flipCardSpace : unflipCardSpace;
    }
    for (int i = 0; i < num; ++i) {
        positions.push_back({base.x, y, base.z});
        y -= flipCardSpace;
    }
    return positions;
}

CardBase* CardSlot::PopTopCard(bool remove) {
    if (cardStack.empty()) {
        return nullptr;
    }
    CardBase* top = cardStack.back();
    if (remove) {
        cardStack.pop_back();
    }
    return top;
}

std::vector<CardBase*> CardSlot::PopTapCards(CardBase* card, bool removeCard) {
    auto at = std::find(cardStack.begin(), cardStack.end(), card);
    if (at == cardStack.end()) {
        return {};
    }
    // Takes the card and all above it: from A, B, C, D, tapping C gives C, D.
    std::vector<CardBase*> run(at, cardStack.end());
    if (removeCard) {
        cardStack.erase(at, cardStack.end());
    }
    return run;
}

bool CardSlot::MayLift(const std::vector<CardBase*>& run) const {
    // One card means the top card, since a covered card always brings those above it along.
    return run.size() == 1;
}

// All or nothing: with three cards, asking for four removes none. The result keeps pile order,
// bottom card first.
std::vector<CardBase*> CardSlot::PopCards(int num) {
    if (num < 0 || num > Count()) {
        return {};
    }
    std::vector<CardBase*> cards(cardStack.end() - num, cardStack.end());
    cardStack.erase(cardStack.end() - num, cardStack.end());
    return cards;
}

void CardSlot::ResetCards(const std::vector<CardBase*>& cards) {
    for (CardBase* card : cards) {
        card->StopShaking();
    }
}

void CardSlot::RefreshNow() {
    // While the player drags a run out of this pile the layout waits, so the run stays under the finger.
    const bool dragging = moveCtrl && moveCtrl->state == MoveCardCtrl::State::normal_move;
    if (needRefresh && !dragging) {
        // Cleared before the call, so a request made during Refresh is kept for the next update. A
        // request that arrives during a drag also waits, as the flag stays set.
        needRefresh = false;
        Refresh();
    }
}

void CardSlot::Update() {
    // Layout goes first and the controller second, so the controller has the last word on the
    // cards it is moving in this frame.
    RefreshNow();
    if (moveCtrl) {
        moveCtrl->OnUpdate();
    }
}
