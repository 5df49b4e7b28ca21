#include "bridges/ad_sdk.h"

#include "platform/time/time.h"

void AdSdk::Record(const std::string& name) {
    calls.push_back({name, platform::Time::GameTime()});
}

void AdSdk::Init() {
    Record("Init");
}

void AdSdk::showBanner() {
    Record("showBanner");
}

void AdSdk::hideBanner() {
    Record("hideBanner");
}

bool AdSdk::signIn() {
    Record("signIn");
    return false;
}

bool AdSdk::socialSignedIn() {
    return true;
}

void AdSdk::showAllLeaderboards() {
    Record("showAllLeaderboards");
}

bool AdSdk::switchQuitViewInUIThread() {
    Record("switchQuitViewInUIThread");
    return false;
}

void AdSdk::showSmartInterstitial() {
    Record("showSmartInterstitial");
}

int AdSdk::Count(const std::string& name) const {
    int count = 0;
    for (const Call& call : calls) {
        count += call.name == name ? 1 : 0;
    }
    return count;
}
