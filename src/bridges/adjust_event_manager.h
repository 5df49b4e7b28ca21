#pragma once

#include "core/singleton.h"

// Engagement events for the attribution service. Stand-in until the analytics work lands: it only counts
// the app openings.
class AdjustEventManager : public Singleton<AdjustEventManager> {
public:
    // App openings reported.
    int opens = 0;

    // The app was opened.
    void OnOpen() { ++opens; }
};
