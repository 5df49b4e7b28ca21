#pragma once

#include "core/singleton.h"
#include "platform/android/java_object.h"
#include "platform/android/java_value.h"

#include <string>
#include <vector>

// A second bridge, to methods of the game's own Android activity rather than the publisher's SDK agent:
// instance calls on the activity, which it takes on first use. No flow of the game calls it today; off
// Android (or without an activity) every call does nothing, answers empty or 0, and is logged at debug level.
class KXAndroid : public Singleton<KXAndroid> {
public:
    void showInterstitialBefore();
    void showInterstitialAfter();
    void showBanner();
    void hideBanner();
    std::string getVersionName();
    void switchQuitViewInUIThread();
    void showAllLeaderboards();
    void submitScore(const std::string& id, int score);
    void showRate();
    // The activity's sign-in state; 0 without one.
    int isSigned();
    void adjustEvent(const std::string& eventName);

private:
    // The method `method` of the activity, called now; null off Android or without an activity.
    platform::JavaValue CallActivity(const std::string& method, std::vector<platform::JavaValue> args);

    platform::JavaObject activity_;
    bool activityRead_ = false;
};
