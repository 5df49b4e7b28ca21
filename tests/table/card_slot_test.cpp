/*
 * Checks what piles have in common: taps that look for a target, drags that are taken or refused,
 * layouts that wait for a drag to end, and the stored text form. A tap or drag acts on the touched
 * card and every card after it, changes the piles at once and leaves the flights to finish later,
 * so the tests check contents first and places after Settle. The storage tests write a pile, read
 * it back with cards from the deck, and feed in damaged text.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/tween/animation.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_slot.h"
#include "table/move_card_ctrl.h"
#include "table/move_history.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Vec3;

class CardSlotTest : public testing::Test {
protected:
    void SetUp() override { table.Start(); }

    bool Played(const std::string& sound) { return table.Played(sound); }

    harness::TableHarness table;
};

// The king already lies at the bottom of its own column and still moves, to the lowest-numbered
// empty one. Piles not named in Lay are empty, so 7 comes before 10 to 13.
TEST_F(CardSlotTest, TapSendsAKingToTheFirstEmptyColumnEvenFromTheBottomOfAnother) {
    table.Lay({{8, "KS+"}, {9, "3D- QH+"}});
    table.TapCard("KS");
    table.Settle();
    EXPECT_EQ(table.Describe(7), "KS+");
    EXPECT_EQ(table.Describe(8), "");
    EXPECT_EQ(table.HistoryCount(), 1);
    EXPECT_TRUE(Played("place_card-wav"));
    // Laid out on arrival: on the pile's place, at the pile's depth, idle.
    EXPECT_EQ(table.Card("KS")->GetPosition(), table.Pile(7)->GetPosition());
    EXPECT_EQ(table.Card("KS")->GetDepth(), 200);
}

TEST_F(CardSlotTest, TapOnAFaceDownCardDoesNothing) {
    // Column 7 is empty and would take a king, so the hidden face is what stops the tap.
    table.Lay({{7, ""}, {8, "KS- 5H+"}});
    table.TapCard("KS");
    table.Settle();
    EXPECT_EQ(table.Describe(8), "KS- 5H+");
    EXPECT_EQ(table.HistoryCount(), 0);
}

TEST_F(CardSlotTest, TapInTheMiddleOfAColumnSendsTheRunFromThatCard) {
    table.Lay({{7, "9C+"}, {8, "2D- 8H+ 7S+ 6D+"}});
    table.TapCard("8H");
    table.Settle();
    EXPECT_EQ(table.Describe(7), "9C+ 8H+ 7S+ 6D+");
    EXPECT_EQ(table.Describe(8), "2D+");
    // The three cards travel as one entry. Its flip flag records that 2D was turned up by the
    // move, which an undo needs to know.
    ASSERT_EQ(MoveHistory::Instance().Count(), 1);
    const Move move = MoveHistory::Instance().Get().back();
    EXPECT_EQ(move.from, 8);
    EXPECT_EQ(move.to, 7);
    EXPECT_EQ(move.count, 3);
    EXPECT_TRUE(move.flip);
    EXPECT_EQ(table.Score(), 5);
    // The run is laid out downwards from the nine, each card 50 lower.
    EXPECT_FLOAT_EQ(table.Card("6D")->GetPosition().y, table.Pile(7)->GetPosition().y - 150);
}

// 9H has nowhere to go: there is no black ten, the empty columns want a king and the empty
// foundations an ace. The whole run from the tapped card shakes, so 8S moves along, and neither
// the history nor the move counter changes.
TEST_F(CardSlotTest, TapWithoutATargetShakesTheRunAndRecordsNothing) {
    table.Lay({{7, "2C+"}, {8, "9H+ 8S+"}});
    table.TapCard("9H");
    EXPECT_TRUE(Played("card_error-wav"));
    EXPECT_TRUE(table.Card("9H")->Ani()->IsPlaying(CardBase::kShakeClip));
    EXPECT_TRUE(table.Card("8S")->Ani()->IsPlaying(CardBase::kShakeClip));
    table.Settle();
    EXPECT_EQ(table.Card("9H")->state, CardBase::State::ide);
    EXPECT_EQ(table.Describe(8), "9H+ 8S+");
    EXPECT_EQ(table.HistoryCount(), 0);
    EXPECT_EQ(table.Moves(), 0);
}

TEST_F(CardSlotTest, DragMovesTheRunAndTurnsTheUncoveredCardWithItsScore) {
    table.Lay({{7, "9C+"}, {8, "2D- 8H+ 7S+"}});
    table.DragCardToPile(table.Card("8H"), 7);
    // There is no Settle before these checks: the run changes piles, 2D turns and the score is
    // booked within the drop itself, while the clip is still playing.
    EXPECT_EQ(table.Describe(7), "9C+ 8H+ 7S+");
    EXPECT_EQ(table.Describe(8), "2D+");
    // The uncovered card turns with its clip.
    EXPECT_EQ(table.Card("2D")->state, CardBase::State::flip);
    EXPECT_TRUE(table.Card("2D")->clickable);
    ASSERT_EQ(table.HistoryCount(), 1);
    const Move move = MoveHistory::Instance().Get().back();
    EXPECT_EQ(move.count, 2);
    EXPECT_TRUE(move.flip);
    EXPECT_EQ(move.score, 5);
    EXPECT_EQ(table.Score(), 5);
    table.Settle();
    EXPECT_EQ(table.Card("2D")->state, CardBase::State::ide);
    EXPECT_FLOAT_EQ(table.Card("7S")->GetPosition().y, table.Pile(7)->GetPosition().y - 100);
}

// The distance is taken from the grabbed card to the top card of the target pile, and both limits
// are exclusive: 59 across is taken and 60 is not, 109 up or down is taken and 110 is not. Both
// must hold at once, so 61 across fails although 40 up is well inside.
TEST_F(CardSlotTest, DropNeedsTheGrabbedCardWithinSixtyAcrossAndOneHundredTenUpOrDown) {
    struct Case {
        Vec3 offset;
        bool taken;
    };
    const Case cases[] = {{{59, 0}, true},   {{-59, 0}, true},  {{60, 0}, false},  {{-60, 0}, false},
                          {{0, 109}, true},  {{0, -109}, true}, {{0, 110}, false}, {{0, -110}, false},
                          {{59, 109}, true}, {{61, 40}, false}};
    for (const Case& c : cases) {
        // Laying the piles again also empties the history, so the count after each case is 0 or 1
        // and does not add up.
        table.Lay({{7, "9C+"}, {9, "8H+"}});
        const Vec3 target = table.Card("9C")->GetPosition() + c.offset;
        table.DragCardTo(table.Card("8H"), target);
        table.Settle();
        EXPECT_EQ(table.Describe(7), c.taken ? "9C+ 8H+" : "9C+") << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(table.HistoryCount(), c.taken ? 1 : 0);
    }
}

TEST_F(CardSlotTest, RefusedDropSlidesBackAndIsLaidOutOnArrival) {
    table.Lay({{7, "9C+"}, {9, "4D- 8S+ 7H+"}});
    // The starting places are read before the drag, because the run has to return to exactly
    // these.
    const Vec3 start8 = table.Card("8S")->GetPosition();
    const Vec3 start7 = table.Card("7H")->GetPosition();
    table.DragCardToPile(table.Card("8S"), 7);
    // Refused (same colour): the run is on its way back, still above the piles.
    EXPECT_EQ(table.Describe(9), "4D- 8S+ 7H+");
    EXPECT_EQ(table.Pile(9)->moveCtrl->state, MoveCardCtrl::State::reverse_move);
    EXPECT_GE(table.Card("8S")->GetDepth(), 1000);
    table.Settle();
    EXPECT_EQ(table.Card("8S")->GetPosition(), start8);
    EXPECT_EQ(table.Card("7H")->GetPosition(), start7);
    // Back at rest the depth is 200 plus the index, 201 and 202, instead of the 1000 or more used
    // while the run is carried.
    EXPECT_EQ(table.Card("8S")->GetDepth(), 201);
    EXPECT_EQ(table.Card("7H")->GetDepth(), 202);
    EXPECT_EQ(table.HistoryCount(), 0);
}

// myPosition keeps the resting place while the finger holds the card 30 right and 20 down of it. A
// layout in mid-drag would snap the card back under the finger, so the request stays pending in
// needRefresh and is carried out after the drop.
TEST_F(CardSlotTest, ALayoutAskedForDuringADragWaitsForTheDrop) {
    table.Lay({{7, "9C+ 8H+"}});
    CardSlot* pile = table.Pile(7);
    CardBase* card = table.Card("8H");
    pile->OnDragCard(card);
    pile->OnDraging(card, {30, -20, 0});
    pile->SetRefresh();
    table.Game().Step();
    EXPECT_EQ(card->GetPosition(), card->myPosition + Vec3(30, -20, 0));
    EXPECT_TRUE(pile->needRefresh);
    pile->OnDropCard(card);
    table.Settle();
    EXPECT_EQ(card->GetPosition(), card->myPosition);
    EXPECT_FALSE(pile->needRefresh);
}

TEST_F(CardSlotTest, ACardCaughtInFlightStaysUnderTheFinger) {
    table.Lay({{7, "9C+"}, {9, "8H+"}});
    CardBase* card = table.Card("8H");
    // The card is set flying 200 units to the right and caught on the way. Grabbing it has to end
    // the flight, or the next twelve steps would carry it away from the caught place.
    card->MoveTo(card->GetPosition() + Vec3(200, 0, 0), 1);
    table.Game().Step(4);
    const Vec3 caught = card->GetPosition();
    table.Pile(9)->OnDragCard(card);
    table.Game().Step(12);
    EXPECT_EQ(card->GetPosition(), caught);
    EXPECT_EQ(card->state, CardBase::State::drag);
}

TEST_F(CardSlotTest, DropOnItsOwnPileIsRefused) {
    table.Lay({{7, "9C+ 8H+"}});
    // Ten units each way is well inside the drop limits, so distance is not the reason for the
    // refusal.
    table.DragCardTo(table.Card("8H"), table.Card("8H")->GetPosition() + Vec3{10, 10});
    table.Settle();
    EXPECT_EQ(table.Describe(7), "9C+ 8H+");
    EXPECT_EQ(table.HistoryCount(), 0);
}

TEST_F(CardSlotTest, DragOfAFaceDownCardDoesNothing) {
    table.Lay({{7, ""}, {8, "KS- 5H+"}});
    table.DragCardToPile(table.Card("KS"), 7);
    table.Settle();
    EXPECT_EQ(table.Describe(8), "KS- 5H+");
    EXPECT_EQ(table.HistoryCount(), 0);
}

// The text is compared letter for letter, so field order and spacing are part of the format. Suits
// are numbers, 3 for clubs and 1 for hearts. Reading back takes the matching cards from the deck
// handed in and points their slot to this pile.
TEST_F(CardSlotTest, StoredFormReadsBackToTheSameCardsAndFaces) {
    table.Lay({{9, "QC- 4H+"}, {10, ""}});
    const std::string stored = table.Pile(9)->ToJsonString();
    EXPECT_EQ(
        stored,
        R"({"anchorIndex":9,"cards":[{"suit":3,"rank":12,"flip":false},{"suit":1,"rank":4,"flip":true}]})");
    table.Pile(9)->Clear();
    ASSERT_TRUE(table.Pile(9)->FromJsonString(stored, table.Control().deck));
    EXPECT_EQ(table.Describe(9), "QC- 4H+");
    EXPECT_EQ(table.Card("QC")->slot, table.Pile(9));

    const std::string empty = table.Pile(10)->ToJsonString();
    EXPECT_EQ(empty, R"({"anchorIndex":10,"cards":[]})");
    // An empty list is valid input and counts as success. The stored anchorIndex 10 does not stop
    // pile 11 from reading it.
    ASSERT_TRUE(table.Pile(11)->FromJsonString(empty, table.Control().deck));
    EXPECT_EQ(table.Pile(11)->Count(), 0);
}

// The pile's own rule wins over the stored flip values: one card is stored face up and one face
// down, but the stock turns both down and the waste turns both up. The waste also spreads them at
// once, without a step of game time.
TEST_F(CardSlotTest, StoredFormIntoTheStockAndTheWasteFollowsTheirFaceRules) {
    table.Lay({});
    const std::string stored =
        R"({"anchorIndex":9,"cards":[{"suit":3,"rank":12,"flip":true},{"suit":1,"rank":4,"flip":false}]})";
    ASSERT_TRUE(table.Pile(6)->FromJsonString(stored, table.Control().deck));
    EXPECT_EQ(table.Describe(6), "QC- 4H-");
    table.Pile(6)->Clear();
    ASSERT_TRUE(table.Pile(5)->FromJsonString(stored, table.Control().deck));
    EXPECT_EQ(table.Describe(5), "QC+ 4H+");
    auto* waste = dynamic_cast<CardDraw*>(table.Pile(5));
    EXPECT_EQ(table.Card("4H")->GetPosition(), waste->rightSlot);
    EXPECT_EQ(table.Card("QC")->GetPosition(), waste->centerSlot);
}

// The text has to be checked as a whole before the first card is taken. In the first case 4H is
// valid and the fault, rank 14, comes after it; a reader that moved cards as it went would already
// have pulled 4H out of pile 10. The others have an unknown suit, the same card twice, a missing
// bracket and no JSON at all.
TEST_F(CardSlotTest, DamagedStoredPileIsRejectedWithoutChangingTheTable) {
    const char* damaged[] = {
        R"({"anchorIndex":9,"cards":[{"suit":1,"rank":4,"flip":true},{"suit":1,"rank":14,"flip":true}]})",
        R"({"anchorIndex":9,"cards":[{"suit":7,"rank":4,"flip":true}]})",
        R"({"anchorIndex":9,"cards":[{"suit":1,"rank":4,"flip":true},{"suit":1,"rank":4,"flip":false}]})",
        R"({"anchorIndex":9,"cards":[{"suit":1,"rank":4,"flip":true})",
        "not a pile",
    };
    for (const char* text : damaged) {
        table.Lay({{9, "2S+"}, {10, "4H- 5C+"}});
        EXPECT_FALSE(table.Pile(9)->FromJsonString(text, table.Control().deck)) << text;
        EXPECT_EQ(table.Describe(9), "2S+") << text;
        EXPECT_EQ(table.Describe(10), "4H- 5C+") << text;
        EXPECT_EQ(table.Card("4H")->slot, table.Pile(10)) << text;
        EXPECT_FALSE(table.Card("4H")->IsFlip()) << text;
    }
}

// Asking for three cards from a pile of two gives an empty result, not the two that are there. A
// request that can be met takes cards from the top, the end of the text.
TEST_F(CardSlotTest, PopCardsAskedForTooManyChangesNothing) {
    table.Lay({{7, "9C+ 8H+"}});
    EXPECT_TRUE(table.Pile(7)->PopCards(3).empty());
    EXPECT_EQ(table.Describe(7), "9C+ 8H+");
    const std::vector<CardBase*> top = table.Pile(7)->PopCards(1);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0], table.Card("8H"));
    EXPECT_EQ(table.Describe(7), "9C+");
}

} // namespace
