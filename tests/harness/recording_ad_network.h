#pragma once

#include "bridges/ad_network.h"

#include <map>
#include <string>
#include <vector>

namespace harness {

// An ad network for tests: records every call with the game time it came at, oldest first.
class RecordingAdNetwork : public AdNetwork {
public:
    // One call that reached the network, named as the game's facade names it ("showBanner").
    struct Call {
        std::string name;
        double gameTime = 0;
    };

    // What the exit dialog answers (false: there is none, the game asks the player itself).
    bool exitDialog = false;
    // Whether the store's page opens in the SDK (as on Android), and the online parameters it hands out.
    bool storePage = false;
    std::map<std::string, std::string> onlineParams;

    void OnLoadAD() override { Record("Init"); }
    void OnResume() override { Record("OnResume"); }
    void OnPause() override { Record("OnPause"); }
    void ShowBanner() override { Record("showBanner"); }
    void HideBanner() override { Record("hideBanner"); }
    void ShowInterstitial() override { Record("showSmartInterstitial"); }
    bool ShowExit() override {
        Record("switchQuitViewInUIThread");
        return exitDialog;
    }
    bool ShowRate() override {
        Record("showRate");
        return storePage;
    }
    std::string GetOnlineParam(const std::string& key) override {
        const auto it = onlineParams.find(key);
        return it != onlineParams.end() ? it->second : std::string();
    }

    const std::vector<Call>& Calls() const { return calls_; }
    // How many calls of that name were made.
    int Count(const std::string& name) const;

private:
    void Record(const std::string& name);

    std::vector<Call> calls_;
};

} // namespace harness
