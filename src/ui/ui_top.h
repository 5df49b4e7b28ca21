#pragma once

#include "platform/scene/component.h"

namespace platform {
class Label;
}

// The top bar: the running score, moves and clock of the shown game.
class UITop : public platform::Component {
public:
    // The labels of the score, the clock and the move count.
    platform::Label* uiScore = nullptr;
    platform::Label* uiTime = nullptr;
    platform::Label* uiMoves = nullptr;

protected:
    // Copies the figures every fixed step, so the clock ticks without anyone telling the bar.
    void FixedUpdate() override;
};
