#pragma once

#include "core/singleton.h"

#include <string>
#include <vector>

// The ad SDK's facade as the game calls it. Stand-in until the ads work lands: it shows nothing and only
// remembers each call with the game time it came at, so tests can see what the game asked for and when.
class AdSdk : public Singleton<AdSdk> {
public:
    // One call the game made.
    struct Call {
        std::string name;
        double gameTime = 0;
    };

    // Every call so far, oldest first.
    std::vector<Call> calls;

    // Starts the SDK; called once when the table is created.
    void Init();
    // Asks for the banner to show.
    void showBanner();
    // Asks for the banner to hide.
    void hideBanner();
    // Starts the game-service sign-in; the game services are inert, so it answers false.
    bool signIn();
    // Whether the player is signed in to the game services; always true.
    bool socialSignedIn();
    // Opens the leaderboards; does nothing.
    void showAllLeaderboards();
    // Opens the SDK's exit dialog, which decides whether the app quits; false when there is none (the
    // desktop), so the game asks the player itself.
    bool switchQuitViewInUIThread();
    // Shows an interstitial ad.
    void showSmartInterstitial();

    // How many calls of that name were made.
    int Count(const std::string& name) const;

private:
    void Record(const std::string& name);
};
