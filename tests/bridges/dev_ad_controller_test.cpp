/*
 * Checks when the developer ad icon may show, which icon names are handed out, and that a click
 * does no more than write a debug line. The switch comes from the fixture's parameter map, and
 * UpdateData makes the shared controller read it again.
 */
#include "bridges/dev_ad_controller.h"

#include "android_fixture.h"
#include "platform/android/null_android_bridge.h"

#include <set>

namespace {

class DevAdControllerTest : public AndroidFixture {};

// The icon shows when the SDK can carry it (a phone with an activity) and the publisher's "dev" switch of
// "dev_ctrl" is a positive number; anything else leaves it hidden.
TEST_F(DevAdControllerTest, TheIconFollowsThePublishersSwitch) {
    struct Case {
        const char* devCtrl;
        bool shown;
    };
    // Spaces around the name and a second "=" both make the switch unreadable, which hides the
    // icon just as 0 does.
    const Case cases[] = {{"{dev=1}", true},   {"{dev=3}", true},    {"{dev=0}", false},
                          {"{dev=-1}", false}, {"{dev=on}", false},  {"{ dev =1}", false},
                          {"", false},         {"{other=1}", false}, {"{dev=1=2}", false}};
    for (const Case& c : cases) {
        params["dev_ctrl"] = c.devCtrl;
        DevAdController& devAd = DevAdController::Instance();
        devAd.UpdateData();
        EXPECT_EQ(devAd.showIcon(), c.shown) << c.devCtrl;
    }
}

TEST_F(DevAdControllerTest, WithoutAnActivityOrOffAndroidTheIconStaysHidden) {
    params["dev_ctrl"] = "{dev=1}";
    game.Engine().SetAndroidBridge(std::make_unique<platform::NullAndroidBridge>());
    EXPECT_FALSE(DevAdController::Instance().showIcon());
    // Brings the recording bridge back, so that this time only the activity is lacking.
    RestartApp();
    android->SetAnswer("currentActivity", platform::JavaValue());
    EXPECT_FALSE(DevAdController::Instance().showIcon());
}

TEST_F(DevAdControllerTest, TheIconIsOneOfTheTwentyOneAndTheClickOnlyLogs) {
    std::set<std::string> names;
    // Many draws let all the names turn up; the set drops repeats and sorts them, so its ends are
    // the lowest and highest number.
    for (int i = 0; i < 400; ++i) {
        names.insert(DevAdController::Instance().GetIconName());
    }
    EXPECT_EQ(names.size(), 21u);
    EXPECT_EQ(*names.begin(), "Tip-Button-01");
    EXPECT_EQ(*names.rbegin(), "Tip-Button-21");
    android->ClearCalls();
    DevAdController::Instance().DevAdClick();
    EXPECT_TRUE(android->Calls().empty()) << "the SDK has no call for it";
    EXPECT_EQ(DebugCount("[OrvaneSdk] DevAdClick"), 1);
}

} // namespace
