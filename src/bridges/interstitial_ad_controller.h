#pragma once

#include "core/singleton.h"
#include "platform/tasks/frame_task.h"

// How often the game is interrupted by an interstitial: after a menu action, and when a game is restarted,
// as the publisher's "pop_type" switch says.
class InterstitialAdController : public Singleton<InterstitialAdController> {
public:
    enum POP_TYPE { hide = 0, per_game = 1, two_games = 2, random = 3 };

    // Ad opportunities since the last reset of the decision.
    int popTimes = 0;

    // After a menu action: an interstitial if the decision says so, then after `delay` seconds one more
    // opportunity counted and the banner applied again. Nothing on the first game of the installation.
    void ShowAd(float delay);
    // Whether this opportunity shows an interstitial; may reset `popTimes`.
    bool ShowNewGameInterstitialAd();
    // Counts one more opportunity.
    void IncresePopTimes() { ++popTimes; }

private:
    platform::FrameTask ShowAdTask(float delay);
};
