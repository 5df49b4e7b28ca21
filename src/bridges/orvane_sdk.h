#pragma once

#include "core/singleton.h"

// The publisher SDK's life-cycle hooks. Stand-in until the Android bridge lands: it only counts the calls.
class OrvaneSdk : public Singleton<OrvaneSdk> {
public:
    // Times the game came to the foreground and went to the background.
    int resumes = 0;
    int pauses = 0;

    // The game is in the foreground.
    void OnResume() { ++resumes; }
    // The game went to the background.
    void OnPause() { ++pauses; }
};
