/*
 * Checks the table as the scene builds it: where the piles stand, what a card carries and which
 * object takes a press on the stock. Positions are compared with PortraitPosition, in units of a
 * view 720 wide. The press test turns a pile's place into screen coordinates and asks the event
 * system what lies there.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/tween/animation_library.h"
#include "platform/tween/tween_position.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_event_system.h"
#include "scenes/table_scene.h"
#include "table/card_base.h"
#include "table/card_deck.h"
#include "table/card_slot.h"

#include <gtest/gtest.h>

namespace {

class TableSceneTest : public testing::Test {
protected:
    void SetUp() override { table.Start(); }
    harness::TableHarness table;
};

TEST_F(TableSceneTest, PilesSitOnTheirPortraitPlacementPoints) {
    for (int i = 0; i < 14; ++i) {
        CardSlot* pile = table.Pile(i);
        ASSERT_NE(pile, nullptr);
        EXPECT_EQ(pile->GetPosition(), TableScene::PortraitPosition(i)) << i;
        EXPECT_EQ(pile->Object()->Parent(), table.Control().allCardSlot[static_cast<size_t>(i)]);
    }
    // Columns 100 apart, all on one row below the top row.
    for (int i = 8; i <= 13; ++i) {
        // Each column is measured against the one before it, so the loop starts at 8 and not at 7.
        EXPECT_FLOAT_EQ(TableScene::PortraitPosition(i).x - TableScene::PortraitPosition(i - 1).x, 100);
        EXPECT_LT(TableScene::PortraitPosition(i).y, TableScene::PortraitPosition(0).y);
    }
    // The top row fits the 720-unit width with room for the waste's fan.
    EXPECT_LE(TableScene::PortraitPosition(6).x + 46, 360);
    // 46 is half of a 92-unit card. The left edge of the fan, 70 units left of the waste's own
    // place, must stay to the right of foundation 3's right edge.
    EXPECT_GT(TableScene::PortraitPosition(5).x - 70 - 46, TableScene::PortraitPosition(3).x + 46);
}

TEST_F(TableSceneTest, CardTemplateCarriesItsParts) {
    EXPECT_NE(platform::AnimationLibrary::Shared().Find(CardBase::kShowClip), nullptr);
    EXPECT_NE(platform::AnimationLibrary::Shared().Find(CardBase::kShakeClip), nullptr);
    const CardBase* card = table.Control().deck[0];
    EXPECT_EQ(card->styleGo.size(), 2u);
    EXPECT_EQ(card->shakeStyle.size(), 2u);
    EXPECT_EQ(card->aniStyle.size(), 2u);
    EXPECT_NE(card->GetComponent<platform::BoxCollider>(), nullptr);
    EXPECT_EQ(card->depthPanel, card->GetComponent<platform::Panel>());
    // 0.2 s is 12 frames at 60 frames a second, the flight time that the move tests count on.
    EXPECT_FLOAT_EQ(card->tweenPosition->duration, 0.2f);
    EXPECT_EQ(card->Object()->Parent(), table.Control().uiCardsContainerGo);
}

TEST_F(TableSceneTest, TheEmptyStockTakesThePress) {
    table.Lay({{5, "AH+ 2H+"}});
    const platform::Vec3 at = table.ScreenOf(table.Pile(6)->GetPosition());
    platform::SceneObject* hit =
        platform::UiEventSystem::Raycast(table.Game().Engine().Scenes(), at.x, at.y, 720, 1280);
    // With no card in the stock, the pile's own object must catch the press that turns the waste
    // over.
    EXPECT_EQ(hit, table.Pile(6)->Object());
    table.Lay({{6, "AH- 2H-"}});
    hit = platform::UiEventSystem::Raycast(table.Game().Engine().Scenes(), at.x, at.y, 720, 1280);
    // The first card listed lies on top of the stock, so it takes the press at the same point.
    EXPECT_EQ(hit, table.Card("AH")->Object());
}

} // namespace
