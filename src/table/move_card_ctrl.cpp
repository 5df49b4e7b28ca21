/*
 * Moves a run in one of two ways. A drag collects its movement in moveDelta, and OnUpdate shifts
 * the cards by it; an animated move hands each card its own flight through MoveTo, and OnUpdate
 * merely compares positions until the cards have landed. Finish then resets the controller and
 * reports which kind of move ended. The run, its places, the state and the callback are shared by
 * both ways, so one controller handles one run at a time.
 */
#include "table/move_card_ctrl.h"

#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/table_vector.h"

MoveCardCtrl::MoveCardCtrl(CardSlot* slot) : sourceSlot(slot) {}

void MoveCardCtrl::Clear() {
    cardList.clear();
    movePosition.clear();
    finCallback = nullptr;
    state = State::none;
}

// The argument must not be this controller's own cardList, because Clear empties that before the
// loop reads it.
void MoveCardCtrl::Set(const std::vector<CardBase*>& cards) {
    Clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetDepth(depth + static_cast<int>(i));
        cardList.push_back(cards[i]);
    }
}

void MoveCardCtrl::Move(const platform::Vec3& move) {
    if (!cardList.empty()) {
        moveDelta += move;
    }
}

void MoveCardCtrl::MoveCards(const std::vector<CardBase*>& cards,
                             const std::vector<platform::Vec3>& positions, Callback<State> callback) {
    // A run still in flight is forgotten here, and its callback will not run.
    Clear();
    finCallback = std::move(callback);
    cardList = cards;
    movePosition = positions;
    for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i) {
        cardList[i]->MoveTo(movePosition[i], speedRate);
    }
    state = State::smart_move;
}

void MoveCardCtrl::SmartMove(const std::vector<CardBase*>& cards, Callback<State> callback) {
    Set(cards);
    finCallback = std::move(callback);
    movePosition = sourceSlot->GetEmptyPosition(static_cast<int>(cardList.size()));
    for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i) {
        cardList[i]->MoveTo(movePosition[i], speedRate);
    }
    state = State::smart_move;
}

void MoveCardCtrl::ReverseMove(Callback<State> callback) {
    finCallback = std::move(callback);
    // Relies on cardList still being the top Count() cards of the pile. They come off first so
    // that GetEmptyPosition answers with the places they held before the drag, not places above
    // them. AddCards then puts them back at once, while their flights are still under way.
    const std::vector<CardBase*> run = sourceSlot->PopCards(Count());
    movePosition = sourceSlot->GetEmptyPosition(static_cast<int>(run.size()));
    for (size_t i = 0; i < run.size() && i < movePosition.size(); ++i) {
        run[i]->MoveTo(movePosition[i], speedRate);
    }
    sourceSlot->AddCards(run);
    state = State::reverse_move;
}

bool MoveCardCtrl::AllArrived() const {
    for (size_t i = 0; i < movePosition.size(); ++i) {
        // More places than cards counts as not arrived, while cards beyond the last place are not
        // checked.
        if (i >= cardList.size() || !TableVector::Same(cardList[i]->GetPosition(), movePosition[i])) {
            return false;
        }
    }
    return true;
}

void MoveCardCtrl::Finish(State finished) {
    // Cleared before the callback runs, so a callback may start the next move on this controller.
    Callback<State> callback = std::move(finCallback);
    Clear();
    if (callback) {
        callback(finished);
    }
}

void MoveCardCtrl::OnUpdate() {
    switch (state) {
    case State::none:
    case State::hint_move:
        return;
    case State::normal_move:
        if (!(moveDelta == platform::Vec3{})) {
            for (CardBase* card : cardList) {
                card->Object()->SetLocalPosition(card->GetPosition() + moveDelta);
            }
            // Movement is used up once applied: two Move calls of 3 and 5 units before a frame
            // shift the run by 8, and the next frame adds nothing.
            moveDelta = {};
        }
        return;
    case State::smart_move:
        // AllArrived is true for an empty list of places, so without this check a run with nowhere
        // to go would report a landing.
        if (cardList.empty() || movePosition.empty()) {
            return;
        }
        if (AllArrived()) {
            Finish(State::smart_move);
        }
        return;
    case State::reverse_move:
        if (movePosition.empty()) {
            return;
        }
        if (AllArrived()) {
            Finish(State::reverse_move);
        }
        return;
    }
}
