/*
 * Passes the game's ad requests to a replaceable network object, and its analytics and
 * cross-promotion calls to OrvaneSdk. The one choice made here is the fallback for the rating
 * page; the delayed call runs as a frame task.
 */
#include "bridges/ad_sdk.h"

#include "bridges/orvane_sdk.h"
#include "bridges/orvane_sdk_util.h"
#include "bridges/publisher_ad_network.h"
#include "core/utils.h"
#include "platform/engine.h"

#include <utility>

AdSdk::AdSdk() : network_(std::make_unique<PublisherAdNetwork>()) {}

AdSdk::~AdSdk() = default;

void AdSdk::SetNetwork(std::unique_ptr<AdNetwork> network) {
    // A null network is swapped for the default, so network_ is never null and the methods here
    // use it unchecked. The old network is destroyed, which ends references obtained from
    // Network().
    network_ = network ? std::move(network) : std::make_unique<PublisherAdNetwork>();
}

int AdSdk::PlayTrack() {
    return platform::Engine::Current().Prefs().GetInt(playGameCountKey, 0);
}

void AdSdk::Init() {
    network_->OnLoadAD();
}

void AdSdk::showBanner() {
    network_->ShowBanner();
}

void AdSdk::hideBanner() {
    network_->HideBanner();
}

bool AdSdk::switchQuitViewInUIThread() {
    return network_->ShowExit();
}

void AdSdk::showSmartInterstitial() {
    network_->ShowInterstitial();
}

void AdSdk::showRate() {
    if (!network_->ShowRate()) {
        OrvaneSDKUtil::OpenAppStoreURL();
    }
}

std::string AdSdk::GetOnlineParam(const std::string& key) {
    return network_->GetOnlineParam(key);
}

void AdSdk::adjustEvent(const std::string& eventName) {
    OrvaneSdk::Instance().AdjustEvent(eventName);
}

bool AdSdk::IsDevAdOn() {
    return OrvaneSdk::Instance().IsDevAdOn();
}

void AdSdk::DevAdClick() {
    OrvaneSdk::Instance().DevAdClick();
}

void AdSdk::DelayShow(float delay, std::function<void()> cb) {
    // The fraction is dropped before the draw: 3.9 is passed on as 3.
    StartTask(DelayShowTask(Utils::GetRandomInt(static_cast<int>(delay)), std::move(cb)));
}

// cb is taken by value so that the coroutine owns it across the wait; an empty one is skipped,
// since calling it would throw.
platform::FrameTask AdSdk::DelayShowTask(int seconds, std::function<void()> cb) {
    co_await platform::WaitSeconds(seconds);
    if (cb) {
        cb();
    }
}
