/*
 * Feeds settings texts to the ad rules and checks what reaches the recording bridge, the recording
 * ad network and the controllers' own fields. Several tests write into the fixture's parameter
 * map, which the bridge answers from when the rules ask for an online parameter, and then call
 * OrvaneSDKUtil, AdSdk or a controller. Facts about the game come from a fake host, registered
 * before a test runs and removed after it. The controllers are shared instances, so tests set
 * counters and switches such as popTimes and pop_type before they rely on them.
 */
#include "bridges/ad_sdk.h"
#include "bridges/banner_controller.h"
#include "bridges/interstitial_ad_controller.h"
#include "bridges/orvane_sdk_util.h"
#include "bridges/umeng_params.h"

#include "android_fixture.h"
#include "core/utils.h"
#include "harness/recording_ad_network.h"

namespace {

using Kind = platform::RecordingAndroidBridge::RecordedCall::Kind;

// The game as the ad policy sees it, set by each test.
class FakeAdHost : public AdHost {
public:
    bool firstPlay = false;
    int rateNotice = 1;
    bool landscape = false;
    // Counts the calls of ApplyBanner, so a test can tell both whether and when the banner step
    // ran.
    int applied = 0;

    bool FirstPlay() const override { return firstPlay; }
    int RateNotice() const override { return rateNotice; }
    bool LandscapeLayout() const override { return landscape; }
    void ApplyBanner() override { ++applied; }
};

class AdPolicyTest : public AndroidFixture {
protected:
    void SetUp() override {
        AndroidFixture::SetUp();
        // AdSdk gets the plain address of a member of this fixture, so the host has to be taken
        // away again before the fixture is destroyed.
        AdSdk::Instance().SetHost(&host);
    }
    void TearDown() override {
        AdSdk::Instance().SetHost(nullptr);
        AndroidFixture::TearDown();
    }
    // The play tracks of 0..last at which an interstitial was asked of the SDK.
    std::vector<int> InterstitialTracks(int last, bool isShowOrRate) {
        std::vector<int> shown;
        for (int track = 0; track <= last; ++track) {
            // Clearing the calls for each track lets the count below speak for that track alone.
            android->ClearCalls();
            OrvaneSDKUtil::ShowInterstialAD(track, isShowOrRate, 0);
            if (android->CountCalls("showInterstitial") > 0) {
                shown.push_back(track);
            }
        }
        return shown;
    }
    // What the banner rule asked of the SDK: "show", "top", "hide" or "".
    std::string BannerAnswer(int track, bool isShowOrRate, int bannerType) {
        android->ClearCalls();
        OrvaneSDKUtil::ShowBannerAD(track, isShowOrRate, bannerType);
        // The first banner call found decides the answer, and other recorded calls, such as
        // parameter reads, are passed over. A showBanner with two arguments is the form for the
        // top of the screen.
        for (const auto& call : android->Calls()) {
            if (call.name == "showBanner") {
                return call.args.size() == 2 ? "top" : "show";
            }
            if (call.name == "hideBanner") {
                return "hide";
            }
        }
        return "";
    }

    FakeAdHost host;
};

TEST_F(AdPolicyTest, InterstitialThresholdsAndFrequenciesOverAPlayTrack) {
    struct Case {
        const char* opts;
        bool isShowOrRate;
        std::vector<int> shown;
    };
    // With start 3 and frequency 2, tracks 0 to 2 lie below the threshold, and of 3 to 6 only 4
    // and 6 are multiples of 2. A frequency of 2.5 gives the tracks of 3. A threshold of 0 allows
    // ads only when isShowOrRate is true, and a threshold without a frequency gives none. 1e30 is
    // far beyond an int, yet track 0 still counts as a multiple of it.
    const std::vector<Case> cases = {
        {"{interstitial_start=3}{ad_interstitial=2}", true, {4, 6}},
        {"{ad_interstitial=3}", true, {0, 3, 6}},
        {"{ad_interstitial=2.5}", true, {0, 3, 6}},
        {"{ad_interstitial=1}", false, {0, 1, 2, 3, 4, 5, 6}},
        {"{interstitial_start=0}{ad_interstitial=1}", false, {}},
        {"{interstitial_start=0}{ad_interstitial=1}", true, {0, 1, 2, 3, 4, 5, 6}},
        {"{ad_interstitial=0}", true, {}},
        {"{interstitial_start=2}", true, {}},
        {"", true, {}},
        // Unreadable values: a threshold counts as absent, a frequency as no ad.
        {"{interstitial_start=soon}{ad_interstitial=2}", true, {0, 2, 4, 6}},
        {"{ad_interstitial=often}", true, {}},
        {"{ad_interstitial=-2}", true, {}},
        {"{ad_interstitial=1e30}", true, {0}},
    };
    for (const Case& c : cases) {
        // The bridge looks into the map at the time of the request, so changing the text is enough
        // and nothing has to be installed again.
        params["in_app_ad_opts"] = c.opts;
        EXPECT_EQ(InterstitialTracks(6, c.isShowOrRate), c.shown)
            << c.opts << " isShowOrRate " << c.isShowOrRate;
    }
}

TEST_F(AdPolicyTest, AFrequencyBelowOneIsAProbability) {
    // The seed makes the draws repeatable. Tracks 0 to 1999 are 2000 draws at 0.25, so about 500
    // ads are expected; the bounds of 400 and 600 lie some five standard deviations (about 19
    // each) away.
    Utils::SeedRandom(16);
    params["in_app_ad_opts"] = "{ad_interstitial=0.25}";
    const size_t shown = InterstitialTracks(1999, true).size();
    EXPECT_GT(shown, 400u);
    EXPECT_LT(shown, 600u);
}

TEST_F(AdPolicyTest, TheInterstitialKindGoesToTheSdk) {
    params["in_app_ad_opts"] = "{ad_interstitial=1}";
    // Types 1 and 2 put true and their own number before "main"; types 0 and 3 send "main" alone.
    // A frequency of 1 makes the ad due at track 5, so only the arguments vary.
    const std::vector<std::pair<int, std::vector<platform::JavaValue>>> kinds = {
        {0, {std::string("main")}},
        {1, {true, 1, std::string("main")}},
        {2, {true, 2, std::string("main")}},
        {3, {std::string("main")}},
    };
    for (const auto& [type, args] : kinds) {
        android->ClearCalls();
        OrvaneSDKUtil::ShowInterstialAD(5, true, type);
        ASSERT_EQ(android->CountCalls("showInterstitial"), 1u) << type;
        for (const auto& call : android->Calls()) {
            if (call.name == "showInterstitial") {
                EXPECT_EQ(call.args, args) << type;
            }
        }
    }
}

TEST_F(AdPolicyTest, BannerThresholdAndSwitch) {
    struct Case {
        const char* opts;
        int track;
        bool isShowOrRate;
        int bannerType;
        const char* answer;
    };
    // An empty answer means no banner call at all, which differs from "hide": only ad_banner=0
    // hides, while an unreadable or absent value leaves the banner as it is. Value 2 shows only
    // when isShowOrRate is true, and 3 and 7 show even when it is false. With banner_start=3,
    // track 2 is too early and track 3 is enough.
    const std::vector<Case> cases = {
        {"{banner_start=0}{ad_banner=1}", 5, false, 0, ""},
        {"{banner_start=0}{ad_banner=1}", 5, true, 0, "show"},
        {"{banner_start=3}{ad_banner=1}", 2, true, 0, ""},
        {"{banner_start=3}{ad_banner=1}", 3, true, 1, "top"},
        {"{ad_banner=0}", 9, true, 0, "hide"},
        {"{ad_banner=2}", 9, false, 0, ""},
        {"{ad_banner=2}", 9, true, 0, "show"},
        {"{ad_banner=3}", 9, false, 0, "show"},
        {"{ad_banner=7}", 9, false, 0, "show"},
        {"{ad_banner=x}", 9, true, 0, ""},
        {"{banner_start=1}", 9, true, 0, ""},
        {"", 9, true, 0, ""},
    };
    for (const Case& c : cases) {
        params["in_app_ad_opts"] = c.opts;
        EXPECT_EQ(BannerAnswer(c.track, c.isShowOrRate, c.bannerType), c.answer)
            << c.opts << " at " << c.track;
    }
    // The game's own request passes true, so a zero threshold shows it.
    params["in_app_ad_opts"] = "{banner_start=0}{ad_banner=1}";
    android->ClearCalls();
    AdSdk::Instance().showBanner();
    EXPECT_EQ(android->CountCalls("showBanner"), 1u);
}

TEST_F(AdPolicyTest, NewGameInterstitialsByPopTypeOverARunOfGames) {
    struct Case {
        const char* param;
        std::vector<bool> shown;
    };
    // Type 2 shows in the first, third and fifth game, and 8 behaves like 1. The empty list marks
    // the unreadable value, for which the default is checked instead of the run of games.
    const std::vector<Case> cases = {
        {"{pop_type=0}", {false, false, false, false, false, false}},
        {"{pop_type=1}", {true, true, true, true, true, true}},
        {"{pop_type=2}", {true, false, true, false, true, false}},
        {"{pop_type=8}", {true, true, true, true, true, true}},
        {"{pop_type=two}", {}},
    };
    for (const Case& c : cases) {
        params["in_app_banner_ctrl"] = c.param;
        UmengParams& umeng = UmengParams::Instance();
        // The field is set to 3 before UpdateData reads the parameter, so a value that can't be
        // read shows up as an unchanged 3.
        umeng.pop_type = 3;
        umeng.UpdateData();
        InterstitialAdController& ads = InterstitialAdController::Instance();
        ads.popTimes = 0;
        std::vector<bool> shown;
        for (int game = 0; game < 6; ++game) {
            // The question comes before the count, so the first game is judged with popTimes at 0.
            shown.push_back(ads.ShowNewGameInterstitialAd());
            ads.IncresePopTimes();
        }
        if (c.shown.empty()) {
            EXPECT_EQ(umeng.pop_type, 3) << "an unreadable switch keeps the default";
        } else {
            EXPECT_EQ(shown, c.shown) << c.param;
        }
    }
}

TEST_F(AdPolicyTest, RandomPopTypeShowsAtOnceEveryThirdAtLatestAndHalfOfTheRest) {
    Utils::SeedRandom(7);
    UmengParams::Instance().pop_type = InterstitialAdController::random;
    InterstitialAdController& ads = InterstitialAdController::Instance();
    ads.popTimes = 0;
    EXPECT_TRUE(ads.ShowNewGameInterstitialAd());
    EXPECT_EQ(ads.popTimes, 0) << "the first is shown without a reset";
    // At 2 the ad no longer depends on chance, and showing it sets the count back to 0.
    ads.popTimes = 2;
    EXPECT_TRUE(ads.ShowNewGameInterstitialAd());
    EXPECT_EQ(ads.popTimes, 0);
    int shown = 0;
    for (int i = 0; i < 1000; ++i) {
        // The count is put back to 1 on each pass, because a shown ad resets it to 0, where the
        // next one would be certain. At 1 the chance is one half: about 500 of 1000, with bounds
        // some five standard deviations (about 16 each) away.
        ads.popTimes = 1;
        if (ads.ShowNewGameInterstitialAd()) {
            ++shown;
            EXPECT_EQ(ads.popTimes, 0);
        } else {
            EXPECT_EQ(ads.popTimes, 1);
        }
    }
    EXPECT_GT(shown, 420);
    EXPECT_LT(shown, 580);
}

TEST_F(AdPolicyTest, AMenuActionShowsTheInterstitialThenCountsAndAppliesTheBannerAfterTheDelay) {
    auto network = std::make_unique<harness::RecordingAdNetwork>();
    // AdSdk takes over the network, so a plain pointer is kept to read its counts. It must not be
    // used after SetNetwork(nullptr) at the end.
    harness::RecordingAdNetwork* calls = network.get();
    AdSdk::Instance().SetNetwork(std::move(network));
    UmengParams::Instance().pop_type = InterstitialAdController::per_game;
    InterstitialAdController& ads = InterstitialAdController::Instance();

    host.firstPlay = true;
    ads.ShowAd(1);
    // 1.5 seconds is longer than the delay measured below, so a late interstitial or count would
    // also be caught.
    game.StepSeconds(1.5);
    EXPECT_EQ(calls->Count("showSmartInterstitial"), 0) << "not on the first game";
    EXPECT_EQ(ads.popTimes, 0);

    host.firstPlay = false;
    ads.ShowAd(1);
    game.Step();
    EXPECT_EQ(calls->Count("showSmartInterstitial"), 1);
    // The interstitial goes out in the first step, but the count and the banner wait: nothing has
    // happened half a second later, and both are done after 0.6 seconds more, which puts the delay
    // between the two.
    game.StepSeconds(0.5);
    EXPECT_EQ(ads.popTimes, 0);
    EXPECT_EQ(host.applied, 0);
    game.StepSeconds(0.6);
    EXPECT_EQ(ads.popTimes, 1);
    EXPECT_EQ(host.applied, 1);
    AdSdk::Instance().SetNetwork(nullptr);
}

TEST_F(AdPolicyTest, TheBannerFollowsShowTypeAndNeverShowsInLandscape) {
    struct Case {
        int showType;
        int rateNotice;
        bool landscape;
        bool shown;
        bool nonGame;
    };
    // Type 1 shows in portrait, type 2 only while the rate notice is 0, and types 0, 3 and 42 not
    // at all. Type 3 alone counts as the non-game type.
    const std::vector<Case> cases = {
        {1, 1, false, true, false},  {1, 1, true, false, false},   {0, 0, false, false, false},
        {2, 1, false, false, false}, {2, 0, false, true, false},   {2, 2, true, false, false},
        {3, 0, false, false, true},  {42, 0, false, false, false},
    };
    for (const Case& c : cases) {
        UmengParams::Instance().show_type = c.showType;
        host.rateNotice = c.rateNotice;
        host.landscape = c.landscape;
        BannerController& banner = BannerController::Instance();
        EXPECT_EQ(banner.ShowBanner(), c.shown) << c.showType << " " << c.rateNotice << " " << c.landscape;
        EXPECT_EQ(banner.IsNonGameType(), c.nonGame) << c.showType;
    }
}

TEST_F(AdPolicyTest, RateBoardAndIconSwitches) {
    struct Case {
        const char* opts;
        int track;
        bool isShowOrRate;
        bool checkCtrl;
        bool board;
        bool fiveStar;
        int homeIcon;
        int overIcon;
    };
    // The board needs a positive rate_pop that the track has reached, and isShowOrRate false. Five
    // stars also need rate_pop_type=1 and a false getCheckCtrl. An icon gets the guide_icon_type
    // number when its own switch is positive, guide_icon_swt for home and result_icon_swt for
    // over; -1 means no icon, as when the switch is on but no type is given.
    const std::vector<Case> cases = {
        {"{rate_pop=3}{rate_pop_type=1}", 3, false, false, true, true, -1, -1},
        {"{rate_pop=3}{rate_pop_type=1}", 3, false, true, true, false, -1, -1},
        {"{rate_pop=3}{rate_pop_type=0}", 8, false, false, true, false, -1, -1},
        {"{rate_pop=3}", 2, false, false, false, false, -1, -1},
        {"{rate_pop=3}", 3, true, false, false, false, -1, -1},
        {"{rate_pop=0}", 3, false, false, false, false, -1, -1},
        {"{rate_pop=x}", 3, false, false, false, false, -1, -1},
        {"{guide_icon_swt=1}{guide_icon_type=4}", 0, false, false, false, false, 4, -1},
        {"{result_icon_swt=2}{guide_icon_type=5}", 0, false, false, false, false, -1, 5},
        {"{guide_icon_swt=1}{result_icon_swt=0}", 0, false, false, false, false, -1, -1},
    };
    for (const Case& c : cases) {
        params["in_app_opts"] = c.opts;
        android->SetAnswer("getCheckCtrl", c.checkCtrl);
        // Starts as true, so an expected false proves that ShowRateBoard writes the flag even when
        // it refuses the board.
        bool fiveStar = true;
        EXPECT_EQ(OrvaneSDKUtil::ShowRateBoard(c.track, c.isShowOrRate, fiveStar), c.board) << c.opts;
        EXPECT_EQ(fiveStar, c.fiveStar) << c.opts;
        EXPECT_EQ(OrvaneSDKUtil::GetInfo2HomeIcon(), c.homeIcon) << c.opts;
        EXPECT_EQ(OrvaneSDKUtil::GetInfo2OverIcon(), c.overIcon) << c.opts;
    }
}

} // namespace
