/*
 * Maps the game's ad, analytics and attribution calls onto Java calls by name. Awake reads the
 * player's activity once, and the calls that need it rely on that copy. Calls to the SDK agent
 * that need no answer go through CallOnUiThread, which posts them; those whose answer is needed,
 * and the analytics ones, go through CallNow on the calling thread. An activity id of 0 means
 * there is none, and such calls are then skipped or answer a default.
 */
#include "bridges/orvane_sdk.h"

#include "bridges/java_call_log.h"
#include "platform/android/android_bridge.h"
#include "platform/android/pretend_android_bridge.h"
#include "platform/engine.h"
#include "platform/log.h"

#include <utility>
#include <variant>

namespace {

platform::AndroidBridge& Bridge() {
    return platform::Engine::Current().Android();
}

} // namespace

// Tells the two reasons apart, since the activity is missing in both cases.
const char* OrvaneSdk::SkipNote() const {
    return Bridge().IsAndroid() ? " skipped: no activity" : " skipped: not Android";
}

void OrvaneSdk::Awake() {
    platform::AndroidBridge& bridge = Bridge();
    if (!bridge.IsAndroid()) {
        return;
    }
    // Read only here, so the bridge must already offer the activity when Awake runs; otherwise the
    // null reference stays and the calls that need an activity are skipped.
    const platform::JavaValue activity = bridge.GetStaticField(kPlayerClass, "currentActivity");
    if (const auto* object = std::get_if<platform::JavaObject>(&activity)) {
        activity_ = *object;
    }
}

// Checks only for Android, not for an activity; callers that need one test HasActivity first. Off
// Android the answer is null, which the std::get_if of the callers turns into their default.
platform::JavaValue OrvaneSdk::CallNow(const char* className, const std::string& method,
                                       std::vector<platform::JavaValue> args) {
    platform::AndroidBridge& bridge = Bridge();
    if (!bridge.IsAndroid()) {
        JavaCallLog::Write("[OrvaneSdk] ", className, method, args, " skipped: not Android");
        return {};
    }
    JavaCallLog::Write("[OrvaneSdk] ", className, method, args, "");
    return bridge.CallStatic(className, method, std::move(args));
}

// Gives no answer, as the Java method may run after this returns; methods that need one use
// CallNow.
void OrvaneSdk::CallOnUiThread(const std::string& method, std::vector<platform::JavaValue> args) {
    platform::AndroidBridge& bridge = Bridge();
    if (!bridge.IsAndroid() || !HasActivity()) {
        JavaCallLog::Write("[OrvaneSdk] ", kSdkClass, method, args,
                           bridge.IsAndroid() ? " skipped: no activity" : " skipped: not Android");
        return;
    }
    JavaCallLog::Write("[OrvaneSdk] ", kSdkClass, method, args, " on the UI thread");
    // The work owns its arguments and does not capture this; it moves them into the call, so it is
    // good for one run.
    bridge.RunOnUiThread([method, args = std::move(args)]() mutable {
        // The bridge may outlive this manager at shutdown; the call needs only the bridge.
        if (platform::Engine::Exists()) {
            Bridge().CallStatic(kSdkClass, method, std::move(args));
        }
    });
}

void OrvaneSdk::Init() {
    // Posted in this order, so the agent is handed the activity before the debug setting.
    CallOnUiThread("onCreate", {activity_});
    CallOnUiThread("setDebug", {true});
}

void OrvaneSdk::OnLoadAD() {
    CallOnUiThread("onLoadAds", {activity_});
}

void OrvaneSdk::OnPause() {
    CallOnUiThread("onPause", {activity_});
}

void OrvaneSdk::OnResume() {
    CallOnUiThread("onResume", {activity_});
}

bool OrvaneSdk::ShowExit() {
    platform::AndroidBridge& bridge = Bridge();
    if (!bridge.IsAndroid() || !HasActivity()) {
        // Takes the skip path of CallOnUiThread, which only writes the log line.
        CallOnUiThread("showExit", {activity_});
        return false;
    }
    JavaCallLog::Write("[OrvaneSdk] new ", kExitListenerClass, "<init>", {}, "");
    // Created here rather than on the UI thread, so the listener exists before the dialog call is
    // posted.
    const platform::JavaObject listener = bridge.NewObject(kExitListenerClass, {});
    CallOnUiThread("showExit", {activity_, listener});
    return true;
}

void OrvaneSdk::ShowInterstitial() {
    // Spelled as std::string so that the boxed value is text; a bare literal is a char pointer,
    // which can convert to bool.
    CallOnUiThread("showInterstitial", {std::string("main")});
}

void OrvaneSdk::ShowInterstitial(int type) {
    // Type 2 sends true, 2 and "main"; a type such as 0 or 5 falls through to the form with the
    // tag alone.
    if (type == 1 || type == 2) {
        CallOnUiThread("showInterstitial", {true, type, std::string("main")});
        return;
    }
    ShowInterstitial();
}

void OrvaneSdk::BeginShowInterstitial() {
    CallOnUiThread("showInterstitial", {std::string("home")});
}

void OrvaneSdk::SetHomeShowInterstitial(bool type) {
    CallOnUiThread("setHomeShowInterstitial", {type});
}

void OrvaneSdk::ShowBanner() {
    CallOnUiThread("showBanner", {activity_});
}

void OrvaneSdk::ShowBannerTop() {
    // The same Java method as in ShowBanner, with the gravity as an extra argument.
    CallOnUiThread("showBanner", {activity_, kGravityTop});
}

void OrvaneSdk::HideBanner() {
    CallOnUiThread("hideBanner", {activity_});
}

void OrvaneSdk::ShowVideo() {
    CallOnUiThread("showVideo", {std::string("main")});
}

bool OrvaneSdk::HasVideo() {
    // Tested here because CallNow would go ahead on Android without an activity.
    if (!HasActivity()) {
        JavaCallLog::Write("[OrvaneSdk] ", kSdkClass, "hasVideo", {std::string("main")}, SkipNote());
        return false;
    }
    const platform::JavaValue answer = CallNow(kSdkClass, "hasVideo", {std::string("main")});
    const bool* has = std::get_if<bool>(&answer);
    return has != nullptr && *has;
}

std::string OrvaneSdk::GetOnlineParam(const std::string& key) {
    if (!HasActivity()) {
        JavaCallLog::Write("[OrvaneSdk] ", kSdkClass, "getOnlineParam", {key}, SkipNote());
        return {};
    }
    const platform::JavaValue answer = CallNow(kSdkClass, "getOnlineParam", {key});
    const std::string* text = std::get_if<std::string>(&answer);
    return text != nullptr ? *text : std::string();
}

// The two fallbacks differ: without an activity the answer is true, but a call whose answer is not
// a bool gives false.
bool OrvaneSdk::GetCheckCtrl() {
    if (!HasActivity()) {
        JavaCallLog::Write("[OrvaneSdk] ", kSdkClass, "getCheckCtrl", {}, SkipNote());
        return true;
    }
    const platform::JavaValue answer = CallNow(kSdkClass, "getCheckCtrl", {});
    const bool* check = std::get_if<bool>(&answer);
    return check != nullptr && *check;
}

void OrvaneSdk::Exit() {
    CallOnUiThread("exit", {activity_});
}

void OrvaneSdk::AdjustEvent(const std::string& eventName) {
    platform::AndroidBridge& bridge = Bridge();
    // Tested before CallNow does, because the event object must be created first; no activity is
    // needed.
    if (!bridge.IsAndroid()) {
        JavaCallLog::Write("[OrvaneSdk] ", kAdjustClass, "trackEvent", {eventName}, " skipped: not Android");
        return;
    }
    JavaCallLog::Write("[OrvaneSdk] new ", kAdjustEventClass, "<init>", {eventName}, "");
    const platform::JavaObject event = bridge.NewObject(kAdjustEventClass, {eventName});
    CallNow(kAdjustClass, "trackEvent", {event});
}

bool OrvaneSdk::IsDevAdOn() const {
    // DevAdController::UpdateData reads the publisher's switch only while this is true.
    return Bridge().IsAndroid() && HasActivity();
}

void OrvaneSdk::DevAdClick() {
    platform::Log::Debug("[OrvaneSdk] DevAdClick: the SDK has no call for the cross-promotion icon");
}

void OrvaneSdk::startLevel(const std::string& eventId) {
    // The level calls and the payment need no activity, so off Android it is CallNow that skips
    // and logs them.
    CallNow(kUmengClass, "startLevel", {eventId});
}

void OrvaneSdk::finishLevel(const std::string& eventId) {
    CallNow(kUmengClass, "finishLevel", {eventId});
}

void OrvaneSdk::failLevel(const std::string& eventId) {
    CallNow(kUmengClass, "failLevel", {eventId});
}

void OrvaneSdk::UMAnalayzForPaySuccess(double money, const std::string& itemID, int number, double gameMoney,
                                       int source) {
    CallNow(kUmengClass, "pay", {money, itemID, number, gameMoney, source});
}

void OrvaneSdk::onEvent(const std::string& eventId, const std::string& param) {
    // The activity is the first argument of both overloads, so without one the call is left out.
    if (HasActivity()) {
        CallNow(kUmengEventClass, "onEvent", {activity_, eventId, param});
    }
}

void OrvaneSdk::onEvent(const std::string& eventId) {
    if (HasActivity()) {
        CallNow(kUmengEventClass, "onEvent", {activity_, eventId});
    }
}

void OrvaneSdk::OpenFacebook(const std::string& url) {
    if (!facebookLikeClass_.empty() && HasActivity()) {
        CallNow(facebookLikeClass_.c_str(), "openFacebook", {activity_, url});
    }
}

platform::JavaObject OrvaneSdk::MakeExitListener() {
    platform::AndroidBridge& bridge = Bridge();
    if (!bridge.IsAndroid()) {
        return {};
    }
    JavaCallLog::Write("[OrvaneSdk] proxy ", kExitListenerInterface, "<init>", {}, "");
    // The handler looks the manager up at each call and keeps no pointer to it, so an "exit" that
    // arrives after the manager is gone does nothing. Every method, known or not, answers null.
    return bridge.CreateProxy(kExitListenerInterface,
                              [](const std::string& method, const std::vector<platform::JavaValue>&) {
                                  if (method == "exit") {
                                      if (OrvaneSdk* sdk = OrvaneSdk::TryInstance()) {
                                          sdk->Exit();
                                      }
                                  }
                                  return platform::JavaValue();
                              });
}

std::unique_ptr<platform::AndroidBridge>
OrvaneSdk::PretendPhone(std::map<std::string, std::string> onlineParams) {
    auto phone = std::make_unique<platform::PretendAndroidBridge>();
    // The id of 1 makes HasActivity true, since only 0 counts as none.
    phone->SetAnswer("currentActivity", platform::JavaObject{1, "android.app.Activity"});
    phone->SetAnswer("getCheckCtrl", true);
    phone->SetAnswer("hasVideo", false);
    phone->SetHandler("getOnlineParam",
                      [params = std::move(onlineParams)](const std::vector<platform::JavaValue>& args) {
                          // No argument, a key of another type and an unknown name all lead to the
                          // end iterator and so to empty text.
                          const auto* key = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
                          const auto it = key != nullptr ? params.find(*key) : params.end();
                          return platform::JavaValue(it != params.end() ? it->second : std::string());
                      });
    return phone;
}
