/*
 * Makes Java calls through the AndroidBridge interface on a recording and on a null
 * implementation, and checks the JavaValue type that carries arguments and results. The recording
 * bridge logs each call and answers from what a test scripted under the member's name, while the
 * null one answers with an empty JavaValue and drops work meant for the UI thread. Tests that need
 * both hold the concrete object beside an interface reference, so calls go in through one and the
 * log is read through the other.
 */
#include "platform/android/android_bridge.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/java_object.h"
#include "platform/android/java_value.h"
#include "platform/android/null_android_bridge.h"
#include "platform/android/recording_android_bridge.h"

namespace platform {
namespace {

using Kind = RecordingAndroidBridge::RecordedCall::Kind;

TEST(AndroidBridgeTest, BoxesLiteralsAsTheirJavaTypes) {
    // A string literal must not decay into the bool alternative.
    EXPECT_TRUE(std::holds_alternative<std::string>(JavaValue("main")));
    EXPECT_TRUE(std::holds_alternative<bool>(JavaValue(true)));
    EXPECT_TRUE(std::holds_alternative<int>(JavaValue(48)));
    // The integer width chosen by the caller is kept: 48 as an int and 48 as an int64 land in
    // different alternatives.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(JavaValue(std::int64_t{48})));
    EXPECT_TRUE(std::holds_alternative<float>(JavaValue(1.5f)));
    EXPECT_TRUE(std::holds_alternative<double>(JavaValue(1.5)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(JavaValue()));
}

TEST(AndroidBridgeTest, RecordingBridgeRecordsEveryCallInOrder) {
    RecordingAndroidBridge bridge;
    AndroidBridge& android = bridge;
    const JavaObject activity{7, "com.example.Activity"};

    EXPECT_TRUE(android.IsAndroid());
    android.GetStaticField("com.example.Player", "currentActivity");
    // The recording bridge logs the hand-over first and then runs the work at once, so showBanner
    // becomes entry 2, ahead of submitScore at entry 3. That nested call is why four direct calls
    // leave five entries.
    android.RunOnUiThread([&] { android.CallStatic("com.example.Agent", "showBanner", {activity, 48}); });
    android.Call(activity, "submitScore", {"board", std::int64_t{1200}});
    android.GetField(activity, "packageName");

    const std::vector<RecordingAndroidBridge::RecordedCall>& calls = bridge.Calls();
    // Fatal on a mismatch, because the lines below index up to entry 4.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, Kind::staticField);
    EXPECT_EQ(calls[0].className, "com.example.Player");
    EXPECT_EQ(calls[0].name, "currentActivity");
    EXPECT_EQ(calls[1].kind, Kind::uiThread);
    EXPECT_EQ(calls[2].kind, Kind::staticCall);
    EXPECT_EQ(calls[2].className, "com.example.Agent");
    EXPECT_EQ(calls[2].args, (std::vector<JavaValue>{activity, 48}));
    EXPECT_EQ(calls[3].kind, Kind::call);
    EXPECT_EQ(calls[3].object, activity);
    // Call is given no class name, so the one logged comes from the object itself.
    EXPECT_EQ(calls[3].className, "com.example.Activity");
    EXPECT_EQ(calls[3].args, (std::vector<JavaValue>{std::string("board"), std::int64_t{1200}}));
    EXPECT_EQ(calls[4].kind, Kind::field);
    EXPECT_EQ(calls[4].name, "packageName");

    EXPECT_EQ(bridge.CountCalls("showBanner"), 1u);
    EXPECT_EQ(bridge.CountCalls("hideBanner"), 0u);
    bridge.ClearCalls();
    EXPECT_TRUE(bridge.Calls().empty());
}

TEST(AndroidBridgeTest, RecordingBridgeAnswersWhatTheTestScripted) {
    RecordingAndroidBridge bridge;
    const JavaObject activity{7, "com.example.Activity"};
    bridge.SetAnswer("currentActivity", activity);
    bridge.SetAnswer("hasVideo", true);
    bridge.SetHandler("getOnlineParam", [](const std::vector<JavaValue>& args) -> JavaValue {
        // The conditional turns both literals into a const char*, so the conversion to JavaValue
        // has to make a string of a plain pointer too, not a bool.
        return args.size() == 1 && args[0] == JavaValue("wake_type") ? "{wake_type=4}" : "";
    });

    EXPECT_EQ(bridge.GetStaticField("com.example.Player", "currentActivity"), JavaValue(activity));
    EXPECT_EQ(bridge.CallStatic("com.example.Agent", "hasVideo", {"main"}), JavaValue(true));
    EXPECT_EQ(bridge.CallStatic("com.example.Agent", "getOnlineParam", {"wake_type"}),
              JavaValue("{wake_type=4}"));
    EXPECT_EQ(bridge.CallStatic("com.example.Agent", "getOnlineParam", {"dev"}), JavaValue(""));
    // Nothing was scripted under this name, so the answer is the empty value.
    EXPECT_EQ(bridge.Call(activity, "getVersionName", {}), JavaValue());

    // A later script replaces the earlier one.
    bridge.SetAnswer("hasVideo", false);
    EXPECT_EQ(bridge.CallStatic("com.example.Agent", "hasVideo", {"main"}), JavaValue(false));
}

TEST(AndroidBridgeTest, NullBridgeDoesNothing) {
    NullAndroidBridge bridge;
    AndroidBridge& android = bridge;
    const JavaObject object{1, "com.example.Thing"};
    bool ran = false;

    EXPECT_FALSE(android.IsAndroid());
    EXPECT_EQ(android.CallStatic("com.example.Agent", "hasVideo", {"main"}), JavaValue());
    EXPECT_EQ(android.GetStaticField("com.example.Player", "currentActivity"), JavaValue());
    EXPECT_EQ(android.Call(object, "size", {}), JavaValue());
    EXPECT_EQ(android.GetField(object, "packageName"), JavaValue());
    android.RunOnUiThread([&] { ran = true; });
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace platform
