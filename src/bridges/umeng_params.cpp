#include "bridges/umeng_params.h"

#include "bridges/ad_sdk.h"
#include "core/utils.h"
#include "platform/engine.h"
#include "platform/log.h"

#include <map>
#include <string>

namespace {
// Stores the entry `key` of `values` in `field` when it is present; text that is not a number keeps the
// field as it was, with one log line.
void Read(const std::map<std::string, std::string>& values, const char* param, const char* key, int& field) {
    const auto it = values.find(key);
    if (it == values.end()) {
        return;
    }
    if (const auto value = Utils::TryParseInt(it->second)) {
        field = *value;
        return;
    }
    platform::Log::Warning(std::string("[UmengParams] ") + param + ": " + key + "=\"" + it->second +
                           "\" is not a number; keeping " + std::to_string(field));
}
} // namespace

void UmengParams::Awake() {
    UpdateData();
}

void UmengParams::UpdateData() {
    // Off Android the SDK hands out nothing, so every switch keeps its default.
    AdNetwork& sdk = AdSdk::Instance().Network();
    const auto notification = Utils::ParseUmengParam(sdk.GetOnlineParam(kNotificationCtrl));
    Read(notification, kNotificationCtrl, "wake_type", wake_type);
    Read(notification, kNotificationCtrl, "app_invite", app_invite);
    const auto banner = Utils::ParseUmengParam(sdk.GetOnlineParam(kInAppBannerCtrl));
    Read(banner, kInAppBannerCtrl, "show_type", show_type);
    Read(banner, kInAppBannerCtrl, "back_game", back_game);
    Read(banner, kInAppBannerCtrl, "pop_type", pop_type);
    Read(banner, kInAppBannerCtrl, "rate_pop", rate_pop);
}
