#include "solver/transposition_table.h"

#include <gtest/gtest.h>

namespace {

using solver::TranspositionTable;

// The searches of one position share the losses proven so far, however many positions the table served
// before: the run of fresh marks never ends among them.
TEST(TranspositionTableTest, LossesLastThroughEverySearchOfAPosition) {
    TranspositionTable table(4);
    constexpr int kSearches = 1000;
    for (int position = 0; position < 70; ++position) { // well past the end of the marks
        table.Clear(kSearches);
        const auto hash = static_cast<std::uint64_t>(position) * 0x9e3779b97f4a7c15ULL;
        const std::uint64_t check = hash ^ 0x5bd1e995;
        TranspositionTable::Slot slot = 0;
        ASSERT_EQ(table.Insert(hash, check, slot), TranspositionTable::Probe::added);
        table.MarkLost(slot, hash, check);
        for (int search = 0; search < kSearches; ++search) {
            table.ForgetSeen();
            ASSERT_EQ(table.Insert(hash, check, slot), TranspositionTable::Probe::lost)
                << "position " << position << ", search " << search;
        }
    }
}

TEST(TranspositionTableTest, ANewPositionForgetsEverything) {
    TranspositionTable table(4);
    TranspositionTable::Slot slot = 0;
    table.Clear();
    ASSERT_EQ(table.Insert(1, 2, slot), TranspositionTable::Probe::added);
    EXPECT_EQ(table.Insert(1, 2, slot), TranspositionTable::Probe::seen);
    table.MarkLost(slot, 1, 2);
    EXPECT_EQ(table.Insert(1, 2, slot), TranspositionTable::Probe::lost);
    table.Clear();
    EXPECT_EQ(table.Insert(1, 2, slot), TranspositionTable::Probe::added);
}

} // namespace
