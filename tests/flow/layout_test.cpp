/*
 * Checks where the card piles land after a layout change, in portrait and landscape, for either
 * hand. Each test stores the hand in the shared settings, calls the layout change, then compares
 * pile positions with the slot points held by the game control. The setting has to come first,
 * because the expected positions depend on the hand in force when the layout is changed.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/scene/scene_object.h"
#include "settings/game_setting.h"
#include "table/card_slot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LayoutTest : public testing::Test {
protected:
    void SetUp() override { table.Start(); }
    GameControl& Control() { return table.Control(); }
    // The x of each pile, by pile index (the empty pile 4 left out).
    std::vector<float> PileXs() {
        std::vector<float> xs;
        for (int pile = 0; pile < 14; ++pile) {
            // The 0 for pile 4 keeps the list index equal to the pile index, so entry 6 is the
            // stock.
            xs.push_back(pile == 4 ? 0 : table.Pile(pile)->GetPosition().x);
        }
        return xs;
    }
    void SetHand(bool left) { GameSetting::Instance().leftHanded = left ? 1 : 0; }
    harness::TableHarness table;
};

TEST_F(LayoutTest, PortraitPutsStockWasteAndFoundationsOnTheHandsPoints) {
    const auto& points = Control().allCardSlot;
    struct Case {
        bool left;
        int pointOfPile[7]; // foundations 0-3, then (pile 5) waste and (pile 6) stock
    };
    // The -1 stands at pile 4, which the loop skips before it can be used as an index.
    for (const Case& c : {Case{false, {0, 1, 2, 3, -1, 5, 6}}, Case{true, {3, 4, 5, 6, -1, 2, 0}}}) {
        SetHand(c.left);
        Control().ChangePortraitLayout();
        for (int pile = 0; pile < 7; ++pile) {
            if (pile == 4) {
                continue;
            }
            const auto at = points[static_cast<size_t>(c.pointOfPile[pile])]->LocalPosition();
            EXPECT_EQ(table.Pile(pile)->GetPosition().x, at.x) << "pile " << pile << " left " << c.left;
            EXPECT_EQ(table.Pile(pile)->GetPosition().y, at.y) << "pile " << pile << " left " << c.left;
        }
        // The columns take points 7 to 13 for either hand.
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(table.Pile(7 + column)->GetPosition().x, points[7 + column]->LocalPosition().x);
        }
    }
}

TEST_F(LayoutTest, LandscapeMirrorsTheSidesForTheLeftHandAndTwoChangesRestoreThem) {
    const auto& points = Control().allCardSlotLandscape;
    // A stock point on the right, as a right-handed layout is built.
    points[6]->SetLocalPosition({300, 200, 0});
    // Read before any layout change, so the expected values come from the points as built.
    const float wasteX = points[5]->LocalPosition().x;
    const float firstFoundationX = points[0]->LocalPosition().x;

    SetHand(false);
    Control().ChangeLandscapeLayout();
    const std::vector<float> rightHanded = PileXs();
    EXPECT_EQ(rightHanded[6], 300) << "used as built";
    EXPECT_EQ(rightHanded[5], wasteX);

    SetHand(true);
    Control().ChangeLandscapeLayout();
    const std::vector<float> leftHanded = PileXs();
    EXPECT_EQ(leftHanded[6], -300);
    // The waste mirrors with an offset of 70, unlike the stock and foundations, which only change
    // sign: a waste at 200 would go to -130.
    EXPECT_EQ(leftHanded[5], 70 - wasteX);
    EXPECT_EQ(leftHanded[0], -firstFoundationX);
    for (int column = 7; column < 14; ++column) {
        EXPECT_EQ(leftHanded[static_cast<size_t>(column)], rightHanded[static_cast<size_t>(column)])
            << "columns stay";
    }
    // Asked again with the same hand, nothing moves.
    Control().ChangeLandscapeLayout();
    // A change that mirrored on every call would put the stock back at 300 here.
    EXPECT_EQ(PileXs(), leftHanded);

    SetHand(false);
    Control().ChangeLandscapeLayout();
    EXPECT_EQ(PileXs(), rightHanded);
}

} // namespace
