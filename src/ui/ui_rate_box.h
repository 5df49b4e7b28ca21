#pragma once

#include "platform/scene/component.h"

// The rating prompt. Stand-in until the prompts land: it shows nothing and only remembers each request.
class UIRateBox : public platform::Component {
public:
    // Why the prompt opens.
    enum class RateType { game_win = 0, unlock = 1 };
    // The rating state once the player has rated.
    static constexpr int RATE_NOTICE_OFF = 0;

    // Times the prompt was asked for, and the kind of the last request.
    int shown = 0;
    RateType type = RateType::game_win;

    // Opens the prompt for a kind of request.
    void Show(RateType kind) {
        ++shown;
        type = kind;
    }
};
