/*
 * Reads the cross-promotion switch from the SDK's online parameters and picks an icon name; while
 * the SDK cannot carry the icon, UpdateData returns early and the flag keeps its last value.
 */
#include "bridges/dev_ad_controller.h"

#include "bridges/ad_sdk.h"
#include "core/utils.h"

#include <cstdio>

void DevAdController::Awake() {
    showIcon_ = false;
    UpdateData();
}

void DevAdController::UpdateData() {
    AdSdk& ads = AdSdk::Instance();
    if (!ads.IsDevAdOn()) {
        return;
    }
    const auto values = Utils::ParseUmengParam(ads.GetOnlineParam("dev_ctrl"));
    const auto dev = values.find("dev");
    // The switch is on when "dev" is given as a positive number.
    showIcon_ = dev != values.end() && Utils::ParserInt(dev->second, 0) > 0;
}

std::string DevAdController::GetIconName() const {
    char name[32];
    // A draw of 4 gives "Tip-Button-05".
    std::snprintf(name, sizeof name, "Tip-Button-%02d", Utils::GetRandomInt(iconCount) + 1);
    return name;
}

void DevAdController::DevAdClick() {
    AdSdk::Instance().DevAdClick();
}
