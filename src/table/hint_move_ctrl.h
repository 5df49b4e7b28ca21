#pragma once

#include "core/callback.h"
#include "platform/scene/vec3.h"

#include <cstdint>
#include <vector>

namespace platform {
class SceneObject;
}
class CardBase;
class CardSlot;

// Plays the hint's little film: ghost copies of the cards and the hint frame rest, fly at one steady speed
// to the places the run would take on the target pile, rest again, and the end is reported.
class HintMoveCtrl {
public:
    // Idle, pausing before delayState, just started, flying, over.
    enum class State { none = 0, delay = 1, show_frame = 2, hint_move = 3, hide_all = 4 };

    // The ghost copies, bottom first.
    std::vector<CardBase*> cardList;
    // Where each copy flies to.
    std::vector<platform::Vec3> movePosition;
    // Flight speed in UI units per second; set by the first flight step.
    float speed = 0;
    // Depth of the first copy.
    int depth = 1000;
    // Where the film is.
    State state = State::none;
    // The state that follows a delay.
    State delayState = State::none;
    // The pile the hint points at; set before HintMove.
    CardSlot* sourceSlot = nullptr;
    // Run when the hint is over.
    Callback<State> finCallback;
    // The hint frame, or nullptr.
    platform::SceneObject* hintGo = nullptr;
    // Where the hint frame flies to.
    platform::Vec3 hintMovePosition;
    // Wall-clock milliseconds at which the present delay ends.
    std::int64_t tickCount = 0;

    // Takes the copies, copy i at depth + i.
    void Set(const std::vector<CardBase*>& cards);
    // Forgets the copies and targets; idle, speed 0.
    void Clear();
    // Enters state now, or after delay milliseconds of wall-clock time.
    void SetState(State s, int delay);
    // The wall clock in whole milliseconds.
    static std::int64_t GetTickCount();
    // Starts the film towards sourceSlot (set by the caller); callback hears hint_move at the end.
    void HintMove(const std::vector<CardBase*>& cards, platform::SceneObject* hint, Callback<State> callback);
    // The per-frame step.
    void OnUpdate();

private:
    void FlightStep();
};
