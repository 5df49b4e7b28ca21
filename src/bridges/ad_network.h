#pragma once

#include <string>

// The publisher's ad SDK as the game reaches it: the life-cycle hooks, the banner, the interstitial, the
// exit dialog, the store's rating page and the online parameters. The game's is `PublisherAdNetwork` (the
// publisher's rules, then the SDK, which does nothing off Android); tests install one that records the calls.
class AdNetwork {
public:
    AdNetwork() = default;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;
    virtual ~AdNetwork() = default;

    // The SDK starts loading its ads; once, when the table is created.
    virtual void OnLoadAD() = 0;
    // The game came to the foreground, or went to the background.
    virtual void OnResume() = 0;
    virtual void OnPause() = 0;
    // The banner shows, or hides.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // An interstitial ad shows.
    virtual void ShowInterstitial() = 0;
    // Opens the SDK's exit dialog, which decides whether the app quits; false when there is none.
    virtual bool ShowExit() = 0;
    // Opens the store's page of the game; false when the SDK has no store (the game then opens its own link).
    virtual bool ShowRate() = 0;
    // The online parameter of that name as the publisher set it, or empty.
    virtual std::string GetOnlineParam(const std::string& key) = 0;
};
