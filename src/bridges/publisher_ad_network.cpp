/*
 * Routes the game's ad calls to OrvaneSdk, sending banner and interstitial requests through the
 * rules of OrvaneSDKUtil first. Hiding, pausing, resuming and the exit prompt skip those rules and
 * go straight to the SDK.
 */
#include "bridges/publisher_ad_network.h"

#include "bridges/ad_sdk.h"
#include "bridges/orvane_sdk.h"
#include "bridges/orvane_sdk_util.h"
#include "platform/engine.h"
#include "platform/system/system_shell.h"

void PublisherAdNetwork::OnLoadAD() {
    OrvaneSdk::Instance().OnLoadAD();
}

void PublisherAdNetwork::OnResume() {
    OrvaneSdk::Instance().OnResume();
}

void PublisherAdNetwork::OnPause() {
    OrvaneSdk::Instance().OnPause();
}

void PublisherAdNetwork::ShowBanner() {
    // The game itself asks, so a zero threshold and the "only when asked" switch let it show.
    OrvaneSDKUtil::ShowBannerAD(AdSdk::PlayTrack(), true, 0);
}

void PublisherAdNetwork::HideBanner() {
    OrvaneSdk::Instance().HideBanner();
}

// A request is no promise: below the threshold, or when the frequency says no, nothing shows and
// the caller is not told.
void PublisherAdNetwork::ShowInterstitial() {
    OrvaneSDKUtil::ShowInterstialAD(AdSdk::PlayTrack(), true, 0);
}

bool PublisherAdNetwork::ShowExit() {
    return OrvaneSdk::Instance().ShowExit();
}

bool PublisherAdNetwork::ShowRate() {
    platform::Engine& engine = platform::Engine::Current();
    // The market scheme belongs to Android, so elsewhere the answer is false and no link is
    // opened.
    if (!engine.Android().IsAndroid()) {
        return false;
    }
    return engine.Shell().OpenUrl(std::string("market://details?id=") + AdSdk::applicationId);
}

std::string PublisherAdNetwork::GetOnlineParam(const std::string& key) {
    return OrvaneSdk::Instance().GetOnlineParam(key);
}
