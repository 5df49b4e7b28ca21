#pragma once

#include "core/singleton.h"

// The publisher's switches for reminders, banners, interstitials and rating, read once from the online
// parameters when the start-up scene creates this manager. A switch the parameters do not set, or set to
// something that is not a number, keeps its default.
class UmengParams : public Singleton<UmengParams> {
public:
    static constexpr const char* kNotificationCtrl = "notification_ctrl";
    static constexpr const char* kInAppBannerCtrl = "in_app_banner_ctrl";

    void Awake() override;

    // Reads "notification_ctrl" and "in_app_banner_ctrl" again from the ad network; off Android the SDK
    // hands out nothing.
    void UpdateData();

    // When a new game shows an interstitial: 0 never, 1 every game, 2 every other game, 3 at random.
    int pop_type = 3;
    // The rating check passes on a number of wins that is a multiple of this; 0 or less never.
    int rate_pop = 0;
    // Which come-back reminder text: 0 none, 1 to 4 that text, 99 (or out of range) one at random.
    int wake_type = 99;
    // Index of the invitation message; out of range picks one at random.
    int app_invite = 1;
    // Banner policy: 0 hide, 1 normal, 2 after the first rating, 3 outside the game.
    int show_type = 1;
    // Read from the parameters; nothing depends on it.
    int back_game = 1;
};
