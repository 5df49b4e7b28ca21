#pragma once

#include "bridges/ad_host.h"
#include "bridges/ad_network.h"
#include "core/singleton.h"
#include "platform/tasks/frame_task.h"

#include <functional>
#include <memory>
#include <string>

// The ad SDK's facade as the game calls it. Ads go to the ad network (`PublisherAdNetwork`: the publisher's
// rules, then the SDK, which does nothing off Android; tests install a recording one); the rating page
// opens through the system's link handler.
class AdSdk : public Singleton<AdSdk> {
public:
    // The game-service leaderboards: best score, fewest moves, best time.
    static constexpr const char* scoreLeaderBoard = "CgkIsolitaire00001";
    static constexpr const char* movesLeaderBoard = "CgkIsolitaire00002";
    static constexpr const char* timeLeaderBoard = "CgkIsolitaire00003";
    // The number of games dealt since installation, which the ad rules weigh.
    static constexpr const char* playGameCountKey = "play_game_count";
    // The game's package on the store.
    static constexpr const char* applicationId = "org.solitaire.klondike";

    AdSdk();
    ~AdSdk() override;

    // Starts the SDK's ads; called once when the table is created.
    void Init();
    // Asks for the banner to show (the publisher's rules decide).
    void showBanner();
    void hideBanner();
    // Opens the SDK's exit dialog, which decides whether the app quits; false when there is none (the
    // desktop), so the game asks the player itself.
    bool switchQuitViewInUIThread();
    // Shows an interstitial if the publisher's rules allow one at this play track.
    void showSmartInterstitial();
    // Opens the store's page of the game: the SDK's own where it has one (the market link of the
    // application id on Android), else the store's web page of the application id
    // (`OrvaneSDKUtil::OpenAppStoreURL`, whose address is a setting); without one nothing opens (a log line
    // says so).
    void showRate();
    std::string GetOnlineParam(const std::string& key);
    void adjustEvent(const std::string& eventName);
    bool IsDevAdOn();
    void DevAdClick();
    // Waits a random whole number of seconds below `delay`, then calls `cb`.
    void DelayShow(float delay, std::function<void()> cb);
    // The game services are inert.
    void showAllLeaderboards() {}
    void submitScore(const std::string& /*id*/, int /*score*/) {}
    void setMute(bool /*mute*/) {}
    bool socialSignedIn() { return true; }
    bool signIn() { return false; }
    bool IsAllAppInstall(const std::string& /*pkgId*/) { return false; }

    // The play track: "play_game_count" of the store.
    static int PlayTrack();

    // The network ads go to; a null one puts back the game's own.
    AdNetwork& Network() { return *network_; }
    void SetNetwork(std::unique_ptr<AdNetwork> network);
    // The game the ad policy asks; null while no table lives.
    AdHost* Host() const { return host_; }
    void SetHost(AdHost* host) { host_ = host; }

private:
    platform::FrameTask DelayShowTask(int seconds, std::function<void()> cb);

    std::unique_ptr<AdNetwork> network_;
    AdHost* host_ = nullptr;
};
