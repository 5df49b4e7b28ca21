/*
 * Checks the foundations, piles 0 to 3: which cards they accept, how the top card is shown, and
 * when the effect and sound of an arriving card play. A dropped card sets off its suit's effect at
 * once, a tapped one when its flight ends, and an undone move not at all. The tests therefore look
 * at the effect objects between steps of game time and not just after everything has settled.
 */
#include "harness/table_harness.h"
#include "platform/ui/particle_system.h"
#include "table/card_base.h"
#include "table/card_site.h"
#include "table/scale_particles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CardSiteTest : public testing::Test {
protected:
    void SetUp() override {
        table.Start();
        site = dynamic_cast<CardSite*>(table.Pile(0));
        ASSERT_NE(site, nullptr);
    }

    // The effects are indexed by suit, not by pile: hearts are 1 and clubs 3 on whichever
    // foundation the card lands.
    platform::ParticleSystem* Effect(int suit) {
        return site->particleList[static_cast<size_t>(suit)]->GetComponent<platform::ParticleSystem>();
    }
    bool Played(const std::string& sound) { return table.Played(sound); }

    harness::TableHarness table;
    CardSite* site = nullptr;
};

TEST_F(CardSiteTest, BuildsUpBySuitFromTheAce) {
    struct Case {
        const char* pile;
        const char* card;
        bool accepted;
    };
    // Suit and rank must both fit: 2H is refused on AD for its suit, and 3H on AH for skipping a
    // rank.
    const Case cases[] = {{"", "AS", true},     {"", "2H", false},    {"AH+", "2H", true},
                          {"AD+", "2H", false}, {"AH+", "3H", false}, {"AH+ 2H+", "3H", true}};
    for (const Case& c : cases) {
        table.Lay({{0, c.pile}});
        EXPECT_EQ(site->CanDropCard(table.Card(c.card)), c.accepted) << c.card << " on " << c.pile;
    }
}

TEST_F(CardSiteTest, HasOneEffectPerSuitAndItsName) {
    for (int i = 0; i < 4; ++i) {
        auto* s = dynamic_cast<CardSite*>(table.Pile(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->type, "CardSite_" + std::to_string(i));
        ASSERT_EQ(s->particleList.size(), 4u);
        EXPECT_NE(s->sp, nullptr);
    }
    EXPECT_EQ(site->sp->initialSizes.size(), 4u);
}

// 1080 x 1920 is 1.5 times 720 x 1280 in both directions, hence the factor. Playing one suit's
// effect resizes the others too, which the check on suit 0 shows.
TEST_F(CardSiteTest, EffectsGrowWithTheInterface) {
    const float size = Effect(2)->startSize;
    table.Game().Backend().SetSize({1080, 1920});
    table.Game().Step();
    site->PlayOnSiteAnimation(2);
    EXPECT_FLOAT_EQ(Effect(2)->startSize, size * 1.5f);
    EXPECT_FLOAT_EQ(Effect(0)->startSize, size * 1.5f);
}

TEST_F(CardSiteTest, DroppedCardPlaysTheEffectAtOnce) {
    table.Lay({{7, "AH+"}});
    table.DragCardToPile(table.Card("AH"), 0);
    EXPECT_EQ(table.Describe(0), "AH+");
    EXPECT_TRUE(site->particleList[1]->ActiveSelf());
    EXPECT_TRUE(Effect(1)->IsPlaying());
    EXPECT_FALSE(site->particleList[0]->ActiveSelf());
    // The effect starts with the drop, but the sound follows later, within a quarter of a second.
    EXPECT_FALSE(Played("cardbacksite-wav"));
    table.Game().StepSeconds(0.25);
    EXPECT_TRUE(Played("cardbacksite-wav"));
}

TEST_F(CardSiteTest, TappedCardPlaysTheEffectWhenItLands) {
    table.Lay({{9, "AC+"}});
    table.TapCard("AC");
    EXPECT_EQ(table.Describe(0), "AC+");
    EXPECT_FALSE(site->particleList[3]->ActiveSelf());
    table.Game().StepSeconds(0.3);
    EXPECT_TRUE(site->particleList[3]->ActiveSelf());
    EXPECT_EQ(table.Card("AC")->GetPosition(), site->GetPosition());
    table.Settle();
    EXPECT_TRUE(Played("cardbacksite-wav"));
    EXPECT_FALSE(Effect(3)->IsPlaying());
}

TEST_F(CardSiteTest, RefreshShowsTheTopCardFaceUpAndClickable) {
    // Both cards are laid face down on purpose: the layout itself has to turn the top one up and
    // make it clickable. Its depth is 200 plus index 1.
    table.Lay({{0, "AH- 2H-"}});
    EXPECT_TRUE(table.Card("2H")->IsFlip());
    EXPECT_TRUE(table.Card("2H")->clickable);
    EXPECT_EQ(table.Card("2H")->GetDepth(), 201);
    // Only the top card casts a shadow.
    EXPECT_FALSE(table.Card("AH")->FrontShadow()->ActiveSelf());
    EXPECT_TRUE(table.Card("2H")->FrontShadow()->ActiveSelf());
}

TEST_F(CardSiteTest, UndoneMoveBringsTheCardBackWithoutTheEffect) {
    table.Lay({{7, "5S- AH+"}});
    table.TapCard("AH");
    table.Settle();
    EXPECT_EQ(table.Score(), 15);
    // Switched off by hand, so that a replay during the undo would show up as an active object.
    site->particleList[1]->SetActive(false);
    table.Undo();
    table.Settle();
    // The undo also turns 5S face down again, after the tap had uncovered it.
    EXPECT_EQ(table.Describe(7), "5S- AH+");
    EXPECT_EQ(table.Describe(0), "");
    EXPECT_FALSE(site->particleList[1]->ActiveSelf());
    EXPECT_EQ(table.Score(), 0);
}

// A card tapped onto a foundation is still flying when the card under it is dragged away;
// only a pile's top card may leave a foundation, so nothing is lifted.
TEST_F(CardSiteTest, ADragOfAFoundationCardCoveredInFlightLiftsNothing) {
    // AH on 2S would be legal in a column, so the refusal comes from 2H, which counts as the
    // foundation's top card from the tap on, even in the air.
    for (int frames : {0, 1, 2}) {
        table.Lay({{0, "AH+"}, {7, "2S+"}, {8, "2H+"}});
        table.TapCard("2H");
        table.Game().Step(frames);
        table.DragCardToPile(table.Card("AH"), 7);
        table.Settle();
        EXPECT_EQ(table.Describe(0), "AH+ 2H+") << frames << " frames after the tap";
        EXPECT_EQ(table.Describe(7), "2S+") << frames << " frames after the tap";
    }
}

} // namespace
