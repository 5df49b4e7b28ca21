#pragma once

#include "core/singleton.h"

// Whether the banner may show, by the publisher's "show_type" switch; never in the landscape layout.
class BannerController : public Singleton<BannerController> {
public:
    enum SHOW_TYPE { hide = 0, normal = 1, first_rate = 2, non_game = 3 };

    // The switch as last read by ShowBanner.
    SHOW_TYPE showType = normal;

    // Whether the banner should be visible now.
    bool ShowBanner();
    // Whether banners belong on the screens outside the game rather than on the table.
    bool IsNonGameType() const { return showType == non_game; }
};
