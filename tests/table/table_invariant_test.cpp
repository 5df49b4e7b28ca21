/*
 * Plays random taps, drags, stock presses and undos on a shuffled table and checks after each
 * action that no card is lost or held twice. CheckInvariant answers with a text, which is empty
 * when the table is in order. An action is followed by 1 to 4 frames or by 13, so some actions
 * arrive during a flight, and the table is settled only at the end. The test parameter seeds both
 * the deal and the choices, so a failing run can be repeated.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "settings/game_setting.h"
#include "table/card_anchor.h"
#include "table/card_base.h"
#include "table/card_slot.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Cards the player can see and touch: the face-up cards of the columns and the top cards of the waste
// and the foundations.
std::vector<CardBase*> Touchable(harness::TableHarness& table) {
    std::vector<CardBase*> cards;
    for (int i : {0, 1, 2, 3, 5}) {
        // An empty pile has no top card and adds nothing.
        if (CardBase* top = table.Pile(i)->GetTopCard()) {
            cards.push_back(top);
        }
    }
    for (int i = 7; i <= 13; ++i) {
        // The result of the cast is used at once, so the range may name columns only.
        for (CardBase* card : dynamic_cast<CardAnchor*>(table.Pile(i))->GetFlippedCards()) {
            cards.push_back(card);
        }
    }
    return cards;
}

class TableInvariantTest : public testing::TestWithParam<int> {};

TEST_P(TableInvariantTest, EveryCardIsInExactlyOnePileWhateverThePlayerDoes) {
    harness::TableHarness table;
    table.Start();
    // Seeds 1 and 3 play with mode 3 and seed 2 with mode 1, so the list of seeds covers both.
    GameSetting::Instance().cardMode = GetParam() % 2 == 0 ? 1 : 3;
    table.DealShuffled(static_cast<std::uint32_t>(GetParam()));
    ASSERT_EQ(table.CheckInvariant(), "");
    // Seed 1 becomes 7920 and seed 2 becomes 15839, so the choices do not start from the number
    // given to the deal.
    std::mt19937 random(static_cast<std::uint32_t>(GetParam()) * 7919u + 1u);
    // n must be above zero, as a remainder by zero is undefined; the checks for an empty card list
    // below keep to this.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int moved = 0;
    for (int action = 0; action < 300; ++action) {
        const int history = table.HistoryCount();
        const std::vector<CardBase*> cards = Touchable(table);
        std::string what;
        // Out of ten picks, three tap, three drag, two press the stock and two undo.
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            if (!cards.empty()) {
                CardBase* card = cards[static_cast<size_t>(pick(static_cast<int>(cards.size())))];
                what = "tap " + harness::TableHarness::Code(card);
                table.TapCard(card);
            }
            break;
        case 3:
        case 4:
        case 5:
            if (!cards.empty()) {
                CardBase* card = cards[static_cast<size_t>(pick(static_cast<int>(cards.size())))];
                // Piles 4, 5 and 6 are left out, which leaves the 11 targets that pick(11)
                // indexes.
                const int target =
                    std::vector<int>{0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13}[static_cast<size_t>(pick(11))];
                what = "drag " + harness::TableHarness::Code(card) + " to " + std::to_string(target);
                table.DragCardToPile(card, target);
            }
            break;
        case 6:
        case 7:
            what = "stock";
            table.PressStock();
            break;
        default:
            what = "undo";
            table.Undo();
            break;
        }
        // Sometimes the next action comes while cards are still flying.
        table.Game().Step(pick(3) == 0 ? 1 + pick(4) : 13);
        // Counts a change of the history's length in either direction, so an undo that removes a
        // record counts too.
        moved += table.HistoryCount() != history ? 1 : 0;
        ASSERT_EQ(table.CheckInvariant(), "") << "after action " << action << ": " << what;
    }
    table.Settle();
    ASSERT_EQ(table.CheckInvariant(), "");
    // The table settles into its layout: every card on its resting place and idle.
    for (int i = 0; i < 14; ++i) {
        for (const CardBase* card : table.Pile(i)->cardStack) {
            EXPECT_EQ(card->GetPosition(), card->myPosition) << harness::TableHarness::Code(card);
            EXPECT_EQ(card->state, CardBase::State::ide) << harness::TableHarness::Code(card);
            // A carried run is lifted to 1000 and above, so a lower depth shows that the card was
            // put back down.
            EXPECT_LT(card->GetDepth(), 1000) << harness::TableHarness::Code(card);
        }
    }
    // The random player did play: records came and went.
    EXPECT_GT(moved, 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TableInvariantTest, testing::Values(1, 2, 3));

} // namespace
