/*
 * Works the bottom bar through taps and checks the effect on the controller, the menu and the
 * bar's own position. The fixture tests share one pattern: start or boot the table, tap a button
 * by name, let the frames run, then read the state. The cross-promotion test builds a new table
 * for each case, because its switch, orientation and hand have to be in place before the table is
 * built. It sees the SDK call through a line in the log.
 */
#include "core/orientation.h"
#include "flow/game_control.h"
#include "flow/ui_hint.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/android/recording_android_bridge.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_game_tip_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class UIBottomTest : public testing::Test {
protected:
    UIBottom* Bottom() { return table.Screens().bottom; }
    harness::TableHarness table;
};

TEST_F(UIBottomTest, HintAndUndoButtonsCallTheController) {
    table.Start();
    // The ace can go to a foundation, and neither card can be placed on the other, so the hint has
    // one move to show.
    table.Lay({{7, "AS+"}, {8, "5H+"}});
    menu_taps::Tap(table, "uiHintBtn");
    EXPECT_TRUE(table.Control().uiHint->IsShowing()) << "the ace is shown its foundation";
    table.Game().StepSeconds(3);
    // The hint must be over before the card is tapped, as the controller may still be busy with
    // it.
    ASSERT_FALSE(table.Control().AutoPlaying());

    table.TapCard("AS");
    table.Settle();
    ASSERT_EQ(table.HistoryCount(), 1);
    menu_taps::Tap(table, "uiUndoBtn");
    table.Settle();
    EXPECT_EQ(table.HistoryCount(), 0);
    EXPECT_EQ(table.Describe(7), "AS+");
}

TEST_F(UIBottomTest, TheGameButtonIsIgnoredWhileTheGamePlaysItself) {
    table.Boot();
    // The flag is set by hand, so the tap meets a busy game without a deal or a hint having to
    // run.
    table.Control().SetAutoPlaying(true);
    menu_taps::Tap(table, "uiGameBtn");
    table.Game().Step();
    EXPECT_FALSE(Bottom()->uiGameTipBox->IsShowing());
    table.Control().SetAutoPlaying(false);
}

TEST_F(UIBottomTest, TheHandleSlidesTheBarAwayAndBack) {
    table.Boot();
    platform::SceneObject* bar = Bottom()->uiBackGroundGo;
    // Both heights are taken before the first tap. The handle has a position of its own, so it is
    // measured apart from the bar.
    const float expandedY = bar->LocalPosition().y;
    const float handleY = Bottom()->uiUpDownBtn->LocalPosition().y;
    EXPECT_TRUE(Bottom()->uiDailyTipGo->ActiveSelf()) << "today's challenge is unsolved";

    menu_taps::Tap(table, "uiUpDownBtn");
    table.Settle();
    EXPECT_TRUE(Bottom()->IsCollapse());
    // Sliding away is checked loosely, by more than 100 units, but the return must reach the
    // starting height.
    EXPECT_LT(bar->LocalPosition().y, expandedY - 100);
    EXPECT_LT(Bottom()->uiUpDownBtn->LocalPosition().y, handleY - 100) << "the handle follows the bar";
    menu_taps::Tap(table, "uiUpDownBtn");
    table.Settle();
    EXPECT_FALSE(Bottom()->IsCollapse());
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, expandedY);
}

// The cross-promotion button shows only while the publisher's switch is on (on a phone), takes the free
// corner slot opposite the game button in landscape (swapped with the hand) and stays above the bar's left
// end in portrait; its tap reaches the SDK's cross-promotion call and leaves the bar as it was.
TEST(UIBottomDevAdTest, TheCrossPromotionButtonFollowsItsSwitchInBothLayoutsAndHands) {
    struct Case {
        int orientation;
        int leftHanded;
        const char* devCtrl;
        bool shown;
    };
    // The button is expected for "{dev=1}" and for no other value here: 0, an empty answer and a
    // word all keep it hidden.
    const Case cases[] = {
        {Orientation::portrait, 0, "{dev=1}", true},    {Orientation::portrait, 1, "{dev=1}", true},
        {Orientation::landscape, 0, "{dev=1}", true},   {Orientation::landscape, 1, "{dev=1}", true},
        {Orientation::portrait, 0, "{dev=0}", false},   {Orientation::landscape, 0, "", false},
        {Orientation::portrait, 0, "{dev=yes}", false},
    };
    int clicks = 0;
    // The click line must pass the level filter to reach the sink below.
    platform::Log::SetMinimumLevel(platform::Log::Level::debug);
    // The sink adds one for each log line that contains the click text. It holds a reference to
    // clicks, so it must not stay installed after this test; the earlier sink is kept to be put
    // back.
    auto previous = platform::Log::SetSink([&clicks](platform::Log::Level, std::string_view text) {
        clicks += text.find("[OrvaneSdk] DevAdClick") != std::string_view::npos ? 1 : 0;
    });
    for (const Case& c : cases) {
        const std::string name = "orientation " + std::to_string(c.orientation) + " left-handed " +
                                 std::to_string(c.leftHanded) + " " + c.devCtrl;
        harness::TableHarness table;
        // The switch comes from the SDK, through the game's own ad network.
        table.realAdNetwork = true;
        // Runs during Boot, before the table is built, so the bar finds the bridge and both
        // settings on its first layout. The reference to c is good because Boot is called in the
        // same pass.
        table.beforeBuild = [&c](platform::Engine& engine) {
            auto bridge = std::make_unique<platform::RecordingAndroidBridge>();
            bridge->SetAnswer("currentActivity", platform::JavaObject{7, "android.app.Activity"});
            bridge->SetHandler("getOnlineParam", [&c](const std::vector<platform::JavaValue>& args) {
                // Any other parameter, or a call without arguments, gets an empty string, so only
                // dev_ctrl differs between the cases.
                const bool dev = !args.empty() && args[0] == platform::JavaValue(std::string("dev_ctrl"));
                return platform::JavaValue(std::string(dev ? c.devCtrl : ""));
            });
            engine.SetAndroidBridge(std::move(bridge));
            engine.Prefs().SetInt("orientation", c.orientation);
            engine.Prefs().SetInt("leftHanded", c.leftHanded);
        };
        table.Boot();
        // Set again after Boot, so that the tap below is logged whatever level start-up left
        // behind.
        platform::Log::SetMinimumLevel(platform::Log::Level::debug);
        UIBottom* bar = table.Screens().bottom;
        ASSERT_NE(bar, nullptr) << name;
        ASSERT_NE(bar->uiDevAdGo, nullptr) << name;
        EXPECT_EQ(bar->uiDevAdGo->ActiveInHierarchy(), c.shown) << name;
        // A hidden button has no place to check and takes no tap.
        if (!c.shown) {
            continue;
        }
        const platform::Vec3 at = bar->uiDevAdGo->LocalPosition();
        if (c.orientation == Orientation::landscape) {
            // The free corner changes sides with the hand: index 2 on the right for left-handed
            // play, on the left otherwise.
            const platform::Vec3 slot = c.leftHanded == 1 ? bar->rightContainer[2] : bar->leftContainer[2];
            EXPECT_EQ(at.x, slot.x) << name;
            EXPECT_EQ(at.y, slot.y) << name;
            EXPECT_NE(at.x, bar->uiGameBtn->Object()->LocalPosition().x)
                << name << ": not on the game button";
        } else {
            EXPECT_LT(at.x, 0) << name;
            // Above the bar's buttons: its lower edge over the tallest button's upper edge.
            EXPECT_GT(at.y - bar->uiDevAdSprite->Height() / 2, 124.0f / 2) << name;
        }
        // The count runs on through all cases, so each tap is measured against the value just
        // before it.
        const int before = clicks;
        table.TapObject("uiDevAdSprite");
        table.Game().Step();
        EXPECT_EQ(clicks, before + 1) << name;
        EXPECT_FALSE(bar->IsCollapse()) << name << ": the tap is the button's, not the bar's";
    }
    platform::Log::SetSink(std::move(previous));
    platform::Log::SetMinimumLevel(platform::Log::Level::warning);
}

} // namespace
