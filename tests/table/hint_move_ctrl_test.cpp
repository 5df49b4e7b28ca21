/*
 * Checks how a hint flies duplicates of a run to the free places of a pile, frame by frame. The
 * tests set sourceSlot, which here names the pile flown to, then give HintMove the copies, an
 * optional frame and a callback. The hint passes from show_frame through a delay to hint_move,
 * then through a second delay before it reports. The fixture drives its own hint, so time reaches
 * it only when a step of the game is followed by OnUpdate.
 */
#include "harness/table_harness.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "table/hint_move_ctrl.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec3;

class HintMoveCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        table.Start();
        table.Lay({{7, "9C+"}, {9, "8H+ 7S+"}});
    }

    // Steps frames, driving the hint, until it reports or limit frames passed; returns the frames run.
    int RunUntilDone(int limit) {
        // A hint that never reports returns limit, the same number as one that reports on the last
        // frame, so callers also check done.
        int frames = 0;
        while (!done && frames < limit) {
            table.Game().Step();
            hint.OnUpdate();
            ++frames;
        }
        return frames;
    }

    harness::TableHarness table;
    // Declared after table, so it is destroyed before the harness whose cards and piles it points
    // to.
    HintMoveCtrl hint;
    bool done = false;
    HintMoveCtrl::State heard = HintMoveCtrl::State::none;
};

TEST_F(HintMoveCtrlTest, OneCardFliesAtTheSpeedOfItsWayAndEndsHalfASecondAfterLanding) {
    CardBase* copy = table.Card("8H")->Duplicate();
    ASSERT_NE(copy, nullptr);
    hint.sourceSlot = table.Pile(7);
    // GetEmptyPosition(1) gives the place for one more card on 9C, so the copy starts exactly 300
    // units to the right of its goal.
    const Vec3 target = table.Pile(7)->GetEmptyPosition(1)[0];
    copy->SetPosition(target + Vec3(300, 0, 0));
    hint.HintMove({copy}, nullptr, [&](HintMoveCtrl::State s) {
        heard = s;
        done = true;
    });
    EXPECT_EQ(hint.state, HintMoveCtrl::State::show_frame);
    EXPECT_EQ(copy->GetDepth(), 1000);
    hint.OnUpdate();
    EXPECT_EQ(hint.state, HintMoveCtrl::State::delay);
    // The copy rests for 500 ms before it flies.
    int frames = 0;
    while (hint.state != HintMoveCtrl::State::hint_move && frames < 100) {
        table.Game().Step();
        hint.OnUpdate();
        ++frames;
    }
    // 500 ms at 60 frames a second is 30 frames.
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(copy->GetPosition(), target + Vec3(300, 0, 0));
    table.Game().Step();
    hint.OnUpdate();
    // 300 units at 703.125 units a second take 0.4267 s, the 128/300 s used below.
    EXPECT_FLOAT_EQ(hint.speed, 703.125f);
    // Starts at 1 because the step just above already belongs to the flight.
    int flight = 1;
    while (!(copy->GetPosition() == target) && flight < 100) {
        table.Game().Step();
        hint.OnUpdate();
        ++flight;
    }
    // 128/300 s is 25.6 frames.
    EXPECT_EQ(flight, 26);
    const int rest = RunUntilDone(100);
    EXPECT_TRUE(done);
    // The second rest is again about 30 frames, plus the one that ends it.
    EXPECT_NEAR(rest, 31, 1);
    EXPECT_EQ(heard, HintMoveCtrl::State::hint_move);
    EXPECT_EQ(hint.state, HintMoveCtrl::State::none);
    EXPECT_TRUE(hint.cardList.empty());
}

TEST_F(HintMoveCtrlTest, TheFrameEndsCentredOnTheLandedRun) {
    hint.sourceSlot = table.Pile(7);
    std::vector<CardBase*> copies = {table.Card("8H")->Duplicate(), table.Card("7S")->Duplicate()};
    platform::SceneObject* frame = table.Game().Engine().Scenes().CreateObject("HintFrame");
    // The frame starts centred on the run it points at.
    frame->SetLocalPosition((copies[0]->GetPosition() + copies[1]->GetPosition()) * 0.5f);
    hint.HintMove(copies, frame, [&](HintMoveCtrl::State) { done = true; });
    const auto places = table.Pile(7)->GetEmptyPosition(2);
    EXPECT_FLOAT_EQ(hint.hintMovePosition.x, places[0].x);
    EXPECT_FLOAT_EQ(hint.hintMovePosition.y, (places[0].y + places[1].y) / 2);
    RunUntilDone(200);
    EXPECT_TRUE(done);
    EXPECT_EQ(frame->LocalPosition(), hint.hintMovePosition);
    EXPECT_EQ(copies[1]->GetPosition(), places[1]);
}

TEST_F(HintMoveCtrlTest, ACopyAlreadyInPlaceDoesNotStallTheFlight) {
    hint.sourceSlot = table.Pile(7);
    std::vector<CardBase*> copies = {table.Card("8H")->Duplicate(), table.Card("7S")->Duplicate()};
    const auto places = table.Pile(7)->GetEmptyPosition(2);
    copies[0]->SetPosition(places[0]);
    // The first copy has no way to go and the second has 300 units, so a speed taken from the
    // first alone would be 0 and the second would never land.
    copies[1]->SetPosition(places[1] + Vec3(0, 300, 0));
    hint.HintMove(copies, nullptr, [&](HintMoveCtrl::State) { done = true; });
    RunUntilDone(200);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(hint.speed, 0); // cleared at the end
    EXPECT_EQ(copies[1]->GetPosition(), places[1]);
}

TEST_F(HintMoveCtrlTest, CopiesAlreadyInPlaceEndTheFlightInItsFirstStep) {
    hint.sourceSlot = table.Pile(7);
    std::vector<CardBase*> copies = {table.Card("8H")->Duplicate()};
    copies[0]->SetPosition(table.Pile(7)->GetEmptyPosition(1)[0]);
    hint.HintMove(copies, nullptr, [&](HintMoveCtrl::State) { done = true; });
    // Skips the opening rest, so the single OnUpdate below is the first of the flight.
    hint.SetState(HintMoveCtrl::State::hint_move, 0);
    hint.OnUpdate();
    EXPECT_EQ(hint.state, HintMoveCtrl::State::delay);
    // delayState holds the state that follows the rest.
    EXPECT_EQ(hint.delayState, HintMoveCtrl::State::hide_all);
}

} // namespace
