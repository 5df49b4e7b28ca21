/*
 * Makes a move, undoes it and compares the table as text before and after. Piles gives that text,
 * card faces included, while score, move count, history length and undo sounds are checked beside
 * it. The first test runs a table of move kinds through one such cycle; the others cover the
 * turned card and the times when undo must do nothing. Settle has to follow a move or an undo
 * before the piles are compared, so that no card is still in flight.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "settings/game_setting.h"
#include "table/card_base.h"
#include "table/card_slot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace {

class UndoTest : public testing::Test {
protected:
    void SetUp() override { table.Start(); }

    // One line per pile with its cards and their faces, so comparing two of these texts catches a
    // card in the wrong pile, in the wrong order or turned the wrong way.
    std::string Piles() const {
        std::string text;
        for (int pile : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
            text += std::to_string(pile) + ": " + table.Describe(pile) + "\n";
        }
        return text;
    }
    // Counts over the sounds the harness has recorded so far; a test that undoes several times
    // must compare with an earlier count.
    int UndoSounds() {
        const auto names = table.Sounds();
        return static_cast<int>(std::count(names.begin(), names.end(), "undo"));
    }

    harness::TableHarness table;
};

TEST_F(UndoTest, EachKindOfMoveIsTakenBack) {
    using Table = harness::TableHarness;
    struct Case {
        const char* name;
        std::map<int, std::string> piles;
        // Cards drawn per press of the stock, 1 or 3, set before the piles are laid.
        int cardMode;
        // Moves that come before the one taken back (they set the score up).
        std::function<void(Table&)> before;
        // The one move that is undone. It must change the piles, or the case stops at its
        // assertion.
        std::function<void(Table&)> move;
        // The score the move leaves, and the score after its undo.
        int scoreAfterMove;
        // Stated for each case, because undo is not assumed to restore the earlier score.
        int scoreAfterUndo;
    };
    const auto nothing = [](Table&) {};
    const std::vector<Case> cases = {
        {"draw one", {{6, "5H- 9C- 2D-"}}, 1, nothing, [](Table& t) { t.PressStock(); }, 0, 0},
        {"draw three", {{6, "5H- 9C- 2D- KS-"}}, 3, nothing, [](Table& t) { t.PressStock(); }, 0, 0},
        {"turn the waste over",
         {{5, "5H+ 9C+"}, {6, ""}},
         1,
         nothing,
         [](Table& t) { t.PressStock(); },
         5,
         0},
        {"waste to column",
         {{5, "QH+"}, {7, "KS+"}},
         1,
         nothing,
         [](Table& t) { t.DragCardToPile(t.Card("QH"), 7); },
         5,
         0},
        {"waste to foundation", {{5, "AH+"}}, 1, nothing, [](Table& t) { t.TapCard("AH"); }, 15, 0},
        {"column to foundation turning a card",
         {{7, "5D- AS+"}},
         1,
         nothing,
         [](Table& t) { t.TapCard("AS"); },
         15,
         0},
        {"column run to column turning a card",
         {{7, "4C- 9H+ 8S+"}, {8, "TC+"}},
         1,
         nothing,
         [](Table& t) { t.DragCardToPile(t.Card("9H"), 8); },
         5,
         0},
        {"foundation to column",
         {{0, "AH+"}, {5, "2H+"}, {7, "3S+"}},
         1,
         [](Table& t) {
             // Sends 2H from the waste onto AH, so that the move under test has a foundation card
             // to drag down to 3S.
             t.TapCard("2H");
             t.Settle();
         },
         [](Table& t) { t.DragCardToPile(t.Card("2H"), 7); },
         5,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::Instance().cardMode = c.cardMode;
        table.Lay(c.piles);
        c.before(table);
        // Taken after the preparing moves, so the undo is expected to reach back over the last
        // move and no further.
        const std::string start = Piles();
        c.move(table);
        table.Settle();
        ASSERT_NE(Piles(), start) << "the move was made";
        EXPECT_EQ(table.Score(), c.scoreAfterMove);
        // Read after the move: a draw that brings the counter to 1 must leave it at 2 once undone,
        // while the history goes from 1 back to 0.
        const int moves = table.Moves();
        const int records = table.HistoryCount();
        const int undoSounds = UndoSounds();

        table.Undo();
        table.Settle();
        EXPECT_EQ(Piles(), start);
        EXPECT_EQ(table.Score(), c.scoreAfterUndo);
        EXPECT_EQ(table.Moves(), moves + 1) << "an undo counts as a move";
        EXPECT_EQ(table.HistoryCount(), records - 1);
        EXPECT_EQ(UndoSounds(), undoSounds + 1);
        // Looks for this one complaint in the text and ignores others, as the laid tables hold a
        // handful of cards and not a full deck.
        EXPECT_EQ(table.CheckInvariant().find("is in two piles"), std::string::npos);
    }
}

TEST_F(UndoTest, UndoTurnsTheUncoveredCardFaceDownAgain) {
    table.Lay({{7, "5D- AS+"}});
    table.TapCard("AS");
    table.Settle();
    // Shows that the move did turn 5D up, so the face-down check below can pass just through the
    // undo.
    ASSERT_TRUE(table.Card("5D")->IsFlip());
    table.Undo();
    table.Settle();
    EXPECT_FALSE(table.Card("5D")->IsFlip());
    EXPECT_TRUE(table.Card("AS")->clickable);
}

// Tries undo in three states that must refuse it: no history, automatic play and a running deal.
TEST_F(UndoTest, NothingHappensWithoutHistoryWhileBusyOrAfterTheWin) {
    table.Lay({{6, "5H- 9C-"}});
    table.Undo();
    EXPECT_EQ(table.Moves(), 0) << "an empty history counts nothing";
    EXPECT_EQ(UndoSounds(), 0);

    table.PressStock();
    table.Settle();
    const std::string drawn = Piles();
    // Sets the busy flag directly, without needing a real hint or finish in progress.
    table.Control().SetAutoPlaying(true);
    table.Undo();
    table.Settle();
    EXPECT_EQ(Piles(), drawn) << "a hint ghost or the automatic finish keeps the table";
    table.Control().SetAutoPlaying(false);

    // While a new deal runs the old game's moves are out of reach too.
    table.Control().StartNewGame();
    // A single frame and no Settle, so that the deal is still running when undo is tried.
    table.Game().Step();
    ASSERT_TRUE(table.Control().AutoPlaying());
    table.Undo();
    // The draw's record is still there: undo neither used it nor, by the sound count, announced
    // anything.
    EXPECT_EQ(table.HistoryCount(), 1);
    EXPECT_EQ(UndoSounds(), 0);
}

// The king of hearts is the 52nd card to reach the foundations. Its move stays in the history, yet
// undo must leave pile 0 at thirteen cards.
TEST_F(UndoTest, TheWinningMoveCannotBeTakenBack) {
    table.Lay({{0, "AH+ 2H+ 3H+ 4H+ 5H+ 6H+ 7H+ 8H+ 9H+ TH+ JH+ QH+"},
               {1, "AD+ 2D+ 3D+ 4D+ 5D+ 6D+ 7D+ 8D+ 9D+ TD+ JD+ QD+ KD+"},
               {2, "AS+ 2S+ 3S+ 4S+ 5S+ 6S+ 7S+ 8S+ 9S+ TS+ JS+ QS+ KS+"},
               {3, "AC+ 2C+ 3C+ 4C+ 5C+ 6C+ 7C+ 8C+ 9C+ TC+ JC+ QC+ KC+"},
               {7, "KH+"}});
    table.TapCard("KH");
    table.Settle();
    ASSERT_TRUE(table.Control().IsWin());
    table.Undo();
    table.Settle();
    EXPECT_EQ(table.Pile(0)->Count(), 13);
    EXPECT_EQ(table.HistoryCount(), 1);
}

} // namespace
