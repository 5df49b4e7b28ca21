/*
 * Runs KXAndroid against a recording Android bridge and checks what reaches the Java side:
 * instance calls on one activity, with names and arguments passed on unchanged and in order.
 * Answers are set on the bridge before the calls, and the recorded calls are compared afterwards.
 * The second test takes away first the activity and then the platform, and checks the fallback
 * answers and the debug lines.
 */
#include "bridges/kx_android.h"

#include "android_fixture.h"
#include "platform/android/null_android_bridge.h"

namespace {

using Kind = platform::RecordingAndroidBridge::RecordedCall::Kind;

class KXAndroidTest : public AndroidFixture {};

TEST_F(KXAndroidTest, EveryCallIsAnInstanceCallOnTheActivityTakenOnFirstUse) {
    KXAndroid& kx = KXAndroid::Instance();
    // Obtaining the instance asks the bridge for nothing. The eleven calls below share a single
    // lookup, so the count ends at 1.
    EXPECT_EQ(android->CountCalls("currentActivity"), 0u) << "not before the first call";
    android->SetAnswer("getVersionName", std::string("1.10.014"));
    android->SetAnswer("isSigned", 1);
    kx.showInterstitialBefore();
    kx.showInterstitialAfter();
    kx.showBanner();
    kx.hideBanner();
    EXPECT_EQ(kx.getVersionName(), "1.10.014");
    kx.switchQuitViewInUIThread();
    kx.showAllLeaderboards();
    kx.submitScore("CgkIsolitaire00001", 4200);
    kx.showRate();
    EXPECT_EQ(kx.isSigned(), 1);
    kx.adjustEvent("k3x9q2");
    EXPECT_EQ(android->CountCalls("currentActivity"), 1u);

    const platform::JavaObject activity{7, "android.app.Activity"};
    std::vector<std::pair<std::string, std::vector<platform::JavaValue>>> seen;
    for (const auto& call : android->Calls()) {
        // The currentActivity lookup is recorded under another kind, so this filter keeps it out
        // of the compared list.
        if (call.kind == Kind::call) {
            EXPECT_EQ(call.object, activity) << call.name;
            seen.emplace_back(call.name, call.args);
        }
    }
    const std::vector<std::pair<std::string, std::vector<platform::JavaValue>>> expected = {
        {"showInterstitialBefore", {}},
        {"showInterstitialAfter", {}},
        {"showBanner", {}},
        {"hideBanner", {}},
        {"getVersionName", {}},
        {"switchQuitViewInUIThread", {}},
        {"showAllLeaderboards", {}},
        {"submitScore", {std::string("CgkIsolitaire00001"), 4200}},
        {"showRate", {}},
        {"isSigned", {}},
        {"adjustEvent", {std::string("k3x9q2")}},
    };
    EXPECT_EQ(seen, expected);
    // A wrong kind of answer reads as the empty one.
    android->SetAnswer("isSigned", std::string("yes"));
    EXPECT_EQ(kx.isSigned(), 0);
}

TEST_F(KXAndroidTest, WithoutAnActivityOrOffAndroidNothingIsCalledAndEachCallIsLogged) {
    // An empty JavaValue plays the part of a missing activity.
    android->SetAnswer("currentActivity", platform::JavaValue());
    KXAndroid::Instance().showRate();
    EXPECT_EQ(KXAndroid::Instance().getVersionName(), "");
    EXPECT_EQ(android->CountCalls("showRate"), 0u);
    EXPECT_EQ(DebugCount("[KXAndroid] activity.showRate() skipped: no activity"), 1);

    RestartApp();
    game.Engine().SetAndroidBridge(std::make_unique<platform::NullAndroidBridge>());
    // From here only the debug log can be checked, as the recording bridge behind `android` has
    // been replaced.
    KXAndroid::Instance().submitScore("board", 3);
    EXPECT_EQ(KXAndroid::Instance().isSigned(), 0);
    EXPECT_EQ(DebugCount("[KXAndroid] activity.submitScore(\"board\", 3) skipped: not Android"), 1);
}

} // namespace
