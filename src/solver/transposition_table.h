#pragma once

#include <cstddef>
#include <cstdint>

namespace solver {

// A fixed-size set of the states one search has already reached, keyed by a 64-bit hash and checked with a
// second, independent one. Starting a new search costs nothing: entries of older searches count as empty.
class TranspositionTable {
public:
    // Holds 4 << bucketBits states (16 bytes each).
    explicit TranspositionTable(int bucketBits);
    ~TranspositionTable();
    TranspositionTable(const TranspositionTable&) = delete;
    TranspositionTable& operator=(const TranspositionTable&) = delete;
    TranspositionTable(TranspositionTable&& other) noexcept;
    TranspositionTable& operator=(TranspositionTable&&) = delete;

    // Forgets every state, before a new search.
    void Clear();

    // Records the state and returns true, or returns false when it was already recorded.
    bool Insert(std::uint64_t hash, std::uint64_t check);

private:
    struct Entry {
        std::uint64_t hash;
        std::uint64_t checkAndEpoch;
    };
    struct alignas(64) Bucket {
        Entry entries[4];
    };

    Bucket* buckets_ = nullptr;
    std::size_t bytes_ = 0;
    std::uint64_t mask_;
    std::uint64_t epoch_ = 1;
};

} // namespace solver
