/*
 * Runs a whole card table without a display, reshapes its window and checks that the screens and
 * the cards follow. The paired UI objects hold the portrait copy at index 0 and the landscape copy
 * at index 1, and a turn moves what is open from one copy to the other. A resize takes effect only
 * as frames are stepped, so the tests either use the fixture's helper, which steps for them, or
 * resize the backend and count frames themselves. Geometry is compared in window pixels, where y
 * grows downwards, while scene positions are measured from the window's centre with y upwards.
 */
#include "core/orientation.h"
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "menu_taps.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_root.h"
#include "settings/game_setting.h"
#include "table/card_base.h"
#include "table/card_layout.h"
#include "table/card_slot.h"
#include "ui/ui_bottom.h"
#include "ui/ui_control.h"
#include "ui/ui_game_tip_box.h"
#include "ui/ui_message_box_ny.h"
#include "ui/ui_statistics.h"

#include "platform/ui/toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A rectangle in window pixels.
struct Rect {
    float left, top, right, bottom;
};

// Each test gets its own table and must call Start itself, which leaves room to install a hook on
// the table beforehand.
class UIControlTest : public testing::Test {
protected:
    UIControl& Screens() { return table.Screens(); }
    platform::Engine& Engine() { return table.Game().Engine(); }

    // Resizes the window and lets the watcher see it.
    void Resize(int width, int height) {
        table.Game().Backend().ResizeWindow({width, height});
        table.Game().StepSeconds(0.3);
    }

    // The window pixels an object's w x h rectangle (centred on it) covers.
    static Rect ScreenRect(const platform::SceneObject* object, float w, float h) {
        const auto size = platform::Engine::Current().GetBackend().Size();
        // The bounds start inside out, so the first corner replaces all four of them.
        Rect r{1e9f, 1e9f, -1e9f, -1e9f};
        // All four corners are transformed, not just two, so the result still encloses an object
        // whose parents scale or rotate it.
        for (const float dx : {-w / 2, w / 2}) {
            for (const float dy : {-h / 2, h / 2}) {
                const platform::Vec3 world = object->TransformPoint({dx, dy, 0});
                // The world origin sits at the window's centre and y is flipped: in a 720x1280
                // window, world (0, 100) becomes pixel (360, 540).
                const float x = static_cast<float>(size.width) / 2 + world.x;
                const float y = static_cast<float>(size.height) / 2 - world.y;
                r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x), std::max(r.bottom, y)};
            }
        }
        return r;
    }

    // Touching an edge counts as inside, and half a pixel beyond it is forgiven for float
    // rounding: in a 1280-wide window a right edge at 1280.4 passes and one at 1280.6 fails.
    static bool Inside(const Rect& r) {
        const auto size = platform::Engine::Current().GetBackend().Size();
        constexpr float kSlack = 0.5f;
        return r.left >= -kSlack && r.top >= -kSlack && r.right <= static_cast<float>(size.width) + kSlack &&
               r.bottom <= static_cast<float>(size.height) + kSlack;
    }

    static std::string Describe(const Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }

    harness::TableHarness table;
};

TEST_F(UIControlTest, AWideWindowTurnsTheLayoutAndAnOpenDialogFollowsAndAnswersBack) {
    table.Start();
    ASSERT_EQ(Screens().currentOrientation, Orientation::portrait);
    Screens().bottom->OnStatisticsClick();
    table.Game().StepSeconds(0.5);
    ASSERT_TRUE(Screens().uiStatistics[0]->IsShowing());
    // Leaves the page the dialog opened on, so that the landscape copy has a choice to carry over
    // and cannot pass by showing its default.
    Screens().uiStatistics[0]->ShowPage(true);
    // Taken before the turn, because the current bar pointer moves on to the landscape bar.
    const platform::SceneObject* portraitBar = Screens().uiBottom[0]->Object();

    Resize(1280, 720);
    EXPECT_EQ(Screens().currentOrientation, Orientation::landscape);
    EXPECT_EQ(Orientation::CurrentOrientation(), Orientation::landscape);
    EXPECT_EQ(Screens().bottom, Screens().uiBottom[1]);
    EXPECT_FALSE(portraitBar->ActiveSelf());
    EXPECT_TRUE(Screens().bottom->Object()->ActiveSelf());
    EXPECT_FALSE(Screens().uiStatistics[0]->IsShowing());
    EXPECT_TRUE(Screens().uiStatistics[1]->IsShowing()) << "the open dialog continues in the landscape copy";
    EXPECT_TRUE(Screens().uiStatistics[1]->ShowsHistory()) << "on the page it showed";
    // The tab's own toggle has to agree with the page shown, or the player would see the wrong tab
    // lit.
    EXPECT_TRUE(Screens().uiStatistics[1]->uiHistoryTab->Value());
    const platform::UiRoot* root = platform::UiRoot::Find(Engine().Scenes());
    // The root's design size is swapped with the layout, so the scene is measured as 1280x720
    // instead of being squeezed into portrait units.
    EXPECT_EQ(root->manualWidth, 1280);
    EXPECT_EQ(root->manualHeight, 720);

    // Back closes the moved copy, and nothing else happens (no quit question).
    table.Game().PressBack();
    // Gives the dialog time to finish closing, since it does not vanish in the frame of the key
    // press.
    table.Game().StepSeconds(0.8);
    EXPECT_FALSE(Screens().uiStatistics[1]->IsShowing());
    EXPECT_FALSE(Screens().uiMessageBoxNY->Object()->ActiveInHierarchy());

    // The game menu box, open in landscape, comes back to portrait open; the bar's fold comes along.
    Screens().bottom->OnGameBtnClick();
    Screens().bottom->CollapseMenu(true);
    table.Game().StepSeconds(0.5);
    Resize(720, 1280);
    EXPECT_EQ(Screens().currentOrientation, Orientation::portrait);
    EXPECT_TRUE(Screens().uiGameTipBox[0]->IsShowing());
    EXPECT_FALSE(Screens().uiGameTipBox[1]->IsShowing());
    // The current bar is the portrait one again, although the fold was made on the landscape one,
    // so this proves that the state crossed over.
    EXPECT_TRUE(Screens().bottom->IsCollapse());
}

TEST_F(UIControlTest, AFixedSettingKeepsItsLayoutWhateverTheWindowShape) {
    // The hook has to be set before Start, so that the fixed orientation is in force when the
    // first layout is chosen.
    table.beforeBuild = [](platform::Engine&) {
        GameSetting::Instance().orientation = Orientation::landscape;
    };
    table.Start();
    EXPECT_EQ(Screens().currentOrientation, Orientation::landscape)
        << "a tall window, landscape all the same";
    Resize(1280, 720);
    Resize(720, 1560);
    EXPECT_EQ(Screens().currentOrientation, Orientation::landscape);
    // An explicit change still works under a fixed setting, and its choice then holds in turn: the
    // very wide window that follows does not pull the layout back to landscape.
    Screens().ChangeOrientation(Orientation::portrait);
    Resize(2520, 1080);
    EXPECT_EQ(Screens().currentOrientation, Orientation::portrait);
}

TEST_F(UIControlTest, ATurnDuringTheDealIsTakenOnceTheDealEnds) {
    table.Start();
    table.Control().StartNewGame();
    table.Game().Step(3);
    ASSERT_TRUE(table.Control().AutoPlaying());
    // This steps 0.3 seconds, which the deal has to outlast; otherwise the turn would already have
    // been made by the next check.
    Resize(1280, 720);
    EXPECT_EQ(Screens().currentOrientation, Orientation::portrait) << "not while cards are dealt";
    EXPECT_TRUE(Screens().TurnPending());
    menu_taps::StepUntilFree(table);
    // The postponed turn is taken by a later frame and not by the call that ends the deal, so a
    // couple of frames are run before looking.
    table.Game().Step(2);
    EXPECT_EQ(Screens().currentOrientation, Orientation::landscape);
    EXPECT_FALSE(Screens().TurnPending());
    table.Settle();
    EXPECT_EQ(table.CheckInvariant(), "");
}


// A locked watcher records no turn; the turn made meanwhile is taken once it is unlocked, without another
// resize to look at.
TEST_F(UIControlTest, ATurnWhileLockedIsTakenWhenUnlocked) {
    table.Start();
    Screens().SetLockOrientation(true);
    Resize(1280, 720);
    EXPECT_EQ(Screens().currentOrientation, Orientation::portrait) << "locked";
    Screens().SetLockOrientation(false);
    table.Game().Step(2);
    EXPECT_EQ(Screens().currentOrientation, Orientation::landscape);
}
TEST_F(UIControlTest, SwitchingHandsInLandscapeMirrorsInPlaceAndTwoChangesRestore) {
    table.Start();
    Resize(1280, 720);
    ASSERT_EQ(Screens().currentOrientation, Orientation::landscape);
    // Results are indexed by place in this list, not by pile number: [4] is pile 5, the waste, [5]
    // is pile 6, the stock, and [6] and [7] are the first and last columns.
    auto xs = [this] {
        std::vector<float> out;
        for (const int pile : {0, 1, 2, 3, 5, 6, 7, 13}) {
            out.push_back(table.Pile(pile)->GetPosition().x);
        }
        return out;
    };
    const std::vector<float> right = xs();
    EXPECT_GT(right[5], 0) << "the stock on the right for the right hand";
    GameSetting::Instance().leftHanded = 1;
    // Writing the setting moves nothing by itself; this call applies it to the piles.
    Screens().ChangeHandedLayout();
    const std::vector<float> left = xs();
    EXPECT_FLOAT_EQ(left[5], -right[5]);
    // The waste's position does not mark the middle of its fan, so a plain change of sign would
    // shift the fan; 70 makes up for it. A waste at 200 goes to -130, not to -200.
    EXPECT_FLOAT_EQ(left[4], 70 - right[4]) << "the waste keeps its fan's extent";
    EXPECT_FLOAT_EQ(left[0], -right[0]);
    EXPECT_FLOAT_EQ(left[6], right[6]) << "columns stay";
    EXPECT_FLOAT_EQ(left[7], right[7]);
    GameSetting::Instance().leftHanded = 0;
    Screens().ChangeHandedLayout();
    // Compared exactly, without a float tolerance, so repeated switching cannot let the piles
    // drift.
    EXPECT_EQ(xs(), right);
}

// Every pile and every menu button lies wholly inside the window, and a long column stays inside it (and
// above the portrait menu bar), at a phone's 9:19.5 in portrait and at 21:9 in landscape.
TEST_F(UIControlTest, PilesButtonsAndALongColumnFitTallAndWideWindows) {
    table.Start();
    struct Case {
        int width, height, layout;
    };
    // Tall and wide shapes alternate, so each step after the first also turns the layout, and the
    // cards are laid afresh for each shape.
    for (const Case c : {Case{720, 1560, Orientation::portrait}, Case{2520, 1080, Orientation::landscape},
                         Case{720, 1280, Orientation::portrait}, Case{1280, 720, Orientation::landscape}}) {
        Resize(c.width, c.height);
        ASSERT_EQ(Screens().currentOrientation, c.layout) << c.width << "x" << c.height;
        // Six face-down cards under a king-to-ace run in the last column.
        table.Lay({{13, "2C- 3C- 4C- 5C- 6C- 7C- KS+ QH+ JS+ TH+ 9S+ 8H+ 7S+ 6H+ 5S+ 4H+ 3S+ 2H+ AS+"},
                   {0, "AD+"},
                   {5, "2D+"},
                   {6, "3D-"}});
        table.Game().Step(2);
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        for (int pile : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
            // A card laid on the pile's place stands for the pile.
            const CardSlot* slot = table.Pile(pile);
            const platform::SceneObject* cards = table.Control().uiCardsContainerGo;
            const platform::Vec3 at = slot->GetPosition();
            // A pile's position is local to the cards' container, so it goes through that
            // container's transform before it can be compared with the window.
            const platform::Vec3 world = cards->TransformPoint(at);
            const auto size = platform::Engine::Current().GetBackend().Size();
            // Only the centre has been transformed here, so the card's size must be scaled by
            // hand. At 1.5 pixels per unit, a card 100 units wide would reach 75 pixels to either
            // side of the centre.
            const float ppu = platform::UiRoot::Find(Engine().Scenes())->PixelsPerUnit();
            const Rect r{static_cast<float>(size.width) / 2 + world.x - CardLayout::kCardWidth / 2 * ppu,
                         static_cast<float>(size.height) / 2 - world.y - CardLayout::kCardHeight / 2 * ppu,
                         static_cast<float>(size.width) / 2 + world.x + CardLayout::kCardWidth / 2 * ppu,
                         static_cast<float>(size.height) / 2 - world.y + CardLayout::kCardHeight / 2 * ppu};
            EXPECT_TRUE(Inside(r)) << where << " pile " << pile << " at " << Describe(r);
        }
        for (const platform::Button* button :
             {Screens().bottom->uiOptionBtn, Screens().bottom->uiRankBtn, Screens().bottom->uiGameBtn,
              Screens().bottom->uiHintBtn, Screens().bottom->uiUndoBtn}) {
            const Rect r = ScreenRect(button->Object(), 136, 124);
            EXPECT_TRUE(Inside(r)) << where << " " << button->Object()->Name() << " at " << Describe(r);
        }
        // The ace lies last in the column, so its lower edge is where the whole column ends.
        const Rect ace =
            ScreenRect(table.Card("AS")->Object(), CardLayout::kCardWidth, CardLayout::kCardHeight);
        EXPECT_TRUE(Inside(ace)) << where << " the column's last card at " << Describe(ace);
        if (c.layout == Orientation::portrait) {
            const Rect bar = ScreenRect(Screens().bottom->uiGameBtn->Object(), 136, 124);
            // Pixels grow downwards, so a smaller or equal value means that the column stops above
            // the button.
            EXPECT_LE(ace.bottom, bar.top) << where << ": the column ends above the menu bar";
        }
    }
}

// A run held under the finger while the window turns stays in the hand and drops where the finger lets it
// go in the new layout; a card in flight when the window turns lands on its pile's place in the new one.
TEST_F(UIControlTest, ADragInProgressAndAFlightSurviveASwitch) {
    table.Start();
    table.Lay({{7, "KS+"}, {8, "QH+"}, {9, "AD+"}});
    platform::Input& input = Engine().GetInput();
    // At a window pixel, a frame each.
    auto pointer = [&](platform::PointerSample::Type type, const platform::Vec3& at) {
        input.InjectPointer({type, 0, at.x, at.y});
        table.Game().Step();
    };
    const platform::Vec3 grab = table.GrabPoint(table.Card("QH"));
    pointer(platform::PointerSample::Type::down, grab);
    // Pulls the queen 40 pixels down in four steps, so that a drag is already under way when the
    // window turns.
    for (int i = 1; i <= 4; ++i) {
        pointer(platform::PointerSample::Type::move, {grab.x, grab.y + 10.0f * static_cast<float>(i), 0});
    }
    // Resized directly, because the helper would run 0.3 seconds of frames; two are enough for the
    // turn, and the finger stays down throughout.
    table.Game().Backend().ResizeWindow({1280, 720});
    table.Game().Step(2);
    ASSERT_EQ(Screens().currentOrientation, Orientation::landscape);
    // Looked up only after the turn, since the king now lies at a different pixel.
    const platform::Vec3 target = table.GrabPoint(table.Card("KS"));
    // Walks from the first grab point to 30 pixels below the king in quarters: i = 2 is halfway
    // and i = 4 is exactly the release point used below.
    for (int i = 1; i <= 4; ++i) {
        pointer(platform::PointerSample::Type::move,
                {grab.x + (target.x - grab.x) * static_cast<float>(i) / 4,
                 grab.y + (target.y + 30 - grab.y) * static_cast<float>(i) / 4, 0});
    }
    pointer(platform::PointerSample::Type::up, {target.x, target.y + 30, 0});
    table.Settle();
    EXPECT_EQ(table.Describe(7), "KS+ QH+");
    EXPECT_EQ(table.Describe(8), "");

    // The ace flies to its foundation; the window turns back while it is in the air.
    table.TapCard("AD");
    // The resize follows the tap at once and a single frame is run, so the ace has not landed yet
    // when the layout changes.
    table.Game().Backend().ResizeWindow({720, 1280});
    table.Game().Step();
    ASSERT_EQ(Screens().currentOrientation, Orientation::portrait);
    table.Settle();
    EXPECT_EQ(table.Describe(0), "AD+");
    // Measured against the pile's place after the turn; a flight that kept its old destination
    // would end beside it.
    const platform::Vec3 landed = table.Card("AD")->GetPosition();
    EXPECT_FLOAT_EQ(landed.x, table.Pile(0)->GetPosition().x);
    EXPECT_FLOAT_EQ(landed.y, table.Pile(0)->GetPosition().y);
}

} // namespace
