#pragma once

#include "core/singleton.h"
#include "platform/android/java_object.h"
#include "platform/android/java_value.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AndroidBridge;
}

// The publisher's SDK agent, the analytics vendor's agents and the attribution tracker, reached through the
// engine's Android bridge by class, method name and boxed arguments. Off Android every call does nothing and
// answers false or empty text, so the game runs the same on the desktop. Every call is logged at debug level.
class OrvaneSdk : public Singleton<OrvaneSdk> {
public:
    static constexpr const char* kPlayerClass = "org.solitaire.engine.GamePlayer";
    static constexpr const char* kSdkClass = "com.pelmora.sdk.SDKAgent";
    static constexpr const char* kUmengClass = "com.umeng.analytics.game.UMGameAgent";
    static constexpr const char* kUmengEventClass = "com.umeng.analytics.MobclickAgent";
    static constexpr const char* kExitListenerClass = "orvane.android.sdk.OSDKExitListener";
    static constexpr const char* kExitListenerInterface = "com.orvane.lib.ExitListener";
    static constexpr const char* kAdjustEventClass = "com.adjust.sdk.AdjustEvent";
    static constexpr const char* kAdjustClass = "com.adjust.sdk.Adjust";
    // Android's gravity value for "top".
    static constexpr int kGravityTop = 48;

    void Awake() override;

    void Init();
    void OnLoadAD();
    void OnPause();
    void OnResume();
    // Opens the SDK's exit dialog; answers whether it was asked for (false off Android or without an
    // activity, so the game asks the player itself).
    bool ShowExit();
    void ShowInterstitial();
    // Type 1 and 2 are the SDK's two kinds of interstitial; any other type is the plain one.
    void ShowInterstitial(int type);
    void BeginShowInterstitial();
    void SetHomeShowInterstitial(bool type);
    void ShowBanner();
    void ShowBannerTop();
    void HideBanner();
    void ShowVideo();
    bool HasVideo();
    std::string GetOnlineParam(const std::string& key);
    // The SDK's review switch; true (permissive) without an activity.
    bool GetCheckCtrl();
    void Exit();
    void AdjustEvent(const std::string& eventName);
    // Whether the SDK can carry the cross-promotion icon: on Android with an activity (the publisher's
    // "dev_ctrl" switch then decides); never off Android.
    bool IsDevAdOn() const;
    // The icon's tap; the SDK has no call for it, so it is only logged.
    void DevAdClick();
    void startLevel(const std::string& eventId);
    void finishLevel(const std::string& eventId);
    void failLevel(const std::string& eventId);
    void UMAnalayzForPaySuccess(double money, const std::string& itemID, int number, double gameMoney,
                                int source);
    void onEvent(const std::string& eventId, const std::string& param);
    void onEvent(const std::string& eventId);
    // The social-network page; its class is never configured, so the call is skipped.
    void OpenFacebook(const std::string& url);

    // A Java "com.orvane.lib.ExitListener" whose "exit" quits through Exit() and whose "no" does nothing;
    // the null reference off Android.
    platform::JavaObject MakeExitListener();

    // A pretend phone for the desktop: an Android side with an activity whose SDK hands out these online
    // parameters (name to text) and answers nothing else (no video; the permissive review switch). Nothing
    // leaves the process; a developer watches the calls with --log debug.
    static std::unique_ptr<platform::AndroidBridge>
    PretendPhone(std::map<std::string, std::string> onlineParams);

    // The activity the SDK calls receive; the null reference off Android.
    const platform::JavaObject& Activity() const { return activity_; }

private:
    bool HasActivity() const { return activity_.id != 0; }
    // Why a call without an activity is skipped, for its log line.
    const char* SkipNote() const;
    // A static call on `className` on the calling thread; nothing off Android.
    platform::JavaValue CallNow(const char* className, const std::string& method,
                                std::vector<platform::JavaValue> args);
    // A static call on the SDK agent posted to Android's UI thread; skipped without an activity.
    void CallOnUiThread(const std::string& method, std::vector<platform::JavaValue> args);

    platform::JavaObject activity_;
    // Never configured: the social-network page has no class.
    std::string facebookLikeClass_;
};
