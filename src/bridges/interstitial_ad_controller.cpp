/*
 * Decides whether an ad opportunity shows an interstitial; ShowAdTask asks first and counts after
 * the delay.
 */
#include "bridges/interstitial_ad_controller.h"

#include "bridges/ad_sdk.h"
#include "bridges/umeng_params.h"
#include "core/utils.h"

void InterstitialAdController::ShowAd(float delay) {
    const AdHost* host = AdSdk::Instance().Host();
    if (host != nullptr && host->FirstPlay()) {
        return;
    }
    StartTask(ShowAdTask(delay));
}

platform::FrameTask InterstitialAdController::ShowAdTask(float delay) {
    if (ShowNewGameInterstitialAd()) {
        AdSdk::Instance().showSmartInterstitial();
    }
    co_await platform::WaitSeconds(delay);
    IncresePopTimes();
    // Looked up again, as the host may have changed during the wait.
    if (AdHost* host = AdSdk::Instance().Host()) {
        host->ApplyBanner();
    }
}

bool InterstitialAdController::ShowNewGameInterstitialAd() {
    switch (UmengParams::Instance().pop_type) {
    case hide:
        return false;
    case two_games:
        return popTimes % 2 == 0;
    case random:
        // A count of 0 shows at once; at 1 a coin decides, and a miss lets the count reach 2,
        // which surely shows. A hit restarts it at 0.
        if (popTimes == 0) {
            return true;
        }
        if (popTimes == 2 || Utils::GetRandomInt(2) == 0) {
            popTimes = 0;
            return true;
        }
        return false;
    default:
        return true;
    }
}
