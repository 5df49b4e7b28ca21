/*
 * Checks how cards travel between the stock, pile 6, and the waste, pile 5. Pressing the stock
 * turns one or, in mode 3, up to three cards onto the waste, which spreads its last cards over
 * three places; pressing an empty stock turns the waste back over. The tests lay both piles,
 * press, let the flights settle, then compare order, places, sounds, score and history. In the
 * stock's text the first card is the top one, while in the waste's text it is the last.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/input/input.h"
#include "settings/game_setting.h"
#include "table/card_base.h"
#include "table/card_draw.h"
#include "table/card_slot.h"
#include "table/move_history.h"

#include <gtest/gtest.h>

namespace {

class CardDrawTest : public testing::Test {
protected:
    // The cast proves that pile 5 is the waste. If it is not, the fatal assertion keeps the test
    // body from running.
    void SetUp() override {
        table.Start();
        waste = dynamic_cast<CardDraw*>(table.Pile(5));
        ASSERT_NE(waste, nullptr);
    }

    // Tells whether the card casts its front shadow, by the active flag of the shadow's object.
    bool Shadowed(const std::string& code) { return table.Card(code)->FrontShadow()->ActiveSelf(); }

    harness::TableHarness table;
    CardDraw* waste = nullptr;
};

TEST_F(CardDrawTest, FanPlacesLieLeftOfTheWaste) {
    const platform::Vec3 at = waste->GetPosition();
    EXPECT_EQ(waste->rightSlot, at);
    EXPECT_EQ(waste->centerSlot, at - platform::Vec3(35, 0, 0));
    EXPECT_EQ(waste->leftSlot, at - platform::Vec3(70, 0, 0));
    EXPECT_EQ(waste->baseDepth, 100);
    EXPECT_EQ(waste->type, "CardDraw");
}

TEST_F(CardDrawTest, DrawOneOntoAnEmptyWasteLandsRight) {
    // 5H is listed first and is therefore the first to be drawn, leaving 9C in the stock.
    table.Lay({{6, "5H- 9C-"}});
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Describe(5), "5H+");
    EXPECT_EQ(table.Describe(6), "9C-");
    EXPECT_EQ(table.Card("5H")->GetPosition(), waste->rightSlot);
    EXPECT_EQ(table.LastSound(), "draw_card1-wav");
    // A draw counts as a move that earns nothing.
    EXPECT_EQ(table.Moves(), 1);
    EXPECT_EQ(table.Score(), 0);
}

TEST_F(CardDrawTest, ThreeDrawOneTapsFanTheCardsAndOnlyTheLastCanBeTouched) {
    // KS is a fourth card that has to stay behind: three presses in mode 1 draw exactly three.
    table.Lay({{6, "5H- 9C- 2D- KS-"}, {7, ""}});
    for (int i = 0; i < 3; ++i) {
        table.PressStock();
        table.Settle();
    }
    EXPECT_EQ(table.Describe(5), "5H+ 9C+ 2D+");
    EXPECT_EQ(table.Card("5H")->GetPosition(), waste->leftSlot);
    EXPECT_EQ(table.Card("9C")->GetPosition(), waste->centerSlot);
    EXPECT_EQ(table.Card("2D")->GetPosition(), waste->rightSlot);
    EXPECT_FALSE(table.Card("5H")->clickable);
    EXPECT_FALSE(table.Card("9C")->clickable);
    EXPECT_TRUE(table.Card("2D")->clickable);
    // The waste's base depth 100 plus index 2.
    EXPECT_EQ(table.Card("2D")->GetDepth(), 102);
    // The covered centre card ignores the player; the top one does not.
    table.DragCardToPile(table.Card("9C"), 7);
    table.Settle();
    EXPECT_EQ(table.Describe(5), "5H+ 9C+ 2D+");
}

// The fan fills from the right, so two cards take the centre and right places and the left one
// stays free. The whole draw is one history entry, whose count is the number of cards really
// drawn, 2 and not 3.
TEST_F(CardDrawTest, DrawThreeWithTwoLeftDrawsTwo) {
    GameSetting::Instance().cardMode = 3;
    table.Lay({{6, "5H- 9C-"}});
    table.PressStock();
    EXPECT_EQ(table.LastSound(), "draw_card3-wav");
    table.Settle();
    EXPECT_EQ(table.Describe(5), "5H+ 9C+");
    EXPECT_EQ(table.Card("5H")->GetPosition(), waste->centerSlot);
    EXPECT_EQ(table.Card("9C")->GetPosition(), waste->rightSlot);
    ASSERT_EQ(table.HistoryCount(), 1);
    EXPECT_EQ(MoveHistory::Instance().Get().back().count, 2);
    EXPECT_TRUE(MoveHistory::Instance().Get().back().reverse);
}

// The sound follows the number of cards drawn, not the mode: one card gives the single sound,
// while two already give the triple one.
TEST_F(CardDrawTest, DrawThreeFromOneCardPlaysTheDrawOneSound) {
    GameSetting::Instance().cardMode = 3;
    table.Lay({{6, "5H-"}});
    table.PressStock();
    EXPECT_EQ(table.LastSound(), "draw_card1-wav");
}

// The last two cards take the centre and right places and all older ones pile up on the left.
// After the second draw that is AH to 4H on the left, 5H in the centre and 6H on the right.
TEST_F(CardDrawTest, DrawThreeMovesTheOldFanLeft) {
    GameSetting::Instance().cardMode = 3;
    table.Lay({{6, "AH- 2H- 3H- 4H- 5H- 6H-"}});
    table.PressStock();
    table.Settle();
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Describe(5), "AH+ 2H+ 3H+ 4H+ 5H+ 6H+");
    for (const char* code : {"AH", "2H", "3H", "4H"}) {
        EXPECT_EQ(table.Card(code)->GetPosition(), waste->leftSlot) << code;
    }
    EXPECT_EQ(table.Card("5H")->GetPosition(), waste->centerSlot);
    EXPECT_EQ(table.Card("6H")->GetPosition(), waste->rightSlot);
    // Only the three cards one sees cast shadows.
    EXPECT_FALSE(Shadowed("AH"));
    EXPECT_FALSE(Shadowed("3H"));
    EXPECT_TRUE(Shadowed("4H"));
    EXPECT_TRUE(Shadowed("6H"));
}

// The draw takes 5H, 9C and 2D from the front of the stock, so undo has to hand them back in the
// opposite order to make 5H the top again. The entry leaves the history, yet the move counter goes
// up, from 1 to 2.
TEST_F(CardDrawTest, UndoOfADrawThreeRestoresTheStockOrder) {
    GameSetting::Instance().cardMode = 3;
    table.Lay({{6, "5H- 9C- 2D- KS-"}});
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Describe(6), "KS-");
    table.Undo();
    table.Settle();
    EXPECT_EQ(table.Describe(6), "5H- 9C- 2D- KS-");
    EXPECT_EQ(table.Describe(5), "");
    EXPECT_EQ(table.Pile(6)->GetTopCard(), table.Card("5H"));
    EXPECT_TRUE(table.Card("5H")->clickable);
    EXPECT_EQ(table.Card("5H")->GetPosition(), table.Pile(6)->GetPosition());
    EXPECT_EQ(table.HistoryCount(), 0);
    // The draw and its undo both count.
    EXPECT_EQ(table.Moves(), 2);
}

// Turning the waste over needs at least two cards. With a single one the press leaves no entry and
// no points.
TEST_F(CardDrawTest, PressingTheEmptyStockWithOneWasteCardDoesNothing) {
    table.Lay({{5, "7D+"}});
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Describe(5), "7D+");
    EXPECT_EQ(table.Describe(6), "");
    EXPECT_EQ(table.HistoryCount(), 0);
    EXPECT_EQ(table.Score(), 0);
}

// The order of the text stays the same, but the top changes ends: 7D was at the bottom of the
// waste and is now the top of the stock, so the next pass draws the cards in the same order as
// before. The entry therefore has reverse false, unlike that of a draw.
TEST_F(CardDrawTest, PressingTheEmptyStockTurnsTheWasteOver) {
    table.Lay({{5, "7D+ 8C+ 9H+"}});
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Describe(5), "");
    EXPECT_EQ(table.Describe(6), "7D- 8C- 9H-");
    EXPECT_EQ(table.Pile(6)->GetTopCard(), table.Card("7D"));
    EXPECT_EQ(table.Score(), 5);
    ASSERT_EQ(table.HistoryCount(), 1);
    const Move move = MoveHistory::Instance().Get().back();
    EXPECT_EQ(move.from, 5);
    EXPECT_EQ(move.to, 6);
    EXPECT_EQ(move.count, 3);
    EXPECT_FALSE(move.reverse);

    // Undo turns the cards face up again, spreads the fan anew and takes back the 5 points.
    table.Undo();
    table.Settle();
    EXPECT_EQ(table.Describe(5), "7D+ 8C+ 9H+");
    EXPECT_EQ(table.Describe(6), "");
    EXPECT_EQ(table.Card("9H")->GetPosition(), waste->rightSlot);
    EXPECT_EQ(table.Card("8C")->GetPosition(), waste->centerSlot);
    EXPECT_EQ(table.Score(), 0);
}

TEST_F(CardDrawTest, TheEmptyStockIgnoresPressesWhileTheTableIsBusy) {
    table.Lay({{5, "7D+ 8C+"}});
    table.Control().SetAutoPlaying(true);
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Describe(5), "7D+ 8C+");
    EXPECT_EQ(table.HistoryCount(), 0);
}

// Two cards are the fewest that can be turned over.
TEST_F(CardDrawTest, RecyclingTwoCards) {
    table.Lay({{5, "7D+ 8C+"}});
    table.PressStock();
    table.Settle();
    EXPECT_EQ(table.Describe(6), "7D- 8C-");
    EXPECT_EQ(table.Score(), 5);
}

// The ace would fit the empty foundation in both layouts; it goes there when it lies on top and
// stays when 9C covers it. Once it has left, 9C moves up to the right place.
TEST_F(CardDrawTest, OnlyTheTopCardMayBeTapped) {
    table.Lay({{5, "AH+ 9C+"}});
    table.TapCard("AH");
    table.Settle();
    EXPECT_EQ(table.Describe(0), "");
    table.Lay({{5, "9C+ AH+"}});
    table.TapCard("AH");
    table.Settle();
    EXPECT_EQ(table.Describe(0), "AH+");
    EXPECT_EQ(table.Describe(5), "9C+");
    EXPECT_EQ(table.Card("9C")->GetPosition(), waste->rightSlot);
    EXPECT_EQ(table.Score(), 15);
}

// 2D has the right colour for 8C but not the right rank, so it flies back to its old place and
// depth without an entry.
TEST_F(CardDrawTest, RefusedDropOfTheTopCardReturnsToItsPlace) {
    table.Lay({{5, "5S+ 9C+ 2D+"}, {7, "8C+"}});
    table.DragCardToPile(table.Card("2D"), 7);
    table.Settle();
    EXPECT_EQ(table.Describe(5), "5S+ 9C+ 2D+");
    EXPECT_EQ(table.Card("2D")->GetPosition(), waste->rightSlot);
    EXPECT_EQ(table.Card("2D")->GetDepth(), 102);
    EXPECT_EQ(table.HistoryCount(), 0);
}

// With 7D gone the rest of the fan moves one place to the right: 9C from centre to right, 5S from
// left to centre.
TEST_F(CardDrawTest, DroppedTopCardOpensTheFan) {
    table.Lay({{5, "5S+ 9C+ 7D+"}, {7, "8C+"}});
    table.DragCardToPile(table.Card("7D"), 7);
    table.Settle();
    EXPECT_EQ(table.Describe(7), "8C+ 7D+");
    EXPECT_EQ(table.Card("9C")->GetPosition(), waste->rightSlot);
    EXPECT_EQ(table.Card("5S")->GetPosition(), waste->centerSlot);
    EXPECT_EQ(table.Score(), 5);
}

TEST_F(CardDrawTest, QuickTapsOnTheStockEachDrawACard) {
    // A finger tapping about six times a second presses while the card drawn before still flies off the
    // stock; every tap draws.
    table.Lay({{6, "AH- 2H- 3H- 4H- 5H- 6H- 7H- 8H-"}, {7, "KS+"}});
    platform::Input& input = table.Game().Engine().GetInput();
    // A tap lasts 0.08 + 0.08 = 0.16 seconds. The stock holds exactly eight cards, so a lost tap
    // would leave a card in it and the move count below 8.
    for (int i = 0; i < 8; ++i) {
        const platform::Vec3 at = table.ScreenOf(table.Pile(6)->GetPosition());
        input.InjectPointer({platform::PointerSample::Type::down, 0, at.x, at.y});
        table.Game().StepSeconds(0.08);
        input.InjectPointer({platform::PointerSample::Type::up, 0, at.x, at.y});
        table.Game().StepSeconds(0.08);
    }
    table.Settle();
    EXPECT_EQ(table.Describe(5), "AH+ 2H+ 3H+ 4H+ 5H+ 6H+ 7H+ 8H+");
    EXPECT_EQ(table.Describe(6), "");
    EXPECT_EQ(table.Moves(), 8);
}

} // namespace

namespace {

// A drag of the waste's old top card just after a draw (the new card still in flight) once took the new
// card along and landed both: a five on a five. The press finds the old card covered and lifts nothing.
TEST_F(CardDrawTest, ADragJustAfterADrawLiftsOnlyWhatTheRulesAllow) {
    // 5H on 6C would be a legal move, so being covered is what holds it back. The frame counts
    // start the drag at different moments of the flight, with 0 meaning no frame after the press.
    // Each card's slot is compared too, since it has to agree with the pile that lists the card.
    for (int frames : {0, 1, 2}) {
        table.Lay({{5, "5H+"}, {6, "5S-"}, {7, "6C+"}});
        table.PressStock();
        table.Game().Step(frames);
        table.DragCardToPile(table.Card("5H"), 7);
        table.Settle();
        EXPECT_EQ(table.Describe(7), "6C+") << frames << " frames after the draw";
        EXPECT_EQ(table.Describe(5), "5H+ 5S+") << frames << " frames after the draw";
        EXPECT_EQ(table.Card("5H")->slot, table.Pile(5));
        EXPECT_EQ(table.Card("5S")->slot, table.Pile(5));
    }
}

} // namespace
