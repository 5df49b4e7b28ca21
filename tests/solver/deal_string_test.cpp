/*
 * Checks the text form of a deal, where bars split seven columns and each card is a suit code, a
 * dash and a rank. One sample deal is parsed and compared card by card, parsed again with uneven
 * spacing, then formatted and read back. Broken deals must come back as an empty optional.
 */
#include "solver/deal_string.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using solver::Card;
using solver::DealString;

// The two literals join into one string, so the space ending the first keeps 1-10 and 1-8 apart.
const char* const kDebugDeal =
    "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 "
    "1-8 1-2 3-3 |1-12 2-5 2-3 1-7 0-5 3-13 0-4";

TEST(DealStringTest, ParsesTheDebugDealColumnByColumn) {
    const auto tableau = DealString::Parse(kDebugDeal);
    ASSERT_TRUE(tableau.has_value());
    std::set<int> cards;
    for (std::size_t column = 0; column < 7; ++column) {
        ASSERT_EQ((*tableau)[column].size(), column + 1);
        for (const Card& card : (*tableau)[column]) {
            cards.insert(card.Index());
        }
    }
    // The columns hold 1 + 2 + ... + 7 = 28 cards, so 28 different indexes mean that no card came
    // out twice.
    EXPECT_EQ(cards.size(), 28u);
    // Suit code 3 is diamonds, 0 spades, 1 hearts, 2 clubs.
    EXPECT_EQ((*tableau)[0][0], (Card{3, 2}));
    EXPECT_EQ((*tableau)[1][0], (Card{0, 11}));
    EXPECT_EQ((*tableau)[3][3], (Card{1, 13}));
    EXPECT_EQ((*tableau)[6][6], (Card{0, 4}));
    EXPECT_TRUE((Card{3, 2}).IsRed());
    EXPECT_FALSE((Card{2, 7}).IsRed());
}

TEST(DealStringTest, WhiteSpaceAndCarriageReturnsDoNotMatter) {
    const auto clean = DealString::Parse(kDebugDeal);
    const auto messy =
        DealString::Parse("  3-2  |0-11   2-7|  2-6 2-12 3-4 |0-10 3-12 0-9 1-13|1-4 0-1 3-10 2-2 3-9 "
                          "|0-8 2-4 1-10 1-8 1-2 3-3 |1-12 2-5 2-3 1-7 0-5 3-13 0-4\r");
    ASSERT_TRUE(clean && messy);
    EXPECT_EQ(*clean, *messy);
}

TEST(DealStringTest, FormatRoundTrips) {
    const auto tableau = DealString::Parse(kDebugDeal);
    ASSERT_TRUE(tableau);
    const std::string text = DealString::Format(*tableau);
    EXPECT_EQ(text.find("  "), std::string::npos);
    // Comparing tableaus rather than strings leaves Format free to space the bars differently from
    // kDebugDeal.
    EXPECT_EQ(DealString::Parse(text), tableau);
}

TEST(DealStringTest, SuitCodesAboveThreeMeanDiamonds) {
    const auto cards = DealString::ParseCards("4-5 9-1 0-13");
    ASSERT_TRUE(cards);
    EXPECT_EQ(*cards, (std::vector<Card>{{3, 5}, {3, 1}, {0, 13}}));
}

TEST(DealStringTest, RejectsMalformedDeals) {
    // From the third case on, each text is the valid deal with one change, so a wrongly accepted
    // text points at one rule. Ending in 3-2, for instance, keeps the count at 28 but repeats the
    // first card.
    const char* const cases[] = {
        "",
        "3-2|0-11 2-7", // too few groups
        "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
        "|1-12 2-5 "
        "2-3 1-7 0-5 3-13 0-4|", // eight groups
        "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
        "|1-12 2-5 "
        "2-3 1-7 0-5 3-13 3-2", // a card twice
        "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
        "|1-12 2-5 "
        "2-3 1-7 0-5 3-13", // a short column
        "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
        "|1-12 2-5 "
        "2-3 1-7 0-5 3-13 0-x", // not a number
        "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 1-2 3-3 "
        "|1-12 2-5 "
        "2-3 1-7 0-5 3-13 0-14", // rank out of range
    };
    for (const char* text : cases) {
        EXPECT_FALSE(DealString::Parse(text).has_value()) << text;
    }
}

} // namespace
