#include "bridges/orvane_sdk_util.h"

#include "bridges/orvane_sdk.h"
#include "core/utils.h"
#include "platform/log.h"

#include <cmath>
#include <cstdlib>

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
            key.clear();
            value.clear();
            inGroup = false;
            inValue = false;
        } else if (c == '=' && inGroup && !inValue) {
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
    if (const auto start = IntOf(opts, IN_APP_AD_OPTS, INTERSTITIAL_START)) {
        if (playTrack < *start || (*start == 0 && !isShowOrRate)) {
            return;
        }
    }
    const auto frequency = NumberOf(opts, IN_APP_AD_OPTS, paramsKey);
    if (!frequency || *frequency == 0) {
        return;
    }
    bool show = false;
    if (*frequency < 1) {
        show = Utils::GetRandomUnit() <= *frequency;
    } else {
        // Every n-th play track; past the largest track only track 0 is a multiple.
        const double n = std::ceil(*frequency);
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
    if (*mode == 2 && !isShowOrRate) {
        return;
    }
    OrvaneShowBanner(bannerType);
}

bool OrvaneSDKUtil::ShowRateBoard(int playTrack, bool isShowOrRate, bool& isShow5StarPanel) {
    isShow5StarPanel = false;
    if (isShowOrRate) {
        return false;
    }
    const std::string opts = OrvaneGetOnlineParam(IN_APP_OPTS);
    const auto ratePop = IntOf(opts, IN_APP_OPTS, RATE_POP);
    if (!ratePop || *ratePop == 0 || *ratePop > playTrack) {
        return false;
    }
    isShow5StarPanel = IntOf(opts, IN_APP_OPTS, RATE_POP_TYPE) == 1 && !OrvaneGetCheckCtrl();
    return true;
}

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
