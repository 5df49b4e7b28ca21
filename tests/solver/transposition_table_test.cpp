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
        ASSERT_EQ(table.Insert(hash, check), TranspositionTable::Probe::added);
        table.MarkLost(hash, check);
        for (int search = 0; search < kSearches; ++search) {
            table.ForgetSeen();
            ASSERT_EQ(table.Insert(hash, check), TranspositionTable::Probe::lost)
                << "position " << position << ", search " << search;
        }
    }
}

// An entry keeps only part of its hash: states in one bucket with one check are still told apart by the
// hash bits above the index, and states of one hash by their check.
TEST(TranspositionTableTest, StatesOfOneBucketAreToldApartByTheirOtherBits) {
    TranspositionTable table(20);
    table.Clear();
    constexpr std::uint64_t kHash = 0x0123456789abcdefULL;
    constexpr std::uint64_t kCheck = 0xfedcba9876543210ULL;
    const std::uint64_t states[][2] = {
        {kHash, kCheck},
        {kHash ^ std::uint64_t{1} << 40, kCheck}, // the hash above the index bits the table has now
        {kHash ^ std::uint64_t{1} << 12, kCheck}, // an index bit of a table grown twice
        {kHash, kCheck ^ std::uint64_t{1} << 63}, // the check's top bit
        {kHash, kCheck ^ std::uint64_t{1} << 16}, // the check's lowest bit kept
    };
    for (const auto& state : states) {
        EXPECT_EQ(table.Insert(state[0], state[1]), TranspositionTable::Probe::added) << std::hex << state[0];
    }
    for (const auto& state : states) {
        EXPECT_EQ(table.Insert(state[0], state[1]), TranspositionTable::Probe::seen) << std::hex << state[0];
    }
}

TEST(TranspositionTableTest, ANewPositionForgetsEverything) {
    TranspositionTable table(4);
    table.Clear();
    ASSERT_EQ(table.Insert(1, 2), TranspositionTable::Probe::added);
    EXPECT_EQ(table.Insert(1, 2), TranspositionTable::Probe::seen);
    table.MarkLost(1, 2);
    EXPECT_EQ(table.Insert(1, 2), TranspositionTable::Probe::lost);
    table.Clear();
    EXPECT_EQ(table.Insert(1, 2), TranspositionTable::Probe::added);
}

// Growing moves every state it holds: seen ones stay seen, lost ones lost, and states of earlier positions
// left in the memory it grows over do not come back. A new position starts small again.
TEST(TranspositionTableTest, GrowingKeepsWhatItHoldsAndANewPositionStartsSmall) {
    TranspositionTable table(18);
    // Consecutive keys spread evenly over the buckets, so none overflows and drops a state.
    auto key = [](std::uint64_t i) { return i; };
    constexpr std::uint64_t kStates = 100'000;
    // An earlier position fills the memory the later one grows over.
    table.Clear();
    for (std::uint64_t i = 0; i < kStates; ++i) {
        table.Insert(key(i + kStates), i);
    }
    table.Clear();
    const std::size_t start = table.Capacity();
    EXPECT_LT(start, std::size_t{kStates});
    for (std::uint64_t i = 0; i < kStates; ++i) {
        ASSERT_EQ(table.Insert(key(i), i), TranspositionTable::Probe::added) << i;
        if (i % 3 == 0) {
            table.MarkLost(key(i), i);
        }
    }
    EXPECT_GE(table.Capacity(), std::size_t{2 * kStates});
    table.ForgetSeen();
    int forgotten = 0;
    for (std::uint64_t i = 0; i < kStates; ++i) {
        const auto probe = table.Insert(key(i), i);
        if (i % 3 == 0) {
            ASSERT_EQ(probe, TranspositionTable::Probe::lost) << i;
        } else {
            forgotten += probe == TranspositionTable::Probe::added ? 1 : 0;
        }
        EXPECT_EQ(table.Insert(key(i + kStates), i), TranspositionTable::Probe::added) << i;
    }
    EXPECT_EQ(forgotten, kStates - (kStates + 2) / 3);
    table.Clear();
    EXPECT_EQ(table.Capacity(), start);
}

} // namespace
