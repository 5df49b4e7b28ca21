#pragma once

#include "core/callback.h"
#include "platform/scene/vec3.h"

#include <vector>

class CardBase;
class CardSlot;

// Moves a run of cards as one: carries a dragged run, sends a run to its places and reports when every
// card has landed, and slides a refused run back. The flights themselves are the cards' own tweens.
class MoveCardCtrl {
public:
    // Idle, carrying a drag, flying a run to its places, sliding a refused run back; hint_move is unused.
    enum class State { none = 0, normal_move = 1, smart_move = 2, reverse_move = 3, hint_move = 4 };

    // A controller owned by (and aiming at) slot.
    explicit MoveCardCtrl(CardSlot* slot);

    // The run, bottom first.
    std::vector<CardBase*> cardList;
    // Where each card of the run is flying to.
    std::vector<platform::Vec3> movePosition;
    // Speed factor handed to the cards' flights.
    float speedRate = 1;
    // Depth of the first card of a run taken with Set, above every pile.
    int depth = 1000;
    // Drag movement not applied yet.
    platform::Vec3 moveDelta;
    // What the controller is doing.
    State state = State::none;
    // The pile that owns the controller.
    CardSlot* sourceSlot = nullptr;
    // Run once when an animated move has finished.
    Callback<State> finCallback;

    // How many cards the run holds.
    int Count() const { return static_cast<int>(cardList.size()); }
    // Forgets the run, the targets and the callback.
    void Clear();
    // Sets what the controller is doing.
    void SetState(State s) { state = s; }
    // Takes the cards as the run, raising card i to depth + i.
    void Set(const std::vector<CardBase*>& cards);
    // Adds to the drag displacement applied at the next step.
    void Move(const platform::Vec3& move);
    // Flies cards to positions (depths unchanged); callback runs once all have landed.
    void MoveCards(const std::vector<CardBase*>& cards, const std::vector<platform::Vec3>& positions,
                   Callback<State> callback);
    // Flies cards to the free places of the owning pile, asked before the pile takes them.
    void SmartMove(const std::vector<CardBase*>& cards, Callback<State> callback);
    // Takes the run off the owning pile, slides it back to the pile's free places and puts it on again.
    void ReverseMove(Callback<State> callback);
    // The per-frame step: applies drag movement or watches for the landing.
    void OnUpdate();

private:
    bool AllArrived() const;
    void Finish(State finished);
};
