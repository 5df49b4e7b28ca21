/*
 * Starts a new game and steps it frame by frame, noting when the last column's top card first
 * shows its face, to prove that the deal reports finish one fixed step later.
 */
#include "flow/deal_cards_ani.h"
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/time/time.h"
#include "table/card_anchor.h"
#include "table/card_base.h"

#include <gtest/gtest.h>

namespace {

TEST(DealCardsAniTest, FinishComesOneFixedStepAfterTheLastColumnBeginsToTurn) {
    harness::TableHarness table;
    table.Start();
    GameControl& control = table.Control();
    ASSERT_NE(control.dealCardAni, nullptr);
    control.StartNewGame();
    const DealCardsAni& deal = *control.dealCardAni;
    int frames = 0;
    // finish still reads true before the deal begins, so this loop waits for it to drop. Both
    // loops share the frame counter, which makes 600 the bound for the two together.
    while (deal.finish && frames++ < 120) {
        table.Game().Step();
    }
    ASSERT_FALSE(deal.finish) << "the deal never started";
    CardAnchor* last = control.cardAnchorList.back();
    double turned = -1;
    while (!deal.finish && frames++ < 600) {
        table.Game().Step();
        const CardBase* top = last->GetTopCard();
        if (turned < 0 && top != nullptr && top->IsFlip()) {
            turned = platform::Time::FixedTime();
            EXPECT_FALSE(deal.finish);
        }
    }
    ASSERT_TRUE(deal.finish);
    ASSERT_GE(turned, 0) << "the last column never turned its top card";
    EXPECT_NEAR(platform::Time::FixedTime() - turned, platform::Time::kFixedDeltaTime, 1e-9);
}

} // namespace
