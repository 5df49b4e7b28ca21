/*
 * Checks which pile accepts a card or a run and which one wins when several would. A tap searches
 * for a target by itself, while a drop considers the piles that the moved cards overlap.
 * Foundations have the indices 0 to 3, the waste 5, the stock 6 and the columns 7 to 13. Tests lay
 * out a small table and either act through the harness, then compare the piles once flights have
 * settled, or call the searches directly.
 */
#include "harness/table_harness.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_draw.h"
#include "table/card_slot.h"
#include "table/move_rule.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec3;

class MoveRuleTest : public testing::Test {
protected:
    void SetUp() override {
        table.Start();
        rules = &MoveRule::Instance();
    }

    harness::TableHarness table;
    MoveRule* rules = nullptr;
};

TEST_F(MoveRuleTest, FourteenPilesInTheirFixedOrder) {
    ASSERT_EQ(rules->allCardSlot.size(), 14u);
    const char* types[] = {"CardSite_0",    "CardSite_1",    "CardSite_2",    "CardSite_3",   "CardSlot",
                           "CardDraw",      "CardDeck",      "CardAnchor_7",  "CardAnchor_8", "CardAnchor_9",
                           "CardAnchor_10", "CardAnchor_11", "CardAnchor_12", "CardAnchor_13"};
    for (int i = 0; i < 14; ++i) {
        // Move records name their piles by this index, so a changed order would alter what a
        // stored record means.
        EXPECT_EQ(rules->allCardSlot[static_cast<size_t>(i)]->anchorIndex, i);
        EXPECT_EQ(rules->allCardSlot[static_cast<size_t>(i)]->type, types[i]);
    }
    EXPECT_EQ(rules->GetCardSites().size(), 4u);
    EXPECT_EQ(rules->GetCardAnchor().size(), 7u);
    EXPECT_EQ(static_cast<CardSlot*>(rules->GetCardDraw()), rules->allCardSlot[5]);
    EXPECT_EQ(static_cast<CardSlot*>(rules->GetCardDeck()), rules->allCardSlot[6]);
}

TEST_F(MoveRuleTest, AcesGoToTheFoundationsInIndexOrder) {
    table.Lay({{7, "AS+"}, {8, "AD+"}});
    table.TapCard("AS");
    // Tapped without settling first: foundation 0 must already count as taken by AS, so AD goes to
    // 1.
    table.TapCard("AD");
    table.Settle();
    EXPECT_EQ(table.Describe(0), "AS+");
    EXPECT_EQ(table.Describe(1), "AD+");
}

TEST_F(MoveRuleTest, ASingleCardPrefersAFoundationOverAColumn) {
    table.Lay({{0, "AH+"}, {7, "3S+"}, {9, "2H+"}});
    // 2H fits both on AH and on the black 3S; the foundation wins.
    table.TapCard("2H");
    table.Settle();
    EXPECT_EQ(table.Describe(0), "AH+ 2H+");
    EXPECT_EQ(table.Describe(7), "3S+");
}

TEST_F(MoveRuleTest, ARunGoesToAColumnOrShakes) {
    table.Lay({{0, "AH+"}, {7, "3S+"}, {9, "2H+ AC+"}});
    // 2H alone would fit on AH, but AC lies on it, so the two travel together and need a column.
    table.TapCard("2H");
    table.Settle();
    EXPECT_EQ(table.Describe(7), "3S+ 2H+ AC+");
    EXPECT_EQ(table.Describe(0), "AH+");

    table.Lay({{0, "AH+"}, {9, "2H+ AC+"}});
    table.TapCard("2H");
    // The refusal sounds at once, so it is checked before the table settles.
    EXPECT_EQ(table.LastSound(), "card_error-wav");
    table.Settle();
    EXPECT_EQ(table.Describe(9), "2H+ AC+");
}

TEST_F(MoveRuleTest, ARunIsRefusedByAFoundationThatWouldTakeItsFirstCard) {
    table.Lay({{0, "AH+ 2H+"}, {9, "3H+ 2S+"}});
    table.DragCardToPile(table.Card("3H"), 0);
    table.Settle();
    EXPECT_EQ(table.Describe(0), "AH+ 2H+");
    EXPECT_EQ(table.Describe(9), "3H+ 2S+");
    // A refused drop leaves no record, so there is nothing for an undo to take back.
    EXPECT_EQ(table.HistoryCount(), 0);

    // The same 3H with no card on it is accepted, which shows that the length of the run was the
    // reason for the refusal above.
    table.Lay({{0, "AH+ 2H+"}, {9, "3H+"}});
    table.DragCardToPile(table.Card("3H"), 0);
    table.Settle();
    EXPECT_EQ(table.Describe(0), "AH+ 2H+ 3H+");
}

TEST_F(MoveRuleTest, ADropOverAFoundationAndAColumnGoesToTheFoundation) {
    // Foundation 3 and column 10 share x; halfway between them the card overlaps both.
    table.Lay({{3, "AH+"}, {10, "3S+"}, {12, "2H+"}});
    const Vec3 site = table.Pile(3)->GetPosition();
    const Vec3 column = table.Card("3S")->GetPosition();
    table.DragCardTo(table.Card("2H"), {site.x, (site.y + column.y) / 2, 0});
    table.Settle();
    EXPECT_EQ(table.Describe(3), "AH+ 2H+");
    EXPECT_EQ(table.Describe(10), "3S+");
}

TEST_F(MoveRuleTest, AnOverlappingPileThatRefusesDoesNotEndTheSearch) {
    table.Lay({{7, "9C+"}, {8, "KD+"}, {9, "8H+"}});
    std::vector<CardBase*> run = {table.Card("8H")};
    // Moved to lie over columns 7 and 8 at once; only column 7 accepts.
    table.Card("8H")->Object()->SetLocalPosition(
        (table.Card("9C")->GetPosition() + table.Card("KD")->GetPosition()) * 0.5f);
    CardSlot* target = nullptr;
    // 8H needs a black nine, so KD in column 8 refuses it and 9C in column 7 takes it; the pile
    // found comes back through target.
    ASSERT_TRUE(rules->Release(run, target));
    EXPECT_EQ(target, table.Pile(7));
}

TEST_F(MoveRuleTest, ALoneKingMovesToTheFirstEmptyColumn) {
    table.Lay({{8, "KH+"}});
    table.DragCardToPile(table.Card("KH"), 7);
    table.Settle();
    EXPECT_EQ(table.Describe(7), "KH+");
    EXPECT_EQ(table.Describe(8), "");
}

TEST_F(MoveRuleTest, SearchesLeaveTheTargetAloneWhenThereIsNone) {
    table.Lay({{7, "9C+"}, {9, "5H+"}});
    // Starts at a pile that none of the searches should pick, so a stray write to target shows up
    // in the last check.
    CardSlot* target = table.Pile(4);
    EXPECT_FALSE(rules->SmartMove({table.Card("5H")}, table.Pile(9), target));
    // An empty run has no first card to match and counts as having no move.
    EXPECT_FALSE(rules->SmartMove({}, table.Pile(9), target));
    EXPECT_FALSE(rules->SmartMoveSite(table.Card("5H"), table.Pile(9), target));
    EXPECT_FALSE(rules->Release({}, target));
    EXPECT_EQ(target, table.Pile(4));
}

} // namespace
