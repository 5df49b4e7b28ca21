/*
 * Checks which move a hint picks, how its frame is placed and when it comes and goes. A hint asked
 * for sends ghost copies of the cards towards their target and keeps the table busy meanwhile; an
 * automatic hint, or one on the stock, only blinks. Tests lay piles by number (0 to 3 foundations,
 * 5 waste, 6 stock, 7 to 13 columns), ask the controller or let time pass, and then compare the
 * frame, the number of card objects and the time stamps.
 */
#include "flow/game_control.h"
#include "flow/ui_hint.h"
#include "harness/hint_harness.h"
#include "platform/time/time.h"
#include "settings/game_setting.h"
#include "stats/stats.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/hint_move_ctrl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using platform::Vec3;

// Where a hint points: a pile, the stock blink, or nothing at all.
constexpr int kStockBlink = -1;
// Both markers are negative so that they cannot be mistaken for a pile number, which starts at 0.
constexpr int kNoHint = -2;

struct HintCase {
    const char* name;
    std::map<int, std::string> piles;
    // The first hinted card and the length of the hinted run.
    const char* card;
    int count;
    int target;
};

// Piles not named in a row are empty: the waste king goes to 8 because only column 7 is filled.
// Rows 0 and 5 are also used by index in later tests, so inserting a row before them changes what
// those tests lay.
const HintCase kCases[] = {
    {"an ace on a column goes before a playable waste card",
     {{7, "5D- 8S+"}, {9, "3C- AH+"}, {5, "7H+"}, {6, "2C-"}},
     "AH",
     1,
     0},
    {"the waste's card to a foundation goes before a move between columns",
     {{0, "AD+"}, {5, "2D+"}, {7, "5C- 8S+"}, {8, "4C- 7H+"}, {6, "3S-"}},
     "2D",
     1,
     0},
    {"a king run that could only go to an empty column is passed over for the waste",
     {{7, ""}, {8, "3C- KS+ QH+"}, {9, "4D- TS+"}, {5, "9D+"}, {6, "2C-"}},
     "9D",
     1,
     9},
    {"a king on the waste goes to the first empty column",
     {{5, "KH+"}, {7, "2C- 5S+"}, {6, "3D-"}},
     "KH",
     1,
     8},
    {"a face-up run of three goes onto a column that holds cards",
     {{9, "4C- 9S+ 8H+ 7C+"}, {10, "2D- TD+"}, {6, "3D-"}},
     "9S",
     3,
     10},
    {"nothing playable blinks on the stock",
     {{7, "2C- 5S+"}, {8, "3C- 9H+"}, {6, "4D- 8D-"}},
     "4D",
     1,
     kStockBlink},
    {"an empty stock with a waste blinks on the stock's place",
     {{7, "2C- 5S+"}, {5, "8D+"}},
     "8D",
     1,
     kStockBlink},
    {"nothing anywhere shows no frame", {{7, "2C- 5S+"}}, "5S", 1, kNoHint},
};

class HintTest : public testing::Test {
protected:
    void SetUp() override { hint.Start(); }

    UIHint& Frame() { return hint.Hint(); }
    GameControl& Control() { return hint.Control(); }

    harness::HintHarness hint;
};

TEST_F(HintTest, ManualHintPicksItsMoveAndFramesTheCards) {
    for (const HintCase& c : kCases) {
        SCOPED_TRACE(c.name);
        hint.Lay(c.piles);
        CardBase* first = hint.Table().Card(c.card);
        const Vec3 firstAt = first->GetPosition();
        const std::string before = hint.Table().Describe(first->slot->anchorIndex);
        Control().ShowHint();
        if (c.target == kNoHint) {
            EXPECT_FALSE(Frame().IsShowing());
            EXPECT_FALSE(Control().AutoPlaying());
            continue;
        }
        ASSERT_TRUE(Frame().IsShowing());
        // Each card after the first adds 50 to the height. A run of three gives 100, so the frame
        // is 120 taller than one card, margin included, and its centre lies 50 below the first
        // card.
        const int extra = 50 * (c.count - 1);
        EXPECT_EQ(hint.FrameWidth(), static_cast<float>(first->Width() + 20));
        EXPECT_EQ(hint.FrameHeight(), static_cast<float>(first->Height() + extra + 20));
        if (c.target == kStockBlink) {
            // The stock hint blinks even when asked for, and sends no ghost.
            EXPECT_EQ(hint.FramePosition(), hint.Table().Pile(6)->GetPosition());
            EXPECT_TRUE(Frame().playAni);
            EXPECT_FALSE(Control().AutoPlaying());
            EXPECT_EQ(hint.CardObjects(), 52);
            // The blinking frame would stay up for seconds, and ShowHint does nothing while it is
            // shown, so the next row needs it gone.
            Frame().Show(false);
            continue;
        }
        EXPECT_EQ(hint.FramePosition(), firstAt - Vec3(0, static_cast<float>(extra / 2), 0));
        EXPECT_FALSE(Frame().playAni);
        // Despite its name, sourceSlot is compared with the pile the ghost is heading for.
        EXPECT_EQ(Control().hintCtrl->sourceSlot, hint.Table().Pile(c.target));
        EXPECT_TRUE(Control().AutoPlaying());
        // The ghost is made of extra card objects, one for each card of the run, so a run of three
        // gives 55. The count must fall back to 52 when it ends.
        EXPECT_EQ(hint.CardObjects(), 52 + c.count);
        // The ghost ends on its own and hands the table back untouched.
        EXPECT_TRUE(hint.StepUntil([&] { return !Frame().IsShowing(); }, 3));
        // The wait stops as soon as the frame is hidden; one more step lets the rest of the
        // ghost's ending take effect.
        hint.Table().Game().Step();
        EXPECT_FALSE(Control().AutoPlaying());
        EXPECT_EQ(hint.CardObjects(), 52);
        EXPECT_EQ(hint.Table().Describe(first->slot->anchorIndex), before);
        EXPECT_EQ(first->GetPosition(), firstAt);
    }
}

// Tries the two guards one at a time: first the frame is up while the table is free, then the
// table is busy while the frame is down.
TEST_F(HintTest, AskingWhileTheFrameIsShownOrTheTableIsBusyDoesNothing) {
    hint.Lay(kCases[0].piles);
    Frame().Show(true);
    Control().ShowHint();
    EXPECT_FALSE(Control().AutoPlaying());
    EXPECT_EQ(hint.CardObjects(), 52);
    Frame().Show(false);
    // A ghost ending in the middle of a deal or of the automatic finish would hand the table back early.
    Control().SetAutoPlaying(true);
    Control().ShowHint();
    EXPECT_FALSE(Frame().IsShowing());
    EXPECT_EQ(hint.CardObjects(), 52);
}

TEST_F(HintTest, BlinkingFrameHidesItselfSevenToEightSecondsAfterItStarted) {
    hint.Lay(kCases[5].piles);
    Control().ShowHint();
    ASSERT_TRUE(Frame().playAni);
    EXPECT_EQ(Frame().shiningTime, harness::HintHarness::Now());
    const double started = platform::Time::RealTime();
    ASSERT_TRUE(hint.StepUntil([&] { return !Frame().IsShowing(); }, 10));
    // The start is stamped in whole seconds, hence the spread. A blink begun at 100.9 and ended
    // when the clock turns 108 lasts 7.1 seconds, one begun at 100.0 lasts 8. The extra 0.05
    // allows for the frame that notices it.
    const double lasted = platform::Time::RealTime() - started;
    EXPECT_GT(lasted, 7.0);
    EXPECT_LE(lasted, 8.05);
    EXPECT_FALSE(Frame().playAni);
    EXPECT_EQ(Frame().shiningTime, 0);
}

// A table whose first move (the ace) is a tap, after which the two of hearts can follow it.
const std::map<int, std::string> kTimerTable = {{7, "5D- 8S+"}, {9, "3C- AH+"}, {10, "6S- 2H+"}, {6, "4C-"}};

TEST_F(HintTest, AutomaticHintFollowsATouchAtTheFirstTickSixSecondsOnAndOnlyOnce) {
    hint.Lay(kTimerTable);
    hint.Table().TapCard("AH");
    const int touched = Control().lastInputTimeStamp;
    EXPECT_EQ(touched, harness::HintHarness::Now());
    // The automatic hint needs this clock running; otherwise the wait below would fail for a
    // reason unrelated to its timing.
    ASSERT_FALSE(Stats::Instance().IsPaused());
    int lastSeenHidden = touched;
    ASSERT_TRUE(hint.StepUntil(
        [&] {
            if (!Frame().IsShowing()) {
                lastSeenHidden = harness::HintHarness::Now();
            }
            return Frame().IsShowing();
        },
        9));
    const int shown = harness::HintHarness::Now();
    // Two readings enclose the moment of showing. For a touch at 100, the hint was last missing at
    // 106 or earlier and is first seen at 106 or 107.
    EXPECT_LT(lastSeenHidden, touched + 7);
    EXPECT_GE(shown, touched + 6);
    EXPECT_LE(shown, touched + 7);
    EXPECT_EQ(Control().lastHintTimeStamp, shown);
    // An automatic hint only blinks, on the card to move.
    EXPECT_TRUE(Frame().playAni);
    EXPECT_FALSE(Control().AutoPlaying());
    EXPECT_EQ(hint.CardObjects(), 52);
    EXPECT_EQ(hint.FramePosition(), hint.Table().Card("2H")->GetPosition());
    // Left alone it goes, and no second one comes without another touch.
    EXPECT_TRUE(hint.StepUntil([&] { return !Frame().IsShowing(); }, 9));
    EXPECT_FALSE(hint.StepUntil([&] { return Frame().IsShowing(); }, 20));
    EXPECT_EQ(Control().lastHintTimeStamp, shown);
    hint.TapFelt();
    EXPECT_TRUE(hint.StepUntil([&] { return Frame().IsShowing(); }, 8));
}

TEST(HintTimerTest, NoAutomaticHintWhileTheClockIsStoppedTheTableIsBusyOrHintsAreOff) {
    struct Case {
        const char* name;
        bool touch;
        void (*after)(GameControl&);
    };
    // Each row spoils one condition and leaves the others met. The first has no tap to set the
    // clock going, so it starts it itself.
    const Case cases[] = {
        {"no touch since start-up, clock running", false,
         [](GameControl&) { Stats::Instance().StartCounting(); }},
        {"the clock stopped", true, [](GameControl&) { Stats::Instance().Pause(); }},
        {"the table busy", true, [](GameControl& control) { control.SetAutoPlaying(true); }},
        {"the hint setting off", true, [](GameControl&) { GameSetting::Instance().hint = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each row, so that no touch or hint stamp carries over from the row
        // before.
        harness::HintHarness hint;
        hint.Start();
        hint.Lay(kTimerTable);
        if (c.touch) {
            hint.Table().TapCard("AH");
        }
        // Runs after the tap, so that the touch cannot undo the state being tested. The 10 seconds
        // that follow go well past the 7 by which a hint would have shown.
        c.after(hint.Control());
        EXPECT_FALSE(hint.StepUntil([&] { return hint.Hint().IsShowing(); }, 10));
        EXPECT_EQ(hint.Control().lastHintTimeStamp, 0);
    }
}

TEST_F(HintTest, ATouchHidesAnAutomaticHintButNotAManualGhost) {
    hint.Lay(kTimerTable);
    hint.Table().TapCard("AH");
    ASSERT_TRUE(hint.StepUntil([&] { return Frame().IsShowing(); }, 9));
    hint.TapFelt();
    EXPECT_FALSE(Frame().IsShowing());

    Control().ShowHint();
    ASSERT_TRUE(Control().AutoPlaying());
    // The ghost holds the table busy, so a touch must leave it to finish and release the table
    // itself.
    hint.TapFelt();
    EXPECT_TRUE(Frame().IsShowing());
    EXPECT_NE(Control().hintCtrl->state, HintMoveCtrl::State::none);
    EXPECT_TRUE(hint.StepUntil([&] { return !Frame().IsShowing(); }, 3));
}

} // namespace
