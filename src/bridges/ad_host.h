#pragma once

// What the ad policy asks of the game above it: the settings it weighs and the banner switch of the
// controller. The controller implements it and hands itself to `AdSdk` while it lives.
class AdHost {
public:
    AdHost() = default;
    AdHost(const AdHost&) = delete;
    AdHost& operator=(const AdHost&) = delete;
    virtual ~AdHost() = default;

    // Whether the player is still on the first game of the installation (no ads then).
    virtual bool FirstPlay() const = 0;
    // The rating prompt's state (1: the first rating was never answered).
    virtual int RateNotice() const = 0;
    // Whether the table is laid out in landscape (the banner never shows there).
    virtual bool LandscapeLayout() const = 0;
    // Shows or hides the banner as the banner policy says now.
    virtual void ApplyBanner() = 0;
};
