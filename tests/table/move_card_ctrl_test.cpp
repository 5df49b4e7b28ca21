/*
 * Checks the controller that carries a run of cards, either by drag or by timed flight. Set takes
 * the run and lifts it, Move gathers drag offsets in moveDelta, and the next frame applies them.
 * SmartMove, MoveCards and ReverseMove instead send the cards to target places and report through
 * a callback. The controller owned by a pile advances with the game's step, while one built inside
 * a test also needs OnUpdate called by hand.
 */
#include "harness/table_harness.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/move_card_ctrl.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec3;

class MoveCardCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        table.Start();
        table.Lay({{7, "9C+ 8H+ 7S+"}, {9, ""}});
        pile = table.Pile(7);
        run = {table.Card("9C"), table.Card("8H"), table.Card("7S")};
    }

    harness::TableHarness table;
    CardSlot* pile = nullptr;
    std::vector<CardBase*> run;
};

TEST_F(MoveCardCtrlTest, SetRaisesTheRunAboveEveryPile) {
    MoveCardCtrl ctrl(pile);
    ctrl.Set(run);
    EXPECT_EQ(ctrl.Count(), 3);
    // Depths count up from 1000 along the run, so the third card gets 1002.
    EXPECT_EQ(run[0]->GetDepth(), 1000);
    EXPECT_EQ(run[2]->GetDepth(), 1002);
    ctrl.Move({5, 5, 0});
    EXPECT_EQ(ctrl.moveDelta, Vec3(5, 5, 0));
    // After Clear there is no run to carry, so the second Move must not add up: moveDelta stays at
    // 5, 5 instead of reaching 10, 10.
    ctrl.Clear();
    ctrl.Move({5, 5, 0});
    EXPECT_EQ(ctrl.moveDelta, Vec3(5, 5, 0));
}

TEST_F(MoveCardCtrlTest, DragEventsBetweenTwoFramesMoveTheRunOnceByTheirSum) {
    const Vec3 before[] = {run[0]->GetPosition(), run[1]->GetPosition(), run[2]->GetPosition()};
    pile->moveCtrl->Set(run);
    pile->moveCtrl->SetState(MoveCardCtrl::State::normal_move);
    // The offsets add up to 4 + 6 = 10 and -1 - 4 = -5 before the step applies them.
    pile->moveCtrl->Move({4, -1, 0});
    pile->moveCtrl->Move({6, -4, 0});
    table.Game().Step();
    for (size_t i = 0; i < run.size(); ++i) {
        EXPECT_EQ(run[i]->GetPosition(), before[i] + Vec3(10, -5, 0)) << i;
    }
    EXPECT_EQ(pile->moveCtrl->moveDelta, Vec3());
    // With no new Move the delta is zero, so a further frame leaves the run where it is.
    table.Game().Step();
    EXPECT_EQ(run[0]->GetPosition(), before[0] + Vec3(10, -5, 0));
}

TEST_F(MoveCardCtrlTest, CallbackRunsOnceWhenTheLastCardLands) {
    MoveCardCtrl ctrl(table.Pile(9));
    std::vector<MoveCardCtrl::State> heard;
    ctrl.SmartMove(run, [&](MoveCardCtrl::State s) { heard.push_back(s); });
    EXPECT_EQ(ctrl.state, MoveCardCtrl::State::smart_move);
    ASSERT_EQ(ctrl.movePosition.size(), 3u);
    EXPECT_EQ(ctrl.movePosition[0], table.Pile(9)->GetPosition());
    int steps = 0;
    while (heard.empty() && steps < 60) {
        table.Game().Step();
        ctrl.OnUpdate();
        ++steps;
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], MoveCardCtrl::State::smart_move);
    // 0.2 s at 60 frames a second.
    EXPECT_EQ(steps, 12);
    // The third card lies two gaps of 50 below the pile's own position.
    EXPECT_EQ(run[2]->GetPosition(), ctrl.sourceSlot->GetPosition() - Vec3(0, 100, 0));
    EXPECT_EQ(ctrl.state, MoveCardCtrl::State::none);
    ctrl.OnUpdate();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(MoveCardCtrlTest, MoveCardsKeepsDepthsAndANewMoveDropsTheOldCallback) {
    MoveCardCtrl ctrl(pile);
    int first = 0;
    int second = 0;
    const int depth = run[0]->GetDepth();
    ctrl.MoveCards({run[0]}, {Vec3(0, 0, 0)}, [&](MoveCardCtrl::State) { ++first; });
    EXPECT_EQ(run[0]->GetDepth(), depth);
    // Replaces the callback while the first card is still in flight; that card lands all the same,
    // as the last check shows.
    ctrl.MoveCards({run[1]}, {Vec3(10, 0, 0)}, [&](MoveCardCtrl::State) { ++second; });
    // 30 frames are 0.5 s, well past the 0.2 s flight.
    for (int i = 0; i < 30; ++i) {
        table.Game().Step();
        ctrl.OnUpdate();
    }
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(run[0]->GetPosition(), Vec3(0, 0, 0));
}

TEST_F(MoveCardCtrlTest, ReverseMoveAimsAtThePlacesLeftAfterTakingTheRunOut) {
    const Vec3 home = run[1]->GetPosition();
    pile->moveCtrl->Set({run[1], run[2]});
    pile->moveCtrl->SetState(MoveCardCtrl::State::normal_move);
    pile->moveCtrl->Move({200, 0, 0});
    table.Game().Step();
    MoveCardCtrl::State heard = MoveCardCtrl::State::none;
    pile->moveCtrl->ReverseMove([&](MoveCardCtrl::State s) { heard = s; });
    // The run is still in the pile's stack here, so counting it in would aim 8H below 7S instead
    // of at its old second place.
    EXPECT_EQ(pile->moveCtrl->movePosition[0], home);
    EXPECT_EQ(table.Describe(7), "9C+ 8H+ 7S+");
    table.Settle();
    EXPECT_EQ(heard, MoveCardCtrl::State::reverse_move);
    EXPECT_EQ(run[1]->GetPosition(), home);
}

} // namespace
