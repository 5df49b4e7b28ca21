/*
 * Each public method names one Java method and hands its arguments to CallActivity, which checks
 * the platform, finds the activity, logs the call and makes it directly. The methods that answer
 * something unbox the result by type and fall back to empty text or 0 when it holds another type.
 */
#include "bridges/kx_android.h"

#include "bridges/java_call_log.h"
#include "bridges/orvane_sdk.h"
#include "platform/android/android_bridge.h"
#include "platform/engine.h"

#include <utility>
#include <variant>

namespace {
constexpr const char* kWho = "[KXAndroid] ";
constexpr const char* kActivity = "activity";
} // namespace

platform::JavaValue KXAndroid::CallActivity(const std::string& method,
                                            std::vector<platform::JavaValue> args) {
    platform::AndroidBridge& bridge = platform::Engine::Current().Android();
    if (!bridge.IsAndroid()) {
        JavaCallLog::Write(kWho, kActivity, method, args, " skipped: not Android");
        return {};
    }
    // Taken on first use: the player's activity, as the SDK bridge reads it.
    if (!activityRead_) {
        // Set before the read, so a read that yields no activity is not tried again and later
        // calls are skipped.
        activityRead_ = true;
        const platform::JavaValue current = bridge.GetStaticField(OrvaneSdk::kPlayerClass, "currentActivity");
        if (const auto* object = std::get_if<platform::JavaObject>(&current)) {
            activity_ = *object;
        }
    }
    // Covers both a field that held no object and one that held the null reference, since either
    // leaves the id at 0.
    if (activity_.id == 0) {
        JavaCallLog::Write(kWho, kActivity, method, args, " skipped: no activity");
        return {};
    }
    // Logged before the call, because the arguments are moved away by it.
    JavaCallLog::Write(kWho, activity_.className, method, args, "");
    return bridge.Call(activity_, method, std::move(args));
}

void KXAndroid::showInterstitialBefore() {
    CallActivity("showInterstitialBefore", {});
}
void KXAndroid::showInterstitialAfter() {
    CallActivity("showInterstitialAfter", {});
}
void KXAndroid::showBanner() {
    CallActivity("showBanner", {});
}
void KXAndroid::hideBanner() {
    CallActivity("hideBanner", {});
}
std::string KXAndroid::getVersionName() {
    const platform::JavaValue name = CallActivity("getVersionName", {});
    const auto* text = std::get_if<std::string>(&name);
    return text != nullptr ? *text : std::string();
}
void KXAndroid::switchQuitViewInUIThread() {
    CallActivity("switchQuitViewInUIThread", {});
}
void KXAndroid::showAllLeaderboards() {
    CallActivity("showAllLeaderboards", {});
}
void KXAndroid::submitScore(const std::string& id, int score) {
    CallActivity("submitScore", {id, score});
}
void KXAndroid::showRate() {
    CallActivity("showRate", {});
}
int KXAndroid::isSigned() {
    const platform::JavaValue answer = CallActivity("isSigned", {});
    // Only a boxed int counts; a boolean answer would give 0 as well.
    const auto* value = std::get_if<int>(&answer);
    return value != nullptr ? *value : 0;
}
void KXAndroid::adjustEvent(const std::string& eventName) {
    CallActivity("adjustEvent", {eventName});
}
