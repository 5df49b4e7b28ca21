/*
 * Checks how a deal written as one line of text becomes seven columns of cards, and how whole
 * tables of such lines are loaded and picked from. The parser tests work on strings alone. The
 * table tests write a daily and an ordinary file, start a headless game on that folder and step
 * frames until the shared SolvableData reports itself loaded, then ask it for rounds.
 */
#include "flow/card_debug.h"
#include "flow/solvable_data.h"
#include "harness/headless_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using Suit = CardBase::Suit;

// Groups are split by a bar and hold one to seven cards, each written as suit code and rank: 0-11
// is the jack of spades, and opens the second column.
const std::string kDebug =
    "3-2 |0-11 2-7 |2-6 2-12 3-4 |0-10 3-12 0-9 1-13 |1-4 0-1 3-10 2-2 3-9 |0-8 2-4 1-10 1-8 "
    "1-2 3-3 |1-12 2-5 2-3 1-7 0-5 3-13 0-4";

TEST(CardSolvableRoundTest, DebugDealParsesIntoItsColumns) {
    const auto round = CardSolvableRound::Parse(kDebug);
    ASSERT_TRUE(round);
    // A set drops repeats, so a size of 28 (1 + 2 + ... + 7) proves that no card appears twice.
    std::set<std::pair<int, int>> cards;
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_EQ(round->cardList[i].size(), i + 1);
        for (const auto& c : round->cardList[i]) {
            cards.insert({static_cast<int>(c.suit), c.rank});
        }
    }
    EXPECT_EQ(cards.size(), 28u);
    EXPECT_EQ(round->cardList[0][0], CardSolvableItem(Suit::Diamonds, 2));
    EXPECT_EQ(round->cardList[1][0], CardSolvableItem(Suit::Spades, 11));
    EXPECT_EQ(round->cardList[3][3], CardSolvableItem(Suit::Hearts, 13));
    EXPECT_EQ(round->cardList[6][6], CardSolvableItem(Suit::Spades, 4));
    // The last card of the sixth group, 3-3, read this time through CardDebug's own deal.
    EXPECT_EQ(CardDebug().GetDebugCards()->cardList[5][5], CardSolvableItem(Suit::Diamonds, 3));
}

TEST(CardSolvableRoundTest, SpacingAndLineEndsDoNotMatter) {
    const auto clean = CardSolvableRound::Parse(kDebug);
    std::string spaced = "  ";
    for (char c : kDebug) {
        // Each single space becomes three, on top of the two leading ones; the other characters
        // are copied as they are.
        spaced += c == ' ' ? std::string("   ") : std::string(1, c);
    }
    for (const std::string& variant : {spaced, kDebug + "\r", kDebug + " \t"}) {
        const auto round = CardSolvableRound::Parse(variant);
        ASSERT_TRUE(round) << variant;
        EXPECT_EQ(round->cardList, clean->cardList);
    }
}

TEST(CardSolvableRoundTest, SuitCodesAndRefusedDeals) {
    EXPECT_EQ(CardSolvableItem::Parse("0-1")->suit, Suit::Spades);
    EXPECT_EQ(CardSolvableItem::Parse("1-1")->suit, Suit::Hearts);
    EXPECT_EQ(CardSolvableItem::Parse("2-1")->suit, Suit::Clubs);
    EXPECT_EQ(CardSolvableItem::Parse("3-1")->suit, Suit::Diamonds);
    // A code above 3 still parses, and gives diamonds.
    EXPECT_EQ(CardSolvableItem::Parse("7-1")->suit, Suit::Diamonds);
    // A piece needs both numbers, a rank from 1 to 13 and nothing after it.
    for (const char* piece : {"3", "3-", "-3", "a-1", "1-14", "1-0", "1-1x"}) {
        EXPECT_FALSE(CardSolvableItem::Parse(piece)) << piece;
    }
    // Cutting at the last bar drops the seventh column.
    const std::string sixGroups = kDebug.substr(0, kDebug.rfind('|'));
    std::string duplicate = kDebug;
    // The first card, 3-2, becomes 0-4, which also ends the seventh column, so the deal holds the
    // four of spades twice.
    duplicate.replace(0, 3, "0-4");
    std::string badPiece = kDebug;
    badPiece.replace(0, 3, "x-4");
    // The bar added at the end opens an eighth, empty group, which is refused as well.
    for (const std::string& line : {sixGroups, duplicate, badPiece, std::string("   "), kDebug + "|"}) {
        EXPECT_FALSE(CardSolvableRound::Parse(line)) << line;
    }
}

class SolvableDataTest : public testing::Test {
protected:
    // Takes the text of the daily table, then of the ordinary one. Both files are written and the
    // folder is set before the game starts, so that loading finds them.
    void Boot(const std::string& daily, const std::string& ordinary) {
        assets = game.DataPath() + "-assets";
        std::filesystem::create_directories(assets);
        std::ofstream(assets + "/sd") << daily;
        std::ofstream(assets + "/ey") << ordinary;
        game.SetStreamingAssets(assets);
        game.Start();
        SolvableData::Instance();
        // The two tables, then their sidecars, each fetched over a frame or more.
        for (int i = 0; i < 20 && !SolvableData::Instance().Loaded(); ++i) {
            // The limit of 20 frames ends the wait if loading never finishes, so a test that needs
            // the tables checks Loaded itself.
            game.Step();
        }
    }
    void TearDown() override { std::filesystem::remove_all(assets); }
    harness::HeadlessGame game;
    std::string assets;
};

TEST_F(SolvableDataTest, TablesLoadOneEntryPerDeal) {
    // The daily text mixes a blank line and a carriage return with two deals; the blank line must
    // not count as an entry, hence the size of 2.
    Boot(kDebug + "\n\n" + kDebug + "\r\n", kDebug + "\n");
    ASSERT_TRUE(SolvableData::Instance().Loaded());
    EXPECT_EQ(SolvableData::Instance().dailyRoundList.size(), 2u);
    EXPECT_EQ(SolvableData::Instance().roundList.size(), 1u);
    EXPECT_TRUE(SolvableData::Instance().GetRandomtRound());
}

TEST_F(SolvableDataTest, DailyIndexWrapsPastTheTable) {
    // Each line differs in its first card (a spade the rest of the deal does not use), so the entry picked
    // can be told from the deal.
    static constexpr int kFreeSpades[] = {2, 3, 6, 7, 12, 13};
    auto tableOf = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            // Replaces the first group, up to the bar, with one free spade and keeps the other six
            // groups, so each line remains a deal without repeated cards.
            text +=
                "0-" + std::to_string(kFreeSpades[i % 6]) + " |" + kDebug.substr(kDebug.find('|') + 1) + "\n";
        }
        return text;
    };
    Boot(tableOf(300), "");
    auto rankAt = [](int index) {
        return SolvableData::Instance().GetDailyRound(index)->cardList[0][0].rank;
    };
    EXPECT_EQ(rankAt(32), kFreeSpades[32 % 6]);
    EXPECT_EQ(rankAt(300), kFreeSpades[0]) << "day 300 of a 300-line table is entry 0";
    // 301 wraps to entry 1, whose first card is the three of spades.
    EXPECT_EQ(rankAt(301), kFreeSpades[1]);
    EXPECT_FALSE(SolvableData::Instance().GetRandomtRound()) << "an empty table deals nothing";
}

TEST_F(SolvableDataTest, InvalidLinesAreSkippedNotDealt) {
    // The bad line comes first, so index 0 reaches the debug deal only if skipped lines take up no
    // entry. The ordinary table's one line has just two groups, which leaves that table with
    // nothing to deal.
    Boot("not a deal\n" + kDebug + "\n", "1-1 |2-2\n");
    const auto round = SolvableData::Instance().GetDailyRound(0);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->cardList[0][0], CardSolvableItem(Suit::Diamonds, 2));
    EXPECT_FALSE(SolvableData::Instance().GetRandomtRound());
}

} // namespace
