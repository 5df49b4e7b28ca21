/*
 * Turns the publisher's switch into a yes or no for the banner: a value outside 0 to 3, such as 7,
 * counts as hide, normal allows it, first_rate needs a host whose rating prompt was answered, and
 * a landscape host overrules both.
 */
#include "bridges/banner_controller.h"

#include "bridges/ad_sdk.h"
#include "bridges/umeng_params.h"

namespace {
// The first rating prompt's state while it was never answered.
constexpr int kRateNoticeFirst = 1;
} // namespace

bool BannerController::ShowBanner() {
    const int type = UmengParams::Instance().show_type;
    showType = type >= hide && type <= non_game ? static_cast<SHOW_TYPE>(type) : hide;
    const AdHost* host = AdSdk::Instance().Host();
    bool allowed = false;
    if (showType == normal) {
        allowed = true;
    } else if (showType == first_rate) {
        allowed = host != nullptr && host->RateNotice() != kRateNoticeFirst;
    }
    const bool landscape = host != nullptr && host->LandscapeLayout();
    return allowed && !landscape;
}
