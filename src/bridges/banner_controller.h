#pragma once

#include "core/singleton.h"

// Decides whether the banner may show. Stand-in until the ad policy lands: the banner always may, and
// never on screens outside the game.
class BannerController : public Singleton<BannerController> {
public:
    // Whether the banner should be visible now.
    bool ShowBanner() const { return true; }
    // Whether banners belong on the screens outside the game rather than on the table.
    bool IsNonGameType() const { return false; }
};
