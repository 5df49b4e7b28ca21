/*
 * Checks the deal tables kept as data files, one deal per line, against their .meta.tsv sidecars,
 * which hold a header and then one row per deal. Reading and comparing is cheap, so format,
 * uniqueness and card counts are tested on every line. Solving is slow, so only an evenly spread
 * sample is solved, once in draw one and once in draw three with the sidecar's stock, and each
 * solution is replayed by MoveChecker.
 */
#include "solver/deal_string.h"
#include "solver/move_checker.h"
#include "solver/position.h"
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using solver::Card;

// Lines checked per table unless SOLVER_TABLE_SAMPLE says otherwise; a few seconds even under sanitizers.
constexpr int kDefaultSample = 300;

std::string DataFolder() {
    const char* folder = std::getenv("SOLITAIRE_TEST_DATA");
    return folder != nullptr ? folder : "data";
}

int SampleSize() {
    const char* size = std::getenv("SOLVER_TABLE_SAMPLE");
    // atoi gives 0 for text that is not a number, and the lower bound of 1 keeps such a value from
    // emptying the sample and letting the solving tests pass without solving anything.
    return size != nullptr ? std::max(1, std::atoi(size)) : kDefaultSample;
}

std::vector<std::string> ReadLines(const std::string& path) {
    // Binary mode leaves any carriage return at the end of its line. A file that cannot be opened
    // yields no lines, which the size checks in the tests turn into a failure.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        lines.push_back(line);
    }
    return lines;
}

struct Table {
    const char* name;
    std::size_t minimum;
};

class ShippedTableTest : public testing::TestWithParam<Table> {};

TEST_P(ShippedTableTest, EveryLineIsADistinctValidDealWithItsSidecarRow) {
    const Table table = GetParam();
    const auto lines = ReadLines(DataFolder() + "/" + table.name);
    const auto meta = ReadLines(DataFolder() + "/" + table.name + ".meta.tsv");
    ASSERT_GE(lines.size(), table.minimum);
    ASSERT_EQ(meta.size(), lines.size() + 1); // a header, then one row per deal
    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(solver::DealString::Parse(lines[i]).has_value()) << "line " << i + 1;
        EXPECT_TRUE(seen.insert(lines[i]).second) << "line " << i + 1 << " repeats";
        // Extraction splits on white space and takes just the first four fields. If the row is
        // empty, number ends as 0 and cannot equal i + 1.
        std::istringstream row(meta[i + 1]);
        std::size_t number = 0;
        std::string drawOne;
        int won = 0;
        int orders = 0;
        row >> number >> drawOne >> won >> orders;
        EXPECT_EQ(number, i + 1);
        EXPECT_EQ(drawOne, "won");
        EXPECT_GE(orders, 32);
        // At least nine orders in ten must be won, written without division to avoid rounding:
        // with 32 orders, 29 wins pass (290 against 288) and 28 do not.
        EXPECT_GE(won * 10, orders * 9) << "line " << i + 1;
    }
}

TEST_P(ShippedTableTest, SampledLinesWinInDrawOne) {
    const Table table = GetParam();
    const auto lines = ReadLines(DataFolder() + "/" + table.name);
    ASSERT_FALSE(lines.empty());
    const std::size_t sample = std::min<std::size_t>(lines.size(), static_cast<std::size_t>(SampleSize()));
    solver::Solver engine(20);
    solver::Solver::Options options;
    options.maxStates = 2'000'000;
    for (std::size_t k = 0; k < sample; ++k) {
        // Spreads the sample over the whole table: 300 out of 10000 lines gives indexes 0, 33, 66
        // and so on up to 9966. Since sample never exceeds the number of lines, no index repeats.
        const std::size_t i = k * lines.size() / sample;
        const auto tableau = solver::DealString::Parse(lines[i]);
        ASSERT_TRUE(tableau) << "line " << i + 1;
        // The game shuffles the stock; in draw one any order will do, so take the cards in index order.
        std::vector<Card> stock;
        std::set<int> used;
        for (const auto& column : *tableau) {
            for (const Card& card : column) {
                used.insert(card.Index());
            }
        }
        // The 28 tableau cards leave 24 of the 52 indexes for the stock.
        for (int index = 0; index < 52; ++index) {
            if (used.count(index) == 0) {
                stock.push_back(Card::FromIndex(index));
            }
        }
        const auto position = solver::Position::FromDeal(*tableau, stock, 1);
        const auto result = engine.Solve(position, options);
        // A search that runs out of states without deciding fails here too, so each sampled deal
        // must be won within the budget.
        ASSERT_EQ(result.verdict, solver::Verdict::won) << "line " << i + 1;
        EXPECT_TRUE(solver::MoveChecker::Wins(position, result.moves)) << "line " << i + 1;
    }
}

// The sidecar's last column: the stock in draw order that the solver won in draw three.
std::string StockColumn(const std::string& row) {
    // Cutting at the last tab keeps the card list whole, since its cards are separated by spaces
    // that stream extraction would split on.
    const std::size_t tab = row.rfind('\t');
    return tab == std::string::npos ? std::string() : row.substr(tab + 1);
}

TEST_P(ShippedTableTest, EveryRowCarriesTheStockItsTableauLeaves) {
    const Table table = GetParam();
    const auto lines = ReadLines(DataFolder() + "/" + table.name);
    const auto meta = ReadLines(DataFolder() + "/" + table.name + ".meta.tsv");
    ASSERT_EQ(meta.size(), lines.size() + 1);
    EXPECT_EQ(StockColumn(meta[0]), "draw_three_stock");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto tableau = solver::DealString::Parse(lines[i]);
        const auto stock = solver::DealString::ParseCards(StockColumn(meta[i + 1]));
        ASSERT_TRUE(tableau && stock) << "line " << i + 1;
        ASSERT_EQ(stock->size(), 24u) << "line " << i + 1;
        std::set<int> cards;
        for (const auto& column : *tableau) {
            for (const Card& card : column) {
                cards.insert(card.Index());
            }
        }
        for (const Card& card : *stock) {
            cards.insert(card.Index());
        }
        // With 28 cards in the tableau and 24 in the stock, 52 different indexes mean that the two
        // share no card and miss none.
        EXPECT_EQ(cards.size(), 52u) << "line " << i + 1;
    }
}

TEST_P(ShippedTableTest, SampledLinesWinInDrawThreeWithTheirStock) {
    const Table table = GetParam();
    const auto lines = ReadLines(DataFolder() + "/" + table.name);
    const auto meta = ReadLines(DataFolder() + "/" + table.name + ".meta.tsv");
    ASSERT_EQ(meta.size(), lines.size() + 1);
    const std::size_t sample = std::min<std::size_t>(lines.size(), static_cast<std::size_t>(SampleSize()));
    solver::Solver engine(20);
    solver::Solver::Options options;
    options.maxStates = 2'000'000;
    for (std::size_t k = 0; k < sample; ++k) {
        // Offset from the draw-one sample, so the two checks see different lines.
        const std::size_t i = (k * lines.size() / sample + 1) % lines.size();
        const auto tableau = solver::DealString::Parse(lines[i]);
        const auto stock = solver::DealString::ParseCards(StockColumn(meta[i + 1]));
        ASSERT_TRUE(tableau && stock) << "line " << i + 1;
        // Here the stock order matters, because draw three does not reach every card on each pass,
        // so the recorded order is used instead of index order.
        const auto position = solver::Position::FromDeal(*tableau, *stock, 3);
        const auto result = engine.Solve(position, options);
        ASSERT_EQ(result.verdict, solver::Verdict::won) << "line " << i + 1;
        EXPECT_TRUE(solver::MoveChecker::Wins(position, result.moves)) << "line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedTableTest, testing::Values(Table{"ey", 10000}, Table{"sd", 367}),
                         [](const testing::TestParamInfo<Table>& info) {
                             // The table name doubles as the test's suffix, so it must be unique
                             // and a valid GoogleTest parameter name.
                             return std::string(info.param.name);
                         });

} // namespace
