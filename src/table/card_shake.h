#pragma once

#include "core/callback.h"
#include "platform/scene/component.h"

// Sits inside each face style of a card and hears the ends of the card's clips, passing them on to the card.
class CardShake : public platform::Component {
public:
    // Run when the shake clip ends.
    Callback<> cb;
    // Run when the show (turn face up) clip ends.
    Callback<> flipCB;

    // Called by the shake clip at its end.
    void OnShakeStop();
    // Called by the show clip at its end.
    void OnFlipStop();
};
