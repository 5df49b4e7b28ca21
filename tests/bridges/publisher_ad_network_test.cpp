#include "bridges/publisher_ad_network.h"

#include "bridges/ad_sdk.h"
#include "publisher_table.h"
#include "ui/won_games.h"

#include <set>

// The ad decisions of a run of games as they reach the publisher's SDK: the game's own network and rules, the
// recording Android bridge answering as a phone, the online parameters set per case.
namespace {

class PublisherAdNetworkTest : public PublisherTable {
protected:
    // What reached the SDK over the run, each with the play track it came at.
    struct Run {
        std::vector<int> interstitials;
        std::set<int> bannerShown;
        bool bannerHidden = false;
    };

    // Opens an installation and plays `games` games through the menu bar: each opens the game menu (an ad
    // opportunity), deals a new game, and every odd game is won (the win screen is another opportunity);
    // an even game is given up by the next deal.
    Run PlayGames(const std::map<std::string, std::string>& onlineParams, int games, bool landscape = false) {
        Open(onlineParams,
             landscape ? std::map<std::string, int>{{"orientation", 1}} : std::map<std::string, int>{});
        Run run;
        const auto track = [] { return AdSdk::PlayTrack(); };
        android->SetHandler("showInterstitial", [&run, track](const std::vector<platform::JavaValue>&) {
            run.interstitials.push_back(track());
            return platform::JavaValue();
        });
        android->SetHandler("showBanner", [&run, track](const std::vector<platform::JavaValue>&) {
            run.bannerShown.insert(track());
            return platform::JavaValue();
        });
        android->SetHandler("hideBanner", [&run](const std::vector<platform::JavaValue>&) {
            run.bannerHidden = true;
            return platform::JavaValue();
        });
        // The banner of the table's first frame has been decided already; it is decided again below.
        AdSdk::Instance().Host()->ApplyBanner();
        for (int game = 1; game <= games; ++game) {
            table->TapObject("uiGameBtn");
            // The menu's interstitial counts and re-applies the banner a second later.
            table->Game().StepSeconds(1.1);
            table->TapObject("uiNewGameBtn");
            won_games::WaitForDeal(*table);
            // The banner is applied half a second after the deal.
            table->Game().StepSeconds(0.6);
            if (game % 2 == 1) {
                won_games::FinishWith(*table, 500, 80, 400);
                table->Game().StepSeconds(3);
                table->TapObject("uiCloseBtn");
                table->Game().StepSeconds(1);
                PutAwayTheWeek();
            }
        }
        // The handlers hold this frame's `run`; the table outlives it.
        for (const char* method : {"showInterstitial", "showBanner", "hideBanner"}) {
            android->SetAnswer(method, platform::JavaValue());
        }
        return run;
    }
};

// Over eight games the interstitial is decided at these play tracks (the game menu before each deal, the
// win screen after each odd game's deal): 0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7.
TEST_F(PublisherAdNetworkTest, InterstitialsOverARunOfGamesFollowThresholdFrequencyAndPopType) {
    struct Case {
        const char* adOpts;
        const char* bannerCtrl;
        std::vector<int> shown;
    };
    const std::vector<Case> cases = {
        {"{interstitial_start=3}{ad_interstitial=2}", "{pop_type=1}", {4, 6}},
        {"{ad_interstitial=3}", "{pop_type=1}", {0, 3, 3, 6}},
        {"{ad_interstitial=1}", "{pop_type=1}", {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7}},
        // The game asks for itself, so a zero threshold does not hold the interstitial back.
        {"{interstitial_start=0}{ad_interstitial=1}", "{pop_type=1}", {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7}},
        {"{ad_interstitial=0}", "{pop_type=1}", {}},
        {"{interstitial_start=3}", "{pop_type=1}", {}},
        {"", "{pop_type=1}", {}},
        // Switched off by the publisher, and every other opportunity.
        {"{ad_interstitial=1}", "{pop_type=0}", {}},
        {"{ad_interstitial=1}", "{pop_type=2}", {0, 1, 3, 4, 5, 7}},
        // Unreadable values: a threshold counts as absent, a frequency as no ad.
        {"{interstitial_start=soon}{ad_interstitial=2}", "{pop_type=1}", {0, 2, 4, 6}},
        {"{ad_interstitial=often}", "{pop_type=1}", {}},
    };
    for (const Case& c : cases) {
        const Run run = PlayGames({{"in_app_ad_opts", c.adOpts}, {"in_app_banner_ctrl", c.bannerCtrl}}, 8);
        EXPECT_EQ(run.interstitials, c.shown) << c.adOpts << " " << c.bannerCtrl;
    }
}

// Over six games the banner is decided at play tracks 0 to 6 (each deal, and a moment after each menu and
// win screen).
TEST_F(PublisherAdNetworkTest, TheBannerOverARunOfGamesFollowsShowTypeThresholdAndLayout) {
    struct Case {
        const char* adOpts;
        const char* bannerCtrl;
        bool landscape;
        std::set<int> shown;
        bool hidden;
    };
    const std::set<int> always = {0, 1, 2, 3, 4, 5, 6};
    const std::vector<Case> cases = {
        {"{ad_banner=1}", "", false, always, false},
        {"{banner_start=3}{ad_banner=1}", "", false, {3, 4, 5, 6}, false},
        {"{ad_banner=2}", "", false, always, false},
        {"{ad_banner=0}", "", false, {}, true},
        {"", "", false, {}, false},
        {"{ad_banner=x}", "", false, {}, false},
        // The publisher's banner switch: off, after the first rating (never answered here), outside the
        // game (only while the game menu is open).
        {"{ad_banner=1}", "{show_type=0}", false, {}, true},
        {"{ad_banner=1}", "{show_type=2}", false, {}, true},
        {"{ad_banner=1}", "{show_type=3}", false, {0, 1, 2, 3, 4, 5}, true},
        // An unreadable switch keeps the default, the normal banner.
        {"{ad_banner=1}", "{show_type=x}", false, always, false},
        // Never in landscape.
        {"{ad_banner=1}", "", true, {}, true},
    };
    for (const Case& c : cases) {
        const Run run =
            PlayGames({{"in_app_ad_opts", c.adOpts}, {"in_app_banner_ctrl", c.bannerCtrl}}, 6, c.landscape);
        EXPECT_EQ(run.bannerShown, c.shown)
            << c.adOpts << " " << c.bannerCtrl << " landscape " << c.landscape;
        EXPECT_EQ(run.bannerHidden, c.hidden)
            << c.adOpts << " " << c.bannerCtrl << " landscape " << c.landscape;
    }
}

// A restart is an ad opportunity of its own but deals no new game: its decision is taken at the same play
// track as the game it restarts.
TEST_F(PublisherAdNetworkTest, RestartsDecideAtThePlayTrackOfTheGameTheyRestart) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"{ad_interstitial=1}", {0, 1, 1, 1, 1, 1, 1}},
        {"{interstitial_start=2}{ad_interstitial=1}", {}},
    };
    for (const auto& [adOpts, shown] : cases) {
        Open({{"in_app_ad_opts", adOpts}, {"in_app_banner_ctrl", "{pop_type=1}"}});
        std::vector<int> tracks;
        android->SetHandler("showInterstitial", [&tracks](const std::vector<platform::JavaValue>&) {
            tracks.push_back(AdSdk::PlayTrack());
            return platform::JavaValue();
        });
        table->TapObject("uiGameBtn");
        table->Game().StepSeconds(1.1);
        table->TapObject("uiNewGameBtn");
        won_games::WaitForDeal(*table);
        for (int restart = 0; restart < 3; ++restart) {
            // A move first: a game without one is not restarted.
            table->PressStock();
            table->Game().StepSeconds(0.6);
            table->TapObject("uiGameBtn");
            table->Game().StepSeconds(1.1);
            table->TapObject("uiRestartBtn");
            won_games::WaitForDeal(*table);
            table->Game().StepSeconds(0.6);
        }
        android->SetAnswer("showInterstitial", platform::JavaValue());
        EXPECT_EQ(tracks, shown) << adOpts;
    }
}

} // namespace
