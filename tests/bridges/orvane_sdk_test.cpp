/*
 * Checks how OrvaneSdk turns the game's requests into Java calls: which class and method, which
 * arguments, and whether the call is posted to the UI thread or made directly. Most tests script
 * answers on the recording bridge, make calls and inspect the record. The rest cover a missing
 * activity, a platform other than Android and the pretend phone, where fallback answers and debug
 * lines take the place of recorded calls. The activity is read when the instance is made, so
 * bridge and answers must be set up before Instance().
 */
#include "bridges/orvane_sdk.h"

#include "android_fixture.h"
#include "platform/android/null_android_bridge.h"

namespace {

using Kind = platform::RecordingAndroidBridge::RecordedCall::Kind;
using platform::JavaObject;
using platform::JavaValue;

const JavaObject kActivity{7, "android.app.Activity"};

class OrvaneSdkTest : public AndroidFixture {
protected:
    // The static calls of the bridge after the activity was read: class, method and arguments, and whether
    // each came through a post to the UI thread.
    struct Seen {
        std::string className;
        std::string method;
        std::vector<JavaValue> args;
        bool posted = false;
        bool operator==(const Seen&) const = default;
    };
    // A post is recorded as an entry of its own ahead of the call it carries, so the flag is
    // raised there and used by the next static call. Other kinds of record are passed over.
    std::vector<Seen> Seen_() const {
        std::vector<Seen> seen;
        bool posted = false;
        for (const auto& call : android->Calls()) {
            if (call.kind == Kind::uiThread) {
                posted = true;
            } else if (call.kind == Kind::staticCall) {
                seen.push_back({call.className, call.name, call.args, posted});
                // Lowered again so that a direct call after a posted one is not taken for posted;
                // a method that posts twice, such as Init, needs two post records.
                posted = false;
            }
        }
        return seen;
    }
};

TEST_F(OrvaneSdkTest, EveryCallReachesItsClassWithItsArguments) {
    OrvaneSdk& sdk = OrvaneSdk::Instance();
    EXPECT_EQ(sdk.Activity(), kActivity);
    // Drops the activity lookup from the record, leaving only the calls made below.
    android->ClearCalls();
    const std::string agent = OrvaneSdk::kSdkClass;
    // In this test `game` is a Java class name and hides the fixture's member of that name.
    const std::string game = OrvaneSdk::kUmengClass;
    const std::string events = OrvaneSdk::kUmengEventClass;
    // Init makes two of the expected rows, onCreate and then setDebug.
    sdk.Init();
    sdk.OnLoadAD();
    sdk.OnPause();
    sdk.OnResume();
    sdk.ShowInterstitial();
    // Kinds 1 and 2 add a flag and the number to the arguments, while 3 gives the same call as no
    // kind at all. BeginShowInterstitial differs only in passing "home" for "main".
    sdk.ShowInterstitial(1);
    sdk.ShowInterstitial(2);
    sdk.ShowInterstitial(3);
    sdk.BeginShowInterstitial();
    sdk.SetHomeShowInterstitial(true);
    sdk.ShowBanner();
    sdk.ShowBannerTop();
    sdk.HideBanner();
    sdk.ShowVideo();
    sdk.Exit();
    sdk.startLevel("normal");
    sdk.finishLevel("normal");
    sdk.failLevel("daily");
    // Level, payment and event calls go out directly on the calling thread, unlike the SDKAgent
    // calls above, which are all posted.
    sdk.UMAnalayzForPaySuccess(1.5, "coins", 3, 30.0, 2);
    sdk.onEvent("open", "menu");
    sdk.onEvent("open");
    // This adds no row to the expected list, as it makes no static call.
    sdk.OpenFacebook("https://example.org");
    const std::vector<Seen> expected = {
        {agent, "onCreate", {kActivity}, true},
        {agent, "setDebug", {true}, true},
        {agent, "onLoadAds", {kActivity}, true},
        {agent, "onPause", {kActivity}, true},
        {agent, "onResume", {kActivity}, true},
        {agent, "showInterstitial", {std::string("main")}, true},
        {agent, "showInterstitial", {true, 1, std::string("main")}, true},
        {agent, "showInterstitial", {true, 2, std::string("main")}, true},
        {agent, "showInterstitial", {std::string("main")}, true},
        {agent, "showInterstitial", {std::string("home")}, true},
        {agent, "setHomeShowInterstitial", {true}, true},
        {agent, "showBanner", {kActivity}, true},
        {agent, "showBanner", {kActivity, 48}, true},
        {agent, "hideBanner", {kActivity}, true},
        {agent, "showVideo", {std::string("main")}, true},
        {agent, "exit", {kActivity}, true},
        {game, "startLevel", {std::string("normal")}, false},
        {game, "finishLevel", {std::string("normal")}, false},
        {game, "failLevel", {std::string("daily")}, false},
        {game, "pay", {1.5, std::string("coins"), 3, 30.0, 2}, false},
        {events, "onEvent", {kActivity, std::string("open"), std::string("menu")}, false},
        {events, "onEvent", {kActivity, std::string("open")}, false},
    };
    EXPECT_EQ(Seen_(), expected);
    // Objects are logged as class name, # and id.
    EXPECT_EQ(DebugCount("[OrvaneSdk] com.pelmora.sdk.SDKAgent.showBanner(android.app.Activity#7, 48)"), 1);
}

TEST_F(OrvaneSdkTest, AnswersComeFromTheSdkOnTheCallingThread) {
    params["in_app_opts"] = "{rate_pop=3}";
    // Both answers are the opposite of the fallbacks used without an activity (no video, check
    // passed), so they can only have come from the bridge.
    android->SetAnswer("hasVideo", true);
    android->SetAnswer("getCheckCtrl", false);
    OrvaneSdk& sdk = OrvaneSdk::Instance();
    EXPECT_EQ(sdk.GetOnlineParam("in_app_opts"), "{rate_pop=3}");
    EXPECT_EQ(sdk.GetOnlineParam("missing"), "");
    EXPECT_TRUE(sdk.HasVideo());
    EXPECT_FALSE(sdk.GetCheckCtrl());
    // Post records carry an empty name, so counting "" counts posts. An answer is needed at once
    // and cannot wait for another thread.
    EXPECT_EQ(android->CountCalls(""), 0u) << "nothing was posted";
}

TEST_F(OrvaneSdkTest, TheExitDialogGetsAListenerAndTheProxyQuitsThroughTheSdk) {
    OrvaneSdk& sdk = OrvaneSdk::Instance();
    android->ClearCalls();
    EXPECT_TRUE(sdk.ShowExit());
    const auto& calls = android->Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::newObject);
    EXPECT_EQ(calls[0].className, "orvane.android.sdk.OSDKExitListener");
    EXPECT_TRUE(calls[0].args.empty());
    EXPECT_EQ(calls[2].name, "showExit");
    // The listener has to exist before the dialog call, which receives that very object as its
    // second argument.
    EXPECT_EQ(calls[2].args, (std::vector<JavaValue>{kActivity, calls[0].object}));

    const JavaObject listener = sdk.MakeExitListener();
    EXPECT_EQ(listener.className, "com.orvane.lib.ExitListener");
    android->ClearCalls();
    // Only the method name "exit" makes the proxy act; another name passes without a call.
    android->CallProxy(listener, "no");
    EXPECT_TRUE(android->Calls().empty());
    android->CallProxy(listener, "exit");
    // The proxy ends in the same posted call as Exit().
    EXPECT_EQ(Seen_(), (std::vector<Seen>{{OrvaneSdk::kSdkClass, "exit", {kActivity}, true}}));
}

TEST_F(OrvaneSdkTest, AttributionEventsAreMadeAndTracked) {
    OrvaneSdk& sdk = OrvaneSdk::Instance();
    android->ClearCalls();
    sdk.AdjustEvent("abc123");
    const auto& calls = android->Calls();
    // Exactly two records mean that neither step was posted: the event object is built and then
    // tracked on the calling thread.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::newObject);
    EXPECT_EQ(calls[0].className, "com.adjust.sdk.AdjustEvent");
    EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{std::string("abc123")}));
    EXPECT_EQ(calls[1].className, "com.adjust.sdk.Adjust");
    EXPECT_EQ(calls[1].name, "trackEvent");
    // The token went into the constructor; tracking gets only the finished object.
    EXPECT_EQ(calls[1].args, (std::vector<JavaValue>{calls[0].object}));
    // The debug lines name the token, not only the object made with it.
    EXPECT_EQ(DebugCount("[OrvaneSdk] new com.adjust.sdk.AdjustEvent.<init>(\"abc123\")"), 1);
    // The text stops at # because the new object's id is not fixed here; DebugCount matches part
    // of a line.
    EXPECT_EQ(DebugCount("[OrvaneSdk] com.adjust.sdk.Adjust.trackEvent(com.adjust.sdk.AdjustEvent#"), 1);
}

class OrvaneSdkWithoutActivityTest : public OrvaneSdkTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which prepares the bridge according to it.
        withActivity = false;
        OrvaneSdkTest::SetUp();
    }
};

TEST_F(OrvaneSdkWithoutActivityTest, UiThreadCallsAreSkippedAndAnswersArePermissive) {
    OrvaneSdk& sdk = OrvaneSdk::Instance();
    android->ClearCalls();
    sdk.ShowBanner();
    // This call has no activity among its arguments, yet it is skipped too.
    sdk.ShowInterstitial(1);
    EXPECT_FALSE(sdk.ShowExit());
    sdk.onEvent("open");
    // With nobody to ask, the check counts as passed, while video and parameters count as absent.
    EXPECT_TRUE(sdk.GetCheckCtrl());
    EXPECT_FALSE(sdk.HasVideo());
    EXPECT_EQ(sdk.GetOnlineParam("in_app_opts"), "");
    EXPECT_TRUE(android->Calls().empty());
    EXPECT_EQ(DebugCount("skipped: no activity"), 6);
}

TEST_F(OrvaneSdkTest, OffAndroidNothingIsCalledAndEveryCallIsLogged) {
    game.Engine().SetAndroidBridge(std::make_unique<platform::NullAndroidBridge>());
    OrvaneSdk& sdk = OrvaneSdk::Instance();
    EXPECT_EQ(sdk.Activity(), JavaObject{});
    sdk.ShowBanner();
    sdk.AdjustEvent("abc123");
    sdk.startLevel("normal");
    EXPECT_FALSE(sdk.ShowExit());
    EXPECT_FALSE(sdk.HasVideo());
    EXPECT_TRUE(sdk.GetCheckCtrl());
    // The six calls after Activity() leave six lines. The equal count below shows that all of them
    // are skips and that reading the activity logs nothing under this tag.
    EXPECT_EQ(DebugCount("[OrvaneSdk]"), 6);
    EXPECT_EQ(DebugCount("skipped: not Android"), 6);
}

// The desktop's pretend phone answers as a phone whose publisher set the given parameters, and nothing else.
TEST_F(OrvaneSdkTest, ThePretendPhoneHandsOutItsParametersAndNothingElse) {
    game.Engine().SetAndroidBridge(
        OrvaneSdk::PretendPhone({{"dev_ctrl", "{dev=1}"}, {"in_app_banner_ctrl", "{pop_type=0}"}}));
    OrvaneSdk& sdk = OrvaneSdk::Instance();
    // The pretend phone has an activity, so calls are carried out instead of skipped.
    EXPECT_NE(sdk.Activity().id, 0);
    EXPECT_EQ(sdk.GetOnlineParam("dev_ctrl"), "{dev=1}");
    EXPECT_EQ(sdk.GetOnlineParam("in_app_ad_opts"), "");
    EXPECT_FALSE(sdk.HasVideo());
    EXPECT_TRUE(sdk.GetCheckCtrl());
    // This follows from dev=1 in the dev_ctrl parameter given above.
    EXPECT_TRUE(sdk.IsDevAdOn());
    // The posted calls run at once and answer nothing.
    sdk.ShowBanner();
    // True means the dialog request went out, not that a player answered it; without an activity
    // the same call returns false.
    EXPECT_TRUE(sdk.ShowExit());
    EXPECT_GE(DebugCount("com.pelmora.sdk.SDKAgent.showBanner(android.app.Activity#"), 1);
}

} // namespace
