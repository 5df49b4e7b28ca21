#pragma once

#include "core/callback.h"
#include "platform/scene/component.h"

// The invitation prompt. Stand-in until the prompts land: it shows nothing, keeps the answer's callback
// and remembers how often it was asked for.
class UITipInvite : public platform::Component {
public:
    // Times the prompt was asked for.
    int shown = 0;
    // Hears the player's answer.
    Callback<bool> callback;

    // Opens the prompt as a question; cb hears the answer.
    void ShowQuestion(Callback<bool> cb) {
        ++shown;
        callback = std::move(cb);
    }
};
