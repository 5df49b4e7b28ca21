#include "flow/game_control.h"
#include "flow/ui_auto_complete.h"
#include "flow/ui_hint.h"
#include "flow/win_celebration.h"
#include "harness/hint_harness.h"
#include "platform/ui/widget.h"
#include "settings/game_setting.h"
#include "stats/stats.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/move_history.h"
#include "ui/ui_game_win.h"

#include "platform/ui/ui_root.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A foundation holding the ace up to rank top of one suit (D, H, S or C).
std::string Foundation(char suit, int top) {
    static const char* ranks = "A23456789TJQK";
    std::string text;
    for (int r = 0; r < top; ++r) {
        text += std::string(1, ranks[r]) + suit + "+ ";
    }
    return text;
}

// Nearly finished tables: tapping the nine of spades plays it to its foundation and turns the ten of spades,
// the last face-down card.
std::map<int, std::string> NearlyFinished(std::map<int, std::string> rest) {
    std::map<int, std::string> piles = {
        {0, Foundation('D', 9)}, {1, Foundation('H', 9)}, {2, Foundation('S', 8)}, {3, Foundation('C', 9)},
        {7, "KD+ QS+ JH+ TC+"},  {8, "KS+ QH+ JC+ TD+"},  {9, "KH+ QC+"},          {10, "TS- 9S+"}};
    for (auto& [pile, text] : rest) {
        piles[pile] = text;
    }
    return piles;
}

struct FinishCase {
    const char* name;
    int cardMode;
    std::map<int, std::string> rest;
    // The finish's records as (from, to), in order.
    std::vector<std::pair<int, int>> moves;
};

const FinishCase kFinishCases[] = {
    {"draw one with cards left in the stock and the waste",
     1,
     {{11, "KC+"}, {6, "QD-"}, {5, "JD+ TH+ JS+"}},
     {{7, 3},
      {8, 0},
      {8, 3},
      {9, 3},
      {10, 2},
      {5, 2},
      {5, 1},
      {5, 0},
      {7, 1},
      {7, 2},
      {8, 1},
      {8, 2},
      {9, 1},
      {11, 3},
      {6, 5},
      {5, 0},
      {7, 0}}},
    {"draw one that must turn the waste over",
     1,
     {{11, "KC+"}, {12, "TH+"}, {13, "JS+"}, {5, "JD+ QD+"}},
     {{7, 3},
      {8, 0},
      {8, 3},
      {9, 3},
      {10, 2},
      {11, 3},
      {12, 1},
      {7, 1},
      {8, 1},
      {9, 1},
      {13, 2},
      {7, 2},
      {8, 2},
      {5, 6},
      {6, 5},
      {5, 0},
      {6, 5},
      {5, 0},
      {7, 0}}},
    {"draw three with one waste card",
     3,
     {{11, "KC+ QD+"}, {12, "TH+"}, {13, "JD+"}, {5, "JS+"}},
     {{7, 3},
      {8, 0},
      {8, 3},
      {9, 3},
      {10, 2},
      {5, 2},
      {12, 1},
      {7, 1},
      {7, 2},
      {8, 1},
      {8, 2},
      {9, 1},
      {13, 0},
      {11, 0},
      {7, 0},
      {11, 3}}},
};

class AutoFinishTest : public testing::Test {
protected:
    void SetUp() override { finish.Start(); }

    GameControl& Control() { return finish.Control(); }
    UIAutoComplete& Offer() { return finish.Offer(); }

    // Lays a nearly finished table in a draw mode and plays the nine of spades, which turns the last card.
    void TurnTheLastCard(const FinishCase& c) {
        GameSetting::Instance().cardMode = c.cardMode;
        finish.Lay(NearlyFinished(c.rest));
        ASSERT_EQ(finish.Table().CheckInvariant(), "");
        EXPECT_FALSE(Offer().IsShowing());
        finish.Table().TapCard("9S");
        ASSERT_EQ(finish.Table().Describe(10), "TS+");
    }

    // Where the offer's frame has its bottom edge, in UI units above the screen's bottom.
    float FrameBottomAboveScreenBottom() {
        const platform::Widget* frame = Offer().uiWidget;
        const platform::UiRoot* root = platform::UiRoot::Find(finish.Table().Game().Engine().Scenes());
        return frame->Object()->LocalPosition().y - frame->PivotY() * frame->Height() +
               root->ActiveHeight() / 2;
    }

    bool Won() { return Control().IsWin(); }

    harness::HintHarness finish;
};

TEST_F(AutoFinishTest, TheOfferComesWithTheLastTurnAndConfirmingPlaysEveryCardToTheWin) {
    for (const FinishCase& c : kFinishCases) {
        SCOPED_TRACE(c.name);
        TurnTheLastCard(c);
        ASSERT_TRUE(Offer().IsShowing());
        EXPECT_FALSE(Control().AutoPlaying());
        EXPECT_FLOAT_EQ(Offer().BottomOffset(), 650);
        EXPECT_FLOAT_EQ(FrameBottomAboveScreenBottom(), 650);
        const size_t before = MoveHistory::Instance().Get().size();
        UIGameWin* win = finish.WinScreen();
        ASSERT_NE(win, nullptr);
        const int shown = finish.Table().ScreenCalls().Count("ShowWin");

        finish.TapConfirm();
        EXPECT_TRUE(Control().AutoPlaying());
        ASSERT_TRUE(finish.StepUntil([&] { return Won(); }, 30));
        finish.Table().Settle();
        // The cards fly off the foundations before the win screen, for as long as nothing ends it.
        EXPECT_FALSE(win->IsShowing());
        finish.Table().Game().StepSeconds(WinCelebration::kSeconds);

        EXPECT_FALSE(Control().AutoPlaying());
        EXPECT_FALSE(Offer().IsShowing());
        for (int site = 0; site < 4; ++site) {
            EXPECT_EQ(finish.Table().Pile(site)->Count(), 13) << site;
        }
        EXPECT_EQ(finish.Table().CheckInvariant(), "");
        EXPECT_EQ(finish.Table().ScreenCalls().Count("ShowWin"), shown + 1);
        EXPECT_TRUE(win->IsShowing());

        // Every card the finish played is a recorded, scored move.
        const std::vector<Move>& records = MoveHistory::Instance().Get();
        std::vector<std::pair<int, int>> played;
        int total = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            total += records[i].score;
            if (i < before) {
                continue;
            }
            played.emplace_back(records[i].from, records[i].to);
            if (records[i].to <= 3) {
                EXPECT_EQ(records[i].count, 1);
                EXPECT_EQ(records[i].score, records[i].from == 5 ? 15 : 10) << i;
            } else {
                // A draw earns nothing; turning the waste over counts as a move out of it.
                EXPECT_EQ(records[i].score, records[i].from == 5 ? 5 : 0) << i;
            }
        }
        // The win adds its bonus for a quick game with few moves.
        const Stats& figures = Stats::Instance();
        const int t = figures.TimeElapse();
        const int m = figures.Moves();
        EXPECT_EQ(finish.Table().Score(), total + (t != 0 && m != 0 ? (300 / t) * 80 + (52 / m) * 300 : 0));
        // The waste first, then the leftmost column that can give a card, the stock only when nothing plays.
        EXPECT_EQ(played, c.moves);
        win->Show(false);
    }
}

TEST_F(AutoFinishTest, TheGamePointWaitsForEveryCardFaceUpAndInDrawThreeForTheStock) {
    struct Case {
        const char* name;
        int cardMode;
        std::map<int, std::string> piles;
        bool offered;
    };
    const Case cases[] = {
        {"draw one, a face-down card left", 1, {{7, "5D- 8S+"}, {5, "2C+"}}, false},
        {"draw one, stock and waste still full", 1, {{7, "8S+ 7H+"}, {6, "2C- 3C-"}, {5, "4C+ 5C+"}}, true},
        {"draw three, a card in the stock", 3, {{7, "8S+ 7H+"}, {6, "2C-"}}, false},
        {"draw three, two cards in the waste", 3, {{7, "8S+ 7H+"}, {5, "4C+ 5C+"}}, false},
        {"draw three, one card in the waste", 3, {{7, "8S+ 7H+"}, {5, "4C+"}}, true},
        {"draw three, stock and waste empty", 3, {{7, "8S+ 7H+"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::Instance().cardMode = c.cardMode;
        finish.Lay(c.piles);
        EXPECT_EQ(Control().CheckGamePoint(), c.offered);
        finish.Table().Game().StepSeconds(0.3);
        EXPECT_EQ(Offer().IsShowing(), c.offered);
        // A later check that fails withdraws the offer; nothing is offered while the table is busy.
        Control().SetAutoPlaying(true);
        EXPECT_FALSE(Control().CheckGamePoint());
        finish.Table().Game().StepSeconds(0.3);
        EXPECT_FALSE(Offer().IsShowing());
        Control().SetAutoPlaying(false);
    }
}

TEST_F(AutoFinishTest, AnUndoThatTurnsTheCardBackWithdrawsTheOffer) {
    TurnTheLastCard(kFinishCases[0]);
    ASSERT_TRUE(Offer().IsShowing());
    finish.Table().Undo();
    EXPECT_EQ(finish.Table().Describe(10).substr(0, 3), "TS-");
    finish.Table().Game().StepSeconds(0.3);
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_FALSE(Control().AutoPlaying());
}

TEST_F(AutoFinishTest, TheWinIsPerformedOnceAndTheFinishIgnoresTheHintAndASecondConfirm) {
    TurnTheLastCard(kFinishCases[0]);
    finish.TapConfirm();
    // The panel still slides out: a second click must not start a second finish.
    finish.TapConfirm();
    Control().ShowHint();
    EXPECT_FALSE(finish.Hint().IsShowing());
    ASSERT_TRUE(finish.StepUntil([&] { return Won(); }, 30));
    finish.Table().Settle();
    EXPECT_EQ(finish.Table().CheckInvariant(), "");
    EXPECT_EQ(MoveHistory::Instance().Count(), 18);
    EXPECT_TRUE(Control().CheckGameWin());
    EXPECT_EQ(finish.Table().ScreenCalls().Count("ShowWin"), 1);
    // The finished table hints nothing.
    Control().ShowHint();
    EXPECT_FALSE(finish.Hint().IsShowing());
}

TEST_F(AutoFinishTest, ConfirmingDuringAHintGhostFinishesOnceTheGhostHasEnded) {
    TurnTheLastCard(kFinishCases[0]);
    Control().ShowHint();
    ASSERT_TRUE(Control().AutoPlaying());
    finish.TapConfirm();
    ASSERT_TRUE(finish.StepUntil([&] { return !finish.Hint().IsShowing(); }, 3));
    // The ghost's end does not give the table back to the player in the middle of the finish.
    finish.Table().Game().Step();
    EXPECT_TRUE(Control().AutoPlaying());
    EXPECT_TRUE(finish.StepUntil([&] { return Won(); }, 30));
    finish.Table().Settle();
    EXPECT_EQ(finish.Table().CheckInvariant(), "");
}

TEST_F(AutoFinishTest, ANewDealWithdrawsTheOffer) {
    TurnTheLastCard(kFinishCases[0]);
    ASSERT_TRUE(Offer().IsShowing());
    Control().StartNewGame();
    finish.Table().Game().StepSeconds(0.5);
    EXPECT_FALSE(Offer().IsShowing()) << "withdrawn as the deal starts";
    ASSERT_TRUE(finish.StepUntil([&] { return !Control().AutoPlaying(); }, 10));
    finish.Table().Settle();
    EXPECT_FALSE(Offer().IsShowing());
    EXPECT_EQ(finish.Table().CheckInvariant(), "");
}

TEST_F(AutoFinishTest, AnOfferThatOutlivedItsTableIsIgnored) {
    TurnTheLastCard(kFinishCases[0]);
    ASSERT_TRUE(Offer().IsShowing());
    // A table laid by a script leaves the offer up; confirming it then must not play the new table.
    finish.Lay({{7, "5D- 8S+"}, {6, "2C- 3C-"}});
    finish.TapConfirm();
    EXPECT_FALSE(Control().AutoPlaying());
    finish.Table().Game().StepSeconds(1);
    EXPECT_EQ(finish.Table().Describe(7), "5D- 8S+");
    EXPECT_EQ(finish.Table().Describe(6), "2C- 3C-");
    EXPECT_FALSE(Offer().IsShowing());
}

TEST_F(AutoFinishTest, AGameResumedAtTheGamePointOffersTheFinish) {
    struct Case {
        const char* name;
        // Frames of the automatic finish that run before the game is closed; none: closed before confirming.
        int finishFrames;
    };
    for (const Case c : {Case{"closed with the offer showing", 0}, Case{"closed during the finish", 20}}) {
        SCOPED_TRACE(c.name);
        TurnTheLastCard(kFinishCases[0]);
        ASSERT_TRUE(Offer().IsShowing());
        if (c.finishFrames > 0) {
            finish.TapConfirm();
            finish.Table().Game().Step(c.finishFrames);
            ASSERT_TRUE(Control().AutoPlaying());
            ASSERT_GT(finish.Table().Pile(0)->Count(), 9) << "some cards were played";
        }
        // Closing the app sends it to the background first, which saves the game.
        finish.Table().Game().Engine().SetPaused(true);
        finish.Table().Reboot();
        finish.Table().Game().StepSeconds(1);
        EXPECT_FALSE(Control().AutoPlaying());
        ASSERT_TRUE(Offer().IsShowing());
        finish.TapConfirm();
        EXPECT_TRUE(finish.StepUntil([&] { return Won(); }, 30));
        finish.Table().Settle();
        EXPECT_EQ(finish.Table().CheckInvariant(), "");
        if (UIGameWin* win = finish.WinScreen()) {
            win->Show(false);
        }
        finish.Table().Game().StepSeconds(1);
    }
}

TEST_F(AutoFinishTest, ATableThatCannotBeFinishedIsHandedBack) {
    // Only a damaged saved game lays a run like this: the ace lies under the two.
    GameSetting::Instance().cardMode = 1;
    finish.Lay({{7, "AH+ 2H+"}, {8, "3S+"}});
    ASSERT_TRUE(Control().CheckGamePoint());
    finish.Table().Game().Step();
    finish.TapConfirm();
    EXPECT_TRUE(finish.StepUntil([&] { return !Control().AutoPlaying(); }, 5));
    EXPECT_FALSE(Won());
    EXPECT_EQ(finish.Table().Describe(7), "AH+ 2H+");
}

TEST_F(AutoFinishTest, TheOfferSitsLowerInLandscapeAndAHiddenOfferIsNotMoved) {
    TurnTheLastCard(kFinishCases[0]);
    ASSERT_TRUE(Offer().IsShowing());
    // The window turns wide and the layout follows it (the setting is automatic).
    finish.Table().Game().Backend().SetSize({1280, 720});
    finish.Table().Game().StepSeconds(0.2);
    Offer().SetLayout();
    EXPECT_FLOAT_EQ(Offer().BottomOffset(), 500);
    EXPECT_FLOAT_EQ(FrameBottomAboveScreenBottom(), 500);
    Offer().Show(false, nullptr);
    finish.Table().Game().StepSeconds(0.3);
    ASSERT_FALSE(Offer().IsShowing());
    finish.Table().Game().Backend().SetSize({720, 1280});
    finish.Table().Game().StepSeconds(0.2);
    Offer().SetLayout();
    EXPECT_FLOAT_EQ(Offer().BottomOffset(), 500);
}

} // namespace
