/*
 * Runs the hint film as a state machine that OnUpdate steps once per frame. HintMove loads the
 * copies, asks the target pile for the places they would take and enters show_frame; from there
 * the film passes through a 500 ms pause, the flight, another 500 ms pause and hide_all, where the
 * callback runs. The pauses follow the wall clock, while the flight follows the frame time.
 */
#include "table/hint_move_ctrl.h"

#include "platform/engine.h"
#include "platform/time/time.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/table_vector.h"

void HintMoveCtrl::Set(const std::vector<CardBase*>& cards) {
    Clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->SetDepth(depth + static_cast<int>(i));
        cardList.push_back(cards[i]);
    }
}

// Leaves finCallback, hintGo and hintMovePosition alone. Speed must go back to 0, since that value
// tells FlightStep to work out a new one.
void HintMoveCtrl::Clear() {
    cardList.clear();
    movePosition.clear();
    state = State::none;
    speed = 0;
}

void HintMoveCtrl::SetState(State s, int delay) {
    if (delay <= 0) {
        state = s;
        return;
    }
    tickCount = GetTickCount() + delay;
    state = State::delay;
    delayState = s;
}

std::int64_t HintMoveCtrl::GetTickCount() {
    return platform::Engine::Current().Clock().UnixMillis();
}

void HintMoveCtrl::HintMove(const std::vector<CardBase*>& cards, platform::SceneObject* hint,
                            Callback<State> callback) {
    Set(cards);
    finCallback = std::move(callback);
    hintGo = hint;
    movePosition = sourceSlot != nullptr ? sourceSlot->GetEmptyPosition(static_cast<int>(cardList.size()))
                                         : std::vector<platform::Vec3>{};
    if (!movePosition.empty()) {
        const platform::Vec3 first = movePosition.front();
        const platform::Vec3 last = movePosition.back();
        // The frame aims at the middle of the run: with the first place at y 100 and the last at y
        // 40, it flies to 100 - 60 / 2 = 70.
        hintMovePosition = {first.x, first.y - (first.y - last.y) / 2, 0};
    }
    state = State::show_frame;
}

void HintMoveCtrl::OnUpdate() {
    if (state != State::none) {
        // The delays and the ghost's flight are timed here, frame by frame: keep the engine awake.
        platform::Engine::Current().RequestFrame();
    }
    switch (state) {
    case State::none:
        return;
    case State::delay:
        if (GetTickCount() >= tickCount) {
            // Only the state changes here; the work of delayState starts on the next frame.
            state = delayState;
        }
        return;
    case State::show_frame:
        SetState(State::hint_move, 500);
        return;
    case State::hint_move:
        FlightStep();
        return;
    case State::hide_all: {
        // The callback is moved out and the film reset before the call, so the callback may start
        // another hint on this controller without having it wiped afterwards.
        Callback<State> callback = std::move(finCallback);
        Clear();
        if (callback) {
            callback(State::hint_move);
        }
        return;
    }
    }
}

void HintMoveCtrl::FlightStep() {
    if (cardList.empty() || movePosition.empty()) {
        return;
    }
    if (speed == 0) {
        // The speed comes from the first copy that still has a way to go, so that the first copy covers
        // its way in 128/300 s; copies that already stand on their places do not stall the flight.
        for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i) {
            const float way = (movePosition[i] - cardList[i]->GetPosition()).Length();
            if (way > 0) {
                // A way of 256 units gives 256 * 300 / 128 = 600 units per second, which takes
                // about 0.43 s. The other copies and the frame share this speed, so a longer way
                // takes longer.
                speed = way * 300.0f / 128.0f;
                break;
            }
        }
    }
    const float step = speed * platform::Time::DeltaTime();
    bool arrived = true;
    for (size_t i = 0; i < cardList.size() && i < movePosition.size(); ++i) {
        // A copy without a matching place is neither moved nor waited for.
        cardList[i]->SetPosition(TableVector::MoveTowards(cardList[i]->GetPosition(), movePosition[i], step));
        if (!TableVector::Same(cardList[i]->GetPosition(), movePosition[i])) {
            arrived = false;
        }
    }
    if (hintGo != nullptr) {
        hintGo->SetLocalPosition(TableVector::MoveTowards(hintGo->LocalPosition(), hintMovePosition, step));
    }
    if (arrived) {
        SetState(State::hide_all, 500);
    }
}
