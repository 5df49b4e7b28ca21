/*
 * Checks single cards and the rules by which the table takes touches. The first tests read
 * sprites, faces and styles straight from a card; the next ones run game time to watch shakes and
 * flights begin and end; the rest lay out piles and try taps and drags while the table is busy or
 * already won. Several tests look at a card both right after a call and after Settle, since state
 * and target change at once while the movement takes time.
 */
#include "flow/game_control.h"
#include "harness/table_harness.h"
#include "platform/tween/animation.h"
#include "platform/tween/tween_position.h"
#include "platform/ui/sprite.h"
#include "table/card_base.h"
#include "table/card_shake.h"
#include "table/card_slot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using platform::Vec3;

class CardBaseTest : public testing::Test {
protected:
    void SetUp() override { table.Start(); }

    // Reads the back of one given style, shown or not. Turning has to update both styles, or a
    // later SetStyle could bring up the wrong side.
    bool ShowsBack(const CardBase* card, size_t style) {
        return card->cardBackStyle[style]->Object()->ActiveSelf();
    }

    harness::TableHarness table;
};

// The suits follow one another in blocks of thirteen: index 0 is the ace of diamonds, 13 the first
// heart and 51 the king of clubs.
TEST_F(CardBaseTest, TheDeckHoldsTheFiftyTwoCardsInCreationOrder) {
    const auto& deck = table.Control().deck;
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(harness::TableHarness::Code(deck[0]), "AD-");
    EXPECT_EQ(deck[13]->suit, CardBase::Suit::Hearts);
    EXPECT_EQ(deck[51]->rank, 13);
    EXPECT_EQ(deck[51]->suit, CardBase::Suit::Clubs);
    EXPECT_EQ(deck[0]->CardBack()->SpriteName(), "Card-Back-BG-01");
    EXPECT_EQ(deck[0]->Width(), 92);
    EXPECT_EQ(deck[0]->Height(), 128);
}

// Style 1 adds "-s2" to the names of style 0, except that the number may change colour too: TD
// goes from Red-Num-10 to Blue-Num-10-s2. That is why the table spells out number2 in full. The
// big picture is the suit sign for the ace and the ten, and a texture of its own for jack, queen
// and king.
TEST_F(CardBaseTest, SpritesAreNamedForBothStyles) {
    struct Case {
        const char* code;
        const char* color;
        const char* number;
        const char* big;
        // Style 1 gives each suit its own colour: diamonds blue, clubs green.
        const char* number2;
    };
    const Case cases[] = {
        {"AH", "Card-Color-Hearts", "Card-Red-Num-01", "Card-Color-Hearts", "Card-Red-Num-01-s2"},
        {"TD", "Card-Color-Diamonds", "Card-Red-Num-10", "Card-Color-Diamonds", "Card-Blue-Num-10-s2"},
        {"JC", "Card-Color-Clubs", "Card-Black-Num-11", "Card-Texture-JackClubs", "Card-Green-Num-11-s2"},
        {"QH", "Card-Color-Hearts", "Card-Red-Num-12", "Card-Texture-QueenHearts", "Card-Red-Num-12-s2"},
        {"KS", "Card-Color-Spades", "Card-Black-Num-13", "Card-Texture-KingSpades", "Card-Black-Num-13-s2"},
    };
    for (const Case& c : cases) {
        const CardBase* card = table.Card(c.code);
        EXPECT_EQ(card->cardColorStyle[0]->SpriteName(), c.color);
        EXPECT_EQ(card->cardNumberStyle[0]->SpriteName(), c.number);
        EXPECT_EQ(card->cardColorBigStyle[0]->SpriteName(), c.big);
        EXPECT_EQ(card->cardColorStyle[1]->SpriteName(), std::string(c.color) + "-s2");
        EXPECT_EQ(card->cardNumberStyle[1]->SpriteName(), c.number2);
        EXPECT_EQ(card->cardColorBigStyle[1]->SpriteName(), std::string(c.big) + "-s2");
    }
}

TEST_F(CardBaseTest, TurningShowsTheFaceOrTheBack) {
    CardBase* card = table.Card("5H");
    EXPECT_FALSE(card->IsFlip());
    EXPECT_TRUE(ShowsBack(card, 0));
    EXPECT_TRUE(ShowsBack(card, 1));
    EXPECT_FALSE(card->FrontShadow()->ActiveSelf());

    card->Flip(true, false);
    EXPECT_FALSE(ShowsBack(card, 0));
    EXPECT_FALSE(ShowsBack(card, 1));
    EXPECT_TRUE(card->FrontShadow()->ActiveSelf());
    EXPECT_TRUE(card->BackShadow()->ActiveSelf());
    EXPECT_EQ(card->state, CardBase::State::ide);

    // The second argument asks for the clip, but turning face down ignores it: the back shows at
    // once and the card stays idle.
    card->Flip(false, true);
    EXPECT_TRUE(ShowsBack(card, 0));
    EXPECT_EQ(card->state, CardBase::State::ide);
    EXPECT_FALSE(card->Ani()->IsPlaying());

    // Turning face up with the clip holds the card in the flip state until the clip ends.
    card->Flip(true, true);
    EXPECT_EQ(card->state, CardBase::State::flip);
    EXPECT_TRUE(card->Ani()->IsPlaying(CardBase::kShowClip));
    table.Settle();
    EXPECT_EQ(card->state, CardBase::State::ide);
}

TEST_F(CardBaseTest, ChangingTheStyleKeepsTheCard) {
    table.Lay({{7, "5H+"}});
    CardBase* card = table.Card("5H");
    // A back other than the default is set first, so the test can tell whether SetStyle carries
    // the chosen back over to the other style.
    card->SetCardBack("Card-Back-BG-03");
    const Vec3 at = card->GetPosition();
    card->SetStyle(1);
    EXPECT_TRUE(card->styleGo[1]->ActiveSelf());
    EXPECT_FALSE(card->styleGo[0]->ActiveSelf());
    EXPECT_EQ(card->CardNumber()->SpriteName(), "Card-Red-Num-05-s2");
    EXPECT_EQ(card->CardBack()->SpriteName(), "Card-Back-BG-03");
    EXPECT_TRUE(card->IsFlip());
    EXPECT_EQ(card->GetPosition(), at);
    EXPECT_EQ(card->rank, 5);
    // There are two styles, 0 and 1; an index past the end is ignored and the card keeps style 1.
    card->SetStyle(2);
    EXPECT_EQ(card->style, 1);
}

// The shake moves an inner object and leaves the card's own position alone, so putting the card
// back means zeroing that inner offset. While shaking, a card can be dragged but not clicked. Both
// ways out are tried: StopShaking in mid-clip, and the clip running to its end.
TEST_F(CardBaseTest, ShakeEndsIdleAndStopShakingPutsTheCardBack) {
    table.Lay({{7, "5H+"}});
    CardBase* card = table.Card("5H");
    const Vec3 home = card->myPosition;
    card->ShakeCard();
    EXPECT_EQ(card->state, CardBase::State::shake);
    EXPECT_TRUE(card->Dragable());
    EXPECT_FALSE(card->Clickable());
    table.Game().StepSeconds(0.1);
    EXPECT_NE(card->Shake()->Object()->LocalPosition().x, 0);
    card->StopShaking();
    EXPECT_EQ(card->state, CardBase::State::ide);
    EXPECT_EQ(card->Shake()->Object()->LocalPosition(), Vec3());
    EXPECT_EQ(card->GetPosition(), home);
    card->ShakeCard();
    table.Settle();
    EXPECT_EQ(card->state, CardBase::State::ide);
    EXPECT_EQ(card->Shake()->Object()->LocalPosition().x, 0);
}

// The speed divides the card's base duration and must leave that base unchanged: 0.2 / 2 = 0.1 for
// both moves. If the shortened value were stored as the new base, the second move would take 0.05.
TEST_F(CardBaseTest, EachMoveAtDoubleSpeedTakesHalfTheCardsDuration) {
    CardBase* card = table.Card("5H");
    EXPECT_FLOAT_EQ(card->MoveDuration(), 0.2f);
    card->MoveTo({10, 0, 0}, 2);
    card->MoveTo({20, 0, 0}, 2);
    EXPECT_FLOAT_EQ(card->tweenPosition->duration, 0.1f) << "the second move is as fast as the first";
    EXPECT_FLOAT_EQ(card->MoveDuration(), 0.2f);
    // myPosition takes the target as soon as the move begins; GetPosition follows the flight.
    EXPECT_EQ(card->myPosition, Vec3(20, 0, 0));
    table.Game().StepSeconds(0.05);
    EXPECT_TRUE(card->Flying());
    // 0.05 + 0.06 = 0.11 seconds, just past the 0.1 the flight takes.
    table.Game().StepSeconds(0.06);
    EXPECT_FALSE(card->Flying());
    EXPECT_EQ(card->GetPosition(), Vec3(20, 0, 0));
    // A move at speed 1 afterwards takes the whole duration again.
    card->MoveTo({0, 0, 0}, 1);
    EXPECT_FLOAT_EQ(card->tweenPosition->duration, 0.2f);
}

TEST_F(CardBaseTest, SetPositionPlacesAtOnceAndEndsAFlight) {
    CardBase* card = table.Card("5H");
    card->MoveTo({100, 0, 0}, 1);
    card->SetPosition({-40, 5, 0});
    // If the flight were still running, this would carry the card on to x = 100.
    table.Settle();
    EXPECT_EQ(card->GetPosition(), Vec3(-40, 5, 0));
    EXPECT_EQ(card->myPosition, Vec3(-40, 5, 0));
}

// Both moves would be legal, the ace to an empty foundation and 5H onto 6S, so it is the auto-play
// flag that stops them. The same tap succeeds once the flag is cleared.
TEST_F(CardBaseTest, TheTableRefusesTouchWhileBusy) {
    table.Lay({{7, "5H+"}, {8, "6S+"}, {9, "AD+"}});
    table.Control().SetAutoPlaying(true);
    EXPECT_FALSE(table.Control().Clickable());
    table.TapCard("AD");
    table.DragCardToPile(table.Card("5H"), 8);
    table.Settle();
    EXPECT_EQ(table.Describe(9), "AD+");
    EXPECT_EQ(table.Describe(7), "5H+");
    EXPECT_EQ(table.HistoryCount(), 0);
    table.Control().SetAutoPlaying(false);
    table.TapCard("AD");
    EXPECT_EQ(table.Describe(0), "AD+");
}

TEST_F(CardBaseTest, TheWinningMoveEndsTouch) {
    std::map<int, std::string> piles;
    const char* suits = "DHSC";
    for (int s = 0; s < 4; ++s) {
        std::string text;
        for (const char* rank = "A23456789TJQK"; *rank != '\0'; ++rank) {
            // Leaves out the king of clubs: piles 0 to 2 hold whole suits, pile 3 ends at the
            // queen, and the tap on KC makes the winning move.
            if (!(s == 3 && *rank == 'K')) {
                text += std::string(1, *rank) + suits[s] + "+ ";
            }
        }
        piles[s] = text;
    }
    piles[7] = "KC+";
    table.Lay(piles);
    EXPECT_FALSE(table.Control().CheckGameWin());
    table.TapCard("KC");
    EXPECT_TRUE(table.Control().IsWin());
    EXPECT_FALSE(table.Control().Clickable());
    table.Settle();
    // Column 7 is empty again and would accept a king, so the drag is refused because the game is
    // won. Undo is shut off as well, and the history keeps its one move.
    table.DragCardToPile(table.Card("KD"), 7);
    table.Settle();
    EXPECT_EQ(table.Pile(0)->Count(), 13);
    EXPECT_EQ(table.HistoryCount(), 1);
    table.Control().UndoMove();
    EXPECT_EQ(table.HistoryCount(), 1);
}

// The copy is a separate object with the same suit, rank, face, style, place and parent. It also
// points to the same slot.
TEST_F(CardBaseTest, DuplicateCopiesTheCardWhereItLies) {
    table.Lay({{7, "5H+"}});
    CardBase* card = table.Card("5H");
    card->SetStyle(1);
    CardBase* copy = card->Duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, card);
    EXPECT_TRUE(copy->IsEqual(card));
    EXPECT_TRUE(copy->IsFlip());
    EXPECT_EQ(copy->slot, card->slot);
    EXPECT_EQ(copy->style, 1);
    EXPECT_EQ(copy->GetPosition(), card->GetPosition());
    EXPECT_EQ(copy->Object()->Parent(), card->Object()->Parent());
    const CardBase::CardData data = card->ToCardData();
    EXPECT_EQ(data.suit, 1);
    EXPECT_EQ(data.rank, 5);
    EXPECT_TRUE(data.flip);
}

TEST_F(CardBaseTest, ColourRule) {
    EXPECT_TRUE(table.Card("5H")->IsSameColor(table.Card("9D")));
    EXPECT_TRUE(table.Card("5S")->IsSameColor(table.Card("9C")));
    EXPECT_FALSE(table.Card("5H")->IsSameColor(table.Card("9C")));
}

} // namespace
