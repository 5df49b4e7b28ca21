#include "flow/card_solvable_item.h"
#include "flow/game_control.h"
#include "flow/solvable_data.h"
#include "flow/winnable_deals.h"
#include "harness/flow_harness.h"
#include "harness/headless_game.h"
#include "harness/table_harness.h"
#include "platform/ui/label.h"
#include "settings/game_setting.h"
#include "table/card_base.h"
#include "table/card_slot.h"
#include "ui/ui_top.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The deal string of the cards as they lie in the seven columns, and the stock as pieces in draw order.
std::string ColumnsAsDealString(const harness::TableHarness& table) {
    std::string text;
    for (int pile = 7; pile <= 13; ++pile) {
        for (const CardBase* card : table.Pile(pile)->cardStack) {
            text += std::to_string(CardSolvableItem::SuitCode(card->suit)) + "-" +
                    std::to_string(card->rank) + " ";
        }
        text.back() = pile < 13 ? '|' : ' ';
    }
    text.pop_back();
    return text;
}

std::string StockAsPieces(const harness::TableHarness& table) {
    std::string text;
    for (const CardBase* card : table.Pile(6)->cardStack) {
        text += (text.empty() ? "" : " ") + std::to_string(CardSolvableItem::SuitCode(card->suit)) + "-" +
                std::to_string(card->rank);
    }
    return text;
}

class WinnableDealsTest : public testing::Test {
protected:
    void SetUp() override {
        table.Boot();
        SolvableData& tables = SolvableData::Instance();
        for (int i = 0; i < 100 && !tables.Loaded(); ++i) {
            table.Game().Step();
        }
        ASSERT_TRUE(tables.Loaded());
    }
    harness::TableHarness table;
    harness::FlowHarness flow{table};
};

// With the switch on, every new game is a line of the shipped table with the stock order the solver won,
// no line comes twice, and draw three takes only tableaux with a high sampled win share.
TEST_F(WinnableDealsTest, TwoHundredDealsInARowAreProvenLinesNoneRepeated) {
    ASSERT_EQ(GameSetting::Instance().winnableOnly, 1) << "on for a new player";
    const SolvableData& tables = SolvableData::Instance();
    for (const int mode : {1, 3}) {
        GameSetting::Instance().cardMode = mode;
        std::set<int> seen;
        for (int game = 0; game < 200; ++game) {
            table.Control().StartNewGame();
            ASSERT_TRUE(flow.WaitUntilFree());
            const int number = table.Control().DealNumber();
            ASSERT_GE(number, 1) << "mode " << mode << " game " << game;
            ASSERT_LE(number, static_cast<int>(tables.roundList.size()));
            EXPECT_TRUE(seen.insert(number).second) << "line " << number << " came twice";
            EXPECT_EQ(table.Control().DrawCount(), mode);
            const SolvableData::RoundMeta& meta = tables.roundMetaList[static_cast<size_t>(number - 1)];
            EXPECT_EQ(table.Control().DealGrade(), meta.grade);
            if (mode == 3) {
                EXPECT_GE(meta.drawThreeFraction, WinnableDeals::kDrawThreeFraction) << "line " << number;
            }
            EXPECT_EQ(ColumnsAsDealString(table), tables.roundList[static_cast<size_t>(number - 1)]);
            EXPECT_EQ(StockAsPieces(table), meta.stock) << "line " << number;
        }
    }
}

// The same deal string against a small table: a round through the eligible lines shows each once, the
// place survives a restart of the app, and a line whose sidecar row is damaged is never dealt.
TEST_F(WinnableDealsTest, ARoundShowsEveryEligibleLineOnceAndThePlaceIsKept) {
    SolvableData& tables = SolvableData::Instance();
    const std::vector<std::string> lines(tables.roundList.begin(), tables.roundList.begin() + 6);
    std::vector<SolvableData::RoundMeta> meta(tables.roundMetaList.begin(), tables.roundMetaList.begin() + 6);
    for (SolvableData::RoundMeta& row : meta) {
        row.drawThreeFraction = 1;
    }
    meta[2].stock.clear();           // damaged row: no stock
    meta[4].drawThreeFraction = 0.9; // too low for draw three
    tables.roundList = lines;
    tables.roundMetaList = meta;
    platform::Preferences& prefs = table.Game().Engine().Prefs();
    std::multiset<int> drawOne;
    std::vector<int> firstRound;
    for (int i = 0; i < 10; ++i) {
        const auto pick = WinnableDeals(tables, prefs).Next(1);
        ASSERT_TRUE(pick);
        drawOne.insert(pick->number);
        if (i < 5) {
            firstRound.push_back(pick->number);
        }
    }
    EXPECT_EQ(std::set<int>(firstRound.begin(), firstRound.end()), (std::set<int>{1, 2, 4, 5, 6}));
    for (int number : {1, 2, 4, 5, 6}) {
        EXPECT_EQ(drawOne.count(number), 2u) << "two rounds show line " << number << " twice";
    }
    EXPECT_EQ(drawOne.count(3), 0u);
    std::set<int> drawThree;
    for (int i = 0; i < 4; ++i) {
        drawThree.insert(WinnableDeals(tables, prefs).Next(3)->number);
    }
    EXPECT_EQ(drawThree, (std::set<int>{1, 2, 4, 6}));

    // Halfway through a round, the rest of it comes after a restart of the app.
    const auto before = WinnableDeals(tables, prefs).Next(1);
    ASSERT_TRUE(before);
    prefs.Save();
    table.Reboot();
    SolvableData& reloaded = SolvableData::Instance();
    for (int i = 0; i < 100 && !reloaded.Loaded(); ++i) {
        table.Game().Step();
    }
    reloaded.roundList = lines;
    reloaded.roundMetaList = meta;
    std::set<int> round{before->number};
    for (int i = 0; i < 4; ++i) {
        round.insert(WinnableDeals(reloaded, table.Game().Engine().Prefs()).Next(1)->number);
    }
    EXPECT_EQ(round, (std::set<int>{1, 2, 4, 5, 6})) << "the round goes on where it was";
}

// The switch off keeps today's deals: the first games from the table with a shuffled stock, no deal number.
TEST_F(WinnableDealsTest, OffDealsAsBefore) {
    GameSetting::Instance().winnableOnly = 0;
    table.Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    EXPECT_EQ(table.Control().DealNumber(), 0);
    EXPECT_EQ(GameSetting::Instance().firstPlay, 2);
    EXPECT_FALSE(table.Game().Engine().Prefs().HasKey("WinnableDeals_Next_1"));
}

// A proven deal resumed at the next start keeps its number and grade, and the top bar names it; a restart
// deals the same stock again.
TEST_F(WinnableDealsTest, AResumedOrRestartedDealIsStillTheProvenOne) {
    table.Control().StartNewGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    const int number = table.Control().DealNumber();
    const int grade = table.Control().DealGrade();
    ASSERT_GT(number, 0);
    const std::string stock = StockAsPieces(table);
    table.Settle();
    table.PressStock();
    table.Settle();
    table.Game().PressBack(); // the quit question; leaving saves
    table.Reboot();
    table.Game().Step(2);
    ASSERT_TRUE(flow.WaitUntilFree());
    EXPECT_EQ(table.Control().DealNumber(), number);
    EXPECT_EQ(table.Control().DealGrade(), grade);
    table.Game().StepSeconds(0.1);
    const UITop* bar = table.Game().Engine().Scenes().FindObjectOfType<UITop>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->uiDeal->Text(), UITop::DealText(number, grade));
    EXPECT_NE(bar->uiDeal->Text().find(std::to_string(number)), std::string::npos);

    table.Control().RestartGame();
    ASSERT_TRUE(flow.WaitUntilFree());
    EXPECT_EQ(StockAsPieces(table), stock) << "the stock comes back in the order the solver won";
    EXPECT_EQ(table.Control().DealNumber(), number);
}

// The daily challenge deals the day's tableau with its proven stock order, the same in both draw modes, and
// a restart replays it.
TEST_F(WinnableDealsTest, TheDailyDealIsTheDaysTableauWithItsProvenStock) {
    const SolvableData& tables = SolvableData::Instance();
    platform::DateTime day;
    day.year = 2027;
    day.month = 2;
    day.day = 3; // day 34 of the year
    for (const int mode : {1, 3}) {
        GameSetting::Instance().cardMode = mode;
        table.Control().StartDailyGame(day);
        ASSERT_TRUE(flow.WaitUntilFree());
        EXPECT_EQ(ColumnsAsDealString(table), tables.dailyRoundList[34]) << "mode " << mode;
        EXPECT_EQ(StockAsPieces(table), tables.dailyMetaList[34].stock) << "mode " << mode;
        EXPECT_EQ(table.Control().DrawCount(), mode);
        table.Settle();
        table.PressStock();
        table.Settle();
        table.Control().RestartGame();
        ASSERT_TRUE(flow.WaitUntilFree());
        EXPECT_EQ(StockAsPieces(table), tables.dailyMetaList[34].stock) << "a restart replays it";
    }
}

TEST(RoundMetaTest, DamagedRowsStayEmptyAndTheOthersAreRead) {
    const std::string header =
        "line\tdraw_one\tdraw_three_won\tdraw_three_orders\tdraw_three_fraction\teffort\t"
        "grade\tdraw_three_stock\n";
    const std::string text = header + "1\twon\t32\t32\t1.000\t408\t3\t0-1 0-2\r\n" + // read
                             "7\twon\t32\t32\t1.000\t408\t3\t0-1\n" +                // wrong line number
                             "3\twon\t32\t32\t1.000\t408\t9\t0-1\n" +                // grade out of range
                             "4\twon\t32\t32\n";                                     // too few columns
    const auto meta = SolvableData::ParseMeta(text, 5);
    ASSERT_EQ(meta.size(), 5u);
    EXPECT_EQ(meta[0].grade, 3);
    EXPECT_EQ(meta[0].stock, "0-1 0-2");
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_TRUE(meta[i].stock.empty()) << "row " << i + 1;
        EXPECT_EQ(meta[i].grade, 0);
    }
}

} // namespace
