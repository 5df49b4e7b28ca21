#pragma once

#include "bridges/ad_network.h"

#include <string>

// The game's ad network: the publisher's rules (thresholds and frequencies of the online parameters over
// the play track) deciding what reaches the SDK through `OrvaneSdk`. Off Android the SDK does nothing.
class PublisherAdNetwork : public AdNetwork {
public:
    void OnLoadAD() override;
    void OnResume() override;
    void OnPause() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    bool ShowExit() override;
    // On Android the store's app page through the market link of the application id.
    bool ShowRate() override;
    std::string GetOnlineParam(const std::string& key) override;
};
