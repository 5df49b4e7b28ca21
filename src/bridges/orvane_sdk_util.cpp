/*
 * Decides from online parameter text whether an interstitial, a banner, the rating board or an
 * icon appears, and builds the links for support mail and the store page. A rule fetches its
 * options text once and picks entries out of it with ParseUMengOnlineConfig, by way of IntOf or
 * NumberOf. The ad and rating rules then weigh those entries against the play track, and the ad
 * rules end in a wrapper that forwards to OrvaneSdk. An absent or unreadable entry arrives as an
 * empty optional, and the rule itself settles what that means. No state is kept here between
 * calls.
 */
#include "bridges/orvane_sdk_util.h"

#include "bridges/ad_sdk.h"
#include "bridges/orvane_sdk.h"
#include "core/ui_constant_string.h"
#include "core/utils.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/system/system_shell.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// One pass gathers key and value, and a group is judged at its closing brace, so a last group left
// unclosed never counts. For "{a=1}{b=2}" and the key "b", the first brace discards "a" and "1"
// and the second returns "2". "{b=}" gives the same empty text as a missing key.
std::string OrvaneSDKUtil::ParseUMengOnlineConfig(const std::string& str, const std::string& keyStr) {
    if (str.empty() || keyStr.empty()) {
        return {};
    }
    bool inGroup = false;
    bool inValue = false;
    std::string key;
    std::string value;
    for (const char c : str) {
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (c == '{') {
            inGroup = true;
        } else if (c == '}') {
            if (key == keyStr) {
                return value;
            }
            // Without this reset the next group's characters would be appended to this key, and it
            // could no longer match.
            key.clear();
            value.clear();
            inGroup = false;
            inValue = false;
        } else if (c == '=' && inGroup && !inValue) {
            // Just the first "=" of a group separates key from value; a later one is kept as value
            // text, so "{u=x=1}" yields "x=1".
            inValue = true;
        } else if (space) {
            continue;
        } else if (inValue) {
            value += c;
        } else if (inGroup) {
            key += c;
        }
    }
    return {};
}

std::optional<int> OrvaneSDKUtil::IntOf(const std::string& text, const char* param, const std::string& key) {
    const std::string raw = ParseUMengOnlineConfig(text, key);
    // An absent entry is an ordinary case and stays silent; the warning is kept for text that is
    // there but does not parse.
    if (raw.empty()) {
        return std::nullopt;
    }
    const auto value = Utils::TryParseInt(raw);
    if (!value) {
        platform::Log::Warning(std::string("[OrvaneSDKUtil] ") + param + ": " + key + "=\"" + raw +
                               "\" is not a number; taken as absent");
    }
    return value;
}

std::optional<double> OrvaneSDKUtil::NumberOf(const std::string& text, const char* param,
                                              const std::string& key) {
    const std::string raw = ParseUMengOnlineConfig(text, key);
    if (raw.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(raw.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end check refuses "0.5x" as a
    // whole instead of reading 0.5. It also accepts "inf" and "nan", which the finite check turns
    // away before they reach the rounding and casting in ShowInterstialAD.
    if (end != raw.c_str() + raw.size() || !std::isfinite(value) || value < 0) {
        platform::Log::Warning(std::string("[OrvaneSDKUtil] ") + param + ": " + key + "=\"" + raw +
                               "\" is not a frequency; taken as absent");
        return std::nullopt;
    }
    return value;
}

void OrvaneSDKUtil::ShowInterstialAD(int playTrack, bool isShowOrRate, int type) {
    ShowInterstialAD(AD_INTERSTITIAL, playTrack, isShowOrRate, type);
}

void OrvaneSDKUtil::ShowInterstialAD(const std::string& paramsKey, int playTrack, bool isShowOrRate,
                                     int type) {
    const std::string opts = OrvaneGetOnlineParam(IN_APP_AD_OPTS);
    // Without a readable threshold this check is skipped and the frequency alone decides. A
    // threshold of 0 admits any track from 0 on, but just for calls with isShowOrRate set.
    if (const auto start = IntOf(opts, IN_APP_AD_OPTS, INTERSTITIAL_START)) {
        if (playTrack < *start || (*start == 0 && !isShowOrRate)) {
            return;
        }
    }
    const auto frequency = NumberOf(opts, IN_APP_AD_OPTS, paramsKey);
    // Unlike the threshold, a missing frequency means no interstitial, the same as 0.
    if (!frequency || *frequency == 0) {
        return;
    }
    bool show = false;
    if (*frequency < 1) {
        // The frequency is the chance itself: at 0.25 a draw of 0.2 shows the ad and a draw of 0.6
        // does not.
        show = Utils::GetRandomUnit() <= *frequency;
    } else {
        // Every n-th play track; past the largest track only track 0 is a multiple.
        const double n = std::ceil(*frequency);
        // A fraction rounds up, so 2.5 acts as 3: tracks 3 and 6 show, 4 and 5 do not. The bound
        // is the largest 32-bit int, because casting a bigger double to int is undefined.
        show = n <= 2147483647.0 ? playTrack % static_cast<int>(n) == 0 : playTrack == 0;
    }
    if (show) {
        OrvaneShowInterstitial(type);
    }
}

void OrvaneSDKUtil::ShowBannerAD(int playTrack, bool isShowOrRate, int bannerType) {
    ShowBannerAD(AD_BANNER, playTrack, isShowOrRate, bannerType);
}

void OrvaneSDKUtil::ShowBannerAD(const std::string& paramsKey, int playTrack, bool isShowOrRate,
                                 int bannerType) {
    const std::string opts = OrvaneGetOnlineParam(IN_APP_AD_OPTS);
    // Returning at the threshold makes no SDK call, so a banner already on screen is left as it
    // was. The switch, including its hiding value 0, is read after this check has passed.
    if (const auto start = IntOf(opts, IN_APP_AD_OPTS, BANNER_START)) {
        if (playTrack < *start || (*start == 0 && !isShowOrRate)) {
            return;
        }
    }
    const auto mode = IntOf(opts, IN_APP_AD_OPTS, paramsKey);
    if (!mode) {
        return;
    }
    if (*mode == 0) {
        OrvaneHideBanner();
        return;
    }
    // This case does not hide anything either; it just declines to show.
    if (*mode == 2 && !isShowOrRate) {
        return;
    }
    OrvaneShowBanner(bannerType);
}

bool OrvaneSDKUtil::ShowRateBoard(int playTrack, bool isShowOrRate, bool& isShow5StarPanel) {
    // Set before the first return, so the caller's flag is false on each path that refuses the
    // board.
    isShow5StarPanel = false;
    if (isShowOrRate) {
        return false;
    }
    const std::string opts = OrvaneGetOnlineParam(IN_APP_OPTS);
    const auto ratePop = IntOf(opts, IN_APP_OPTS, RATE_POP);
    // The entry is the first track that qualifies: with 5, track 4 is refused while 5 and later
    // ones pass. A missing entry or 0 turns the board off.
    if (!ratePop || *ratePop == 0 || *ratePop > playTrack) {
        return false;
    }
    // An absent type compares unequal to 1, so the plain board is the fallback. OrvaneGetCheckCtrl
    // can veto the five-star panel but not the board, and it is asked just when the type is 1.
    isShow5StarPanel = IntOf(opts, IN_APP_OPTS, RATE_POP_TYPE) == 1 && !OrvaneGetCheckCtrl();
    return true;
}

// The screens differ in their switch but share one icon type entry. A switch that is missing, 0 or
// negative gives -1, and so does a switch that is on without a readable type.
int OrvaneSDKUtil::IconSwitch(const char* switchKey) {
    const std::string opts = OrvaneGetOnlineParam(IN_APP_OPTS);
    const auto on = IntOf(opts, IN_APP_OPTS, switchKey);
    if (!on || *on <= 0) {
        return -1;
    }
    return IntOf(opts, IN_APP_OPTS, GUIDE_ICON_TYPE).value_or(-1);
}

int OrvaneSDKUtil::GetInfo2HomeIcon() {
    return IconSwitch(GUIDE_ICON_SWT);
}

int OrvaneSDKUtil::GetInfo2OverIcon() {
    return IconSwitch(RESULT_ICON_SWT);
}

std::string OrvaneSDKUtil::MyEscapeURL(const std::string& url) {
    std::string out;
    // The bytes are taken as unsigned because isalnum is undefined for negative values other than
    // EOF, and a negative char would print as more than two hex digits. A two-byte UTF-8 letter C3
    // A9 becomes "%C3%A9".
    for (const unsigned char c : url) {
        const bool plain = std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string OrvaneSDKUtil::MyPhoneInfo() {
    const platform::SystemShell& shell = platform::Engine::Current().Shell();
    return std::string(UIConstantString::version) + " ," + shell.DeviceModel() + " ," +
           shell.OperatingSystem();
}

std::string OrvaneSDKUtil::SupportAddress() {
    const std::string stored =
        platform::Engine::Current().Prefs().GetString(kSupportMailKey, kDefaultSupportMail);
    // The first "@" needs text on both sides: "a@b" passes, while "@b", "a@" and an empty setting
    // lead to the default.
    const auto at = stored.find('@');
    // The address goes into a link as it is, so it may hold nothing that ends or extends it.
    const bool plain = stored.size() <= 254 && at != std::string::npos && at > 0 && at + 1 < stored.size() &&
                       std::all_of(stored.begin(), stored.end(), [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
                                  std::string_view("@._+-").find(c) != std::string_view::npos;
                       });
    if (!plain) {
        platform::Log::Warning(
            "[OrvaneSDKUtil] the stored support address is unusable; writing to the default");
        return kDefaultSupportMail;
    }
    return stored;
}

void OrvaneSDKUtil::SendEmailToUS() {
    // The device texts may hold spaces, "&" or "?", so the finished subject is escaped as a whole;
    // otherwise they could end the subject field early. The line break in the body travels as
    // "%0A".
    const std::string subject = std::string(kProductName) + "(" + MyPhoneInfo() + ")";
    platform::Engine::Current().Shell().OpenUrl(
        "mailto:" + SupportAddress() + "?subject=" + MyEscapeURL(subject) +
        "&body=" + MyEscapeURL("Please write down your idea\nThanks! "));
}

bool OrvaneSDKUtil::OpenAppStoreURL() {
    platform::Engine& engine = platform::Engine::Current();
    const std::string page = engine.Prefs().GetString(kStorePageKey, "");
    if (page.empty()) {
        platform::Log::Info(std::string("no store page is set (preference \"") + kStorePageKey +
                            "\"); nothing opens");
        return false;
    }
    // A stored text opens only as a web address: no other scheme, nothing the system would read apart.
    const bool web = (page.rfind("https://", 0) == 0 || page.rfind("http://", 0) == 0) &&
                     page.size() <= 2048 && page.find('#') == std::string::npos &&
                     std::all_of(page.begin(), page.end(), [](char c) {
                         const auto u = static_cast<unsigned char>(c);
                         return u > 0x20 && u < 0x7f && c != '"' && c != '<' && c != '>' && c != '\\';
                     });
    if (!web) {
        platform::Log::Warning(std::string("[OrvaneSDKUtil] the stored store page (preference \"") +
                               kStorePageKey + "\") is not a web address; nothing opens");
        return false;
    }
    // A page without a query gets "?id=", and one that already carries "?lang=en" gets "&id=", so
    // an existing query stays intact.
    const char joint = page.find('?') == std::string::npos ? '?' : '&';
    return engine.Shell().OpenUrl(page + joint + "id=" + MyEscapeURL(AdSdk::applicationId));
}

std::string OrvaneSDKUtil::OrvaneGetOnlineParam(const std::string& key) {
    return OrvaneSdk::Instance().GetOnlineParam(key);
}
bool OrvaneSDKUtil::OrvaneHasVideo() {
    return OrvaneSdk::Instance().HasVideo();
}
void OrvaneSDKUtil::OrvaneShowVideo() {
    OrvaneSdk::Instance().ShowVideo();
}
void OrvaneSDKUtil::OrvaneShowInterstitial() {
    OrvaneSdk::Instance().ShowInterstitial();
}
void OrvaneSDKUtil::OrvaneShowInterstitial(int type) {
    OrvaneSdk::Instance().ShowInterstitial(type);
}
void OrvaneSDKUtil::OrvaneShowBanner(int type) {
    if (type == 1) {
        OrvaneSdk::Instance().ShowBannerTop();
    } else {
        OrvaneSdk::Instance().ShowBanner();
    }
}
void OrvaneSDKUtil::OrvaneSetShowHomeAD(bool show) {
    OrvaneSdk::Instance().SetHomeShowInterstitial(show);
}
void OrvaneSDKUtil::OrvaneHideBanner() {
    OrvaneSdk::Instance().HideBanner();
}
// The answer of the SDK's ShowExit is dropped here; PublisherAdNetwork::ShowExit is the path that
// returns it.
void OrvaneSDKUtil::OrvaneShowExit() {
    OrvaneSdk::Instance().ShowExit();
}
void OrvaneSDKUtil::OrvaneOnEvent(const std::string& eventId) {
    OrvaneSdk::Instance().onEvent(eventId);
}
void OrvaneSDKUtil::OrvaneOnEvent(const std::string& eventId, const std::string& param) {
    OrvaneSdk::Instance().onEvent(eventId, param);
}
void OrvaneSDKUtil::OrvaneStartLevel(const std::string& eventId) {
    OrvaneSdk::Instance().startLevel(eventId);
}
void OrvaneSDKUtil::OrvaneFinishLevel(const std::string& eventId) {
    OrvaneSdk::Instance().finishLevel(eventId);
}
void OrvaneSDKUtil::OrvaneFailLevel(const std::string& eventId) {
    OrvaneSdk::Instance().failLevel(eventId);
}
void OrvaneSDKUtil::OrvaneUMAnalayzForPaySuccess(double money, const std::string& itemID, int number,
                                                 double gameMoney, int source) {
    OrvaneSdk::Instance().UMAnalayzForPaySuccess(money, itemID, number, gameMoney, source);
}
void OrvaneSDKUtil::OrvaneADjustEvent(const std::string& eventName) {
    OrvaneSdk::Instance().AdjustEvent(eventName);
}
bool OrvaneSDKUtil::OrvaneGetCheckCtrl() {
    return OrvaneSdk::Instance().GetCheckCtrl();
}
void OrvaneSDKUtil::OpenFaceboolURL(const std::string& url) {
    OrvaneSdk::Instance().OpenFacebook(url);
}
