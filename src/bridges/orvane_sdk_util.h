#pragma once

#include <optional>
#include <string>

// The publisher's rules for when ads and the rating board show, driven by the online parameters and the
// play track (the number of games dealt, "play_game_count"), with one-line wrappers over `OrvaneSdk`.
class OrvaneSDKUtil {
public:
    static constexpr const char* IN_GAME_OPTS = "in_game_opts";
    static constexpr const char* IN_GAME_URL = "in_game_url";
    static constexpr const char* GUIDE_ICON_URL_HOME = "guide_icon_url_home";
    static constexpr const char* GUIDE_ICON_URL_RESULT = "guide_icon_url_result";
    static constexpr const char* FB_EVENT_ICON_URL = "FB_event_icon_url";
    static constexpr const char* IN_APP_OPTS = "in_app_opts";
    static constexpr const char* RATE_POP = "rate_pop";
    static constexpr const char* RATE_POP_TYPE = "rate_pop_type";
    static constexpr const char* GUIDE_ICON_SWT = "guide_icon_swt";
    static constexpr const char* RESULT_ICON_SWT = "result_icon_swt";
    static constexpr const char* GUIDE_ICON_TYPE = "guide_icon_type";
    static constexpr const char* FB_EVENT_ICON_SWT = "FB_event_icon_swt";
    static constexpr const char* IN_APP_AD_OPTS = "in_app_ad_opts";
    static constexpr const char* INTERSTITIAL_START = "interstitial_start";
    static constexpr const char* AD_INTERSTITIAL = "ad_interstitial";
    static constexpr const char* BANNER_START = "banner_start";
    static constexpr const char* AD_BANNER = "ad_banner";
    static constexpr const char* IN_APP_ADJUST_OPTS = "in_app_adjust_opts";
    static constexpr const char* EVENT_IDS = "event_ids";
    static constexpr const char* EVENT_1_OPTS = "event1_opts";
    static constexpr const char* EVENT_2_OPTS = "event2_opts";
    static constexpr const char* EVENT_3_OPTS = "event3_opts";

    // The support mailbox is a setting; a stored one that is not a plain address falls back to the default.
    static constexpr const char* kSupportMailKey = "supportMail";
    static constexpr const char* kDefaultSupportMail = "feedback@solitaire.invalid";
    // The store's web page of an application, a setting: an http or https address, to which the application
    // identifier is added as the query key "id". Nothing opens while it is empty or not such an address.
    static constexpr const char* kStorePageKey = "storePage";
    // The product's name, as the support mail's subject starts.
    static constexpr const char* kProductName = "Solitaire";

    // The value of `keyStr` in parameter text "{key=value}...", white space dropped; the first matching group
    // wins; empty when absent.
    static std::string ParseUMengOnlineConfig(const std::string& str, const std::string& keyStr);

    // An interstitial after the threshold "interstitial_start" of "in_app_ad_opts", at the frequency
    // "ad_interstitial" (below 1 a probability, else every n-th play track).
    static void ShowInterstialAD(int playTrack, bool isShowOrRate, int type);
    static void ShowInterstialAD(const std::string& paramsKey, int playTrack, bool isShowOrRate, int type);
    // The banner after the threshold "banner_start" of "in_app_ad_opts", by the switch "ad_banner"
    // (0 hides, 2 only when asked by the game itself, anything else shows).
    static void ShowBannerAD(int playTrack, bool isShowOrRate, int bannerType);
    static void ShowBannerAD(const std::string& paramsKey, int playTrack, bool isShowOrRate, int bannerType);
    // Whether the rating board may show at this play track; `isShow5StarPanel` says whether as the five-star
    // panel.
    static bool ShowRateBoard(int playTrack, bool isShowOrRate, bool& isShow5StarPanel);
    // The cross-promotion icon types of the home and result screens; -1 when switched off.
    static int GetInfo2HomeIcon();
    static int GetInfo2OverIcon();

    // Opens the store's web page of the game (the setting kStorePageKey with "id=" the application
    // identifier); answers whether a page was handed to the system.
    static bool OpenAppStoreURL();
    // Opens a new mail to the support address whose subject names the product and the phone
    // (MyPhoneInfo) and whose body invites an idea.
    static void SendEmailToUS();
    // The application version, the device model and the operating system: "1.10.014 ,Model ,System".
    static std::string MyPhoneInfo();
    // The text escaped for a link: UTF-8 bytes outside letters, digits and "-_.*" as %XX, a space as "%20"
    // (never "+", which mail programs show as it is).
    static std::string MyEscapeURL(const std::string& url);
    // The stored support address when it is a plain address (no spaces, no "?", at most 254 characters),
    // else the default, with one log line.
    static std::string SupportAddress();

    static std::string OrvaneGetOnlineParam(const std::string& key);
    static bool OrvaneHasVideo();
    static void OrvaneShowVideo();
    static void OrvaneShowInterstitial();
    static void OrvaneShowInterstitial(int type);
    // Type 1 is the top banner, any other the default one.
    static void OrvaneShowBanner(int type);
    static void OrvaneSetShowHomeAD(bool show);
    static void OrvaneHideBanner();
    static void OrvaneShowExit();
    static void OrvaneOnEvent(const std::string& eventId);
    static void OrvaneOnEvent(const std::string& eventId, const std::string& param);
    static void OrvaneStartLevel(const std::string& eventId);
    static void OrvaneFinishLevel(const std::string& eventId);
    static void OrvaneFailLevel(const std::string& eventId);
    static void OrvaneUMAnalayzForPaySuccess(double money, const std::string& itemID, int number,
                                             double gameMoney, int source);
    static void OrvaneADjustEvent(const std::string& eventName);
    static bool OrvaneGetCheckCtrl();
    static void OpenFaceboolURL(const std::string& url);

private:
    // The integer or decimal of `key` in `text`; nullopt when absent or not a number (logged once).
    static std::optional<int> IntOf(const std::string& text, const char* param, const std::string& key);
    static std::optional<double> NumberOf(const std::string& text, const char* param, const std::string& key);
    static int IconSwitch(const char* switchKey);
};
