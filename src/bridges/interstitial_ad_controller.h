#pragma once

#include "core/singleton.h"

// How often a new game may be interrupted by an ad. Stand-in until the ad policy lands: it never asks for
// one and only counts the opportunities.
class InterstitialAdController : public Singleton<InterstitialAdController> {
public:
    // Opportunities counted so far.
    int popTimes = 0;

    // Whether a restart should show an interstitial now; never, for now.
    bool ShowNewGameInterstitialAd() const { return false; }
    // Counts one more opportunity.
    void IncresePopTimes() { ++popTimes; }
};
