/*
 * Checks the seven columns, piles 7 to 13: which card a column accepts, how far apart it lays its
 * cards, where the next cards would go and what turning the top card does. A test lays pile 7 from
 * a short text such as "AD- 4S+", minus for face down and plus for face up, and compares the
 * resulting places with hand-worked distances below the column's own position.
 */
#include "harness/table_harness.h"
#include "table/card_anchor.h"
#include "table/card_base.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CardAnchorTest : public testing::Test {
protected:
    // A pile of another type makes the cast null. The fatal assertion then fails the set-up and
    // googletest skips the test body, so the tests can use column unchecked.
    void SetUp() override {
        table.Start();
        column = dynamic_cast<CardAnchor*>(table.Pile(7));
        ASSERT_NE(column, nullptr);
    }

    // A column of faceDown face-down cards and faceUp face-up cards, from the deck in order.
    std::string Column(int faceDown, int faceUp) {
        // There are 39 codes and no clubs among them: faceDown + faceUp must not exceed 39, and a
        // test can append a club without laying a card twice.
        static const char* codes[] = {"AD", "2D", "3D", "4D", "5D", "6D", "7D", "8D", "9D", "TD",
                                      "JD", "QD", "KD", "AH", "2H", "3H", "4H", "5H", "6H", "7H",
                                      "8H", "9H", "TH", "JH", "QH", "KH", "AS", "2S", "3S", "4S",
                                      "5S", "6S", "7S", "8S", "9S", "TS", "JS", "QS", "KS"};
        std::string text;
        for (int i = 0; i < faceDown + faceUp; ++i) {
            text += std::string(codes[i]) + (i < faceDown ? "- " : "+ ");
        }
        return text;
    }

    harness::TableHarness table;
    CardAnchor* column = nullptr;
};

TEST_F(CardAnchorTest, ColumnsAreNumberedAndSizedByTheirIndex) {
    for (int i = 7; i <= 13; ++i) {
        auto* c = dynamic_cast<CardAnchor*>(table.Pile(i));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, "CardAnchor_" + std::to_string(i));
        EXPECT_EQ(c->capacity, i - 6);
        EXPECT_FLOAT_EQ(c->unflipCardSpace, 15);
    }
}

TEST_F(CardAnchorTest, BuildsDownInAlternatingColoursFromAKing) {
    struct Case {
        const char* pile;
        const char* card;
        bool accepted;
    };
    // On 9C, 8H passes, 8S fails by colour and 7H fails by rank. An empty column takes the king
    // and refuses the queen.
    const Case cases[] = {{"", "KS", true},    {"", "QH", false},    {"9C+", "8H", true},
                          {"9C+", "8D", true}, {"9C+", "8S", false}, {"9C+", "7H", false},
                          {"9H+", "8C", true}, {"9H+", "8D", false}};
    for (const Case& c : cases) {
        table.Lay({{7, c.pile}});
        EXPECT_EQ(column->CanDropCard(table.Card(c.card)), c.accepted) << c.card << " on " << c.pile;
    }
}

// A face-down card puts the next one 15 lower, a face-up card 50 lower: 4S lies at 3 x 15 = 45 and
// 5H at 45 + 50 = 95. Depth is 200 plus the index, 204 for the fifth card.
TEST_F(CardAnchorTest, FaceDownCardsLieCloserThanFaceUpOnes) {
    table.Lay({{7, "AD- 2D- 3D- 4S+ 5H+"}});
    const float y = column->GetPosition().y;
    EXPECT_FLOAT_EQ(table.Card("2D")->GetPosition().y, y - 15);
    EXPECT_FLOAT_EQ(table.Card("4S")->GetPosition().y, y - 45);
    EXPECT_FLOAT_EQ(table.Card("5H")->GetPosition().y, y - 95);
    EXPECT_EQ(table.Card("5H")->GetDepth(), 204);
    EXPECT_TRUE(table.Card("4S")->clickable);
    EXPECT_FALSE(table.Card("3D")->clickable);
    const auto free = column->GetEmptyPosition(2);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_FLOAT_EQ(free[0].y, y - 145);
    EXPECT_FLOAT_EQ(free[1].y, y - 195);
}

TEST_F(CardAnchorTest, PortraitColumnSqueezesOnlyPastTheLimit) {
    // Height 128, three face down, ten face up: 128 + 45 + 500 fits.
    table.Lay({{7, Column(3, 10)}});
    EXPECT_FLOAT_EQ(column->flipCardSpace, 50);
    // 128 + 45 + 24 x 50 = 1373: the 93 units over 1280 are shared by the 23 gaps.
    table.Lay({{7, Column(3, 24)}});
    EXPECT_FLOAT_EQ(column->flipCardSpace, 50 - 93.0f / 23);
    // KH is the 26th card laid and so the 23rd face up, which leaves 22 narrowed gaps above it,
    // below the 45 units of the hidden cards.
    const float y = column->GetPosition().y;
    EXPECT_NEAR(table.Card("KH")->GetPosition().y, y - 45 - 22 * (50 - 93.0f / 23), 1e-3);
}

TEST_F(CardAnchorTest, LandscapeLowersTheLimitAtTheNextRefresh) {
    table.Lay({{7, Column(0, 13)}});
    EXPECT_FLOAT_EQ(column->flipCardSpace, 50);
    // The window turns wide: the watcher switches to the landscape layout, whose limit is 700.
    table.Game().Backend().SetSize({1280, 720});
    table.Game().StepSeconds(0.2);
    // The spacing is worked out during a layout, so one is requested and given a step to run.
    column->SetRefresh();
    table.Game().Step();
    // 128 + 650 = 778 against 700: 78 over, shared by 12 gaps.
    EXPECT_FLOAT_EQ(column->flipCardSpace, 50 - 78.0f / 12);
    // A single face-up card never squeezes.
    table.Lay({{7, Column(38, 0) + "KC+"}});
    // The cards need 128 + 38 x 15 + 50 = 748, more than 700, yet one face-up card has no gap
    // among which to share the excess.
    EXPECT_FLOAT_EQ(column->flipCardSpace, 50);
}

TEST_F(CardAnchorTest, DealPositionFollowsTheFaceDownCards) {
    table.Lay({{7, ""}});
    EXPECT_EQ(column->GetDealPosition(), column->GetPosition());
    table.Lay({{7, "AD- 2D- 3D-"}});
    EXPECT_FLOAT_EQ(column->GetDealPosition().y, column->GetPosition().y - 45);
    EXPECT_FLOAT_EQ(column->GetDealPosition().x, column->GetPosition().x);
}

TEST_F(CardAnchorTest, TurningTheTopCard) {
    table.Lay({{7, "AD- 2D-"}});
    column->FlipTopCard(true);
    EXPECT_TRUE(table.Card("2D")->IsFlip());
    EXPECT_TRUE(table.Card("2D")->clickable);
    EXPECT_EQ(table.Card("2D")->state, CardBase::State::flip);
    EXPECT_TRUE(column->HaveUnflipCard());
    ASSERT_EQ(column->GetFlippedCards().size(), 1u);
    // Turning up plays a clip that has to finish first; turning down leaves the card idle at once.
    table.Settle();
    column->FlipTopCard(false);
    EXPECT_FALSE(table.Card("2D")->IsFlip());
    EXPECT_FALSE(table.Card("2D")->clickable);
    EXPECT_EQ(table.Card("2D")->state, CardBase::State::ide);
    EXPECT_TRUE(column->GetFlippedCards().empty());
}

} // namespace
