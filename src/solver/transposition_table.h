#pragma once

#include <cstddef>
#include <cstdint>

namespace solver {

// A set of the states the searches of one position have reached, keyed by a 64-bit hash and checked with a
// second, independent one. A state is either seen by the current search or proven lost by any search of the
// position. Starting a new search costs nothing: entries of older ones count as empty. The table starts
// small for every position and doubles when half full, so an easy position touches little memory. Each
// probe reads one cache line of five states, 12 bytes each: what the table costs is mostly waiting for
// those lines, so the fewer of them a search needs, the better.
class TranspositionTable {
public:
    // What Insert found.
    enum class Probe : std::uint8_t { added, seen, lost };

    // Starts each position with 5 << startBucketBits states (a 64-byte line holds five) and grows to at most
    // 5 << maxBucketBits; only the memory in use is touched.
    static constexpr int kStartBits = 10; // 64 KB: the median position of either draw mode needs about that
    explicit TranspositionTable(int maxBucketBits, int startBucketBits = kStartBits);
    ~TranspositionTable();
    TranspositionTable(const TranspositionTable&) = delete;
    TranspositionTable& operator=(const TranspositionTable&) = delete;
    TranspositionTable(TranspositionTable&& other) noexcept;
    TranspositionTable& operator=(TranspositionTable&&) = delete;

    // Forgets every state, before the searches of a new position, of which there will be at most `searches`.
    // Should the epoch counter run out within them, the table is wiped now rather than among them, so that
    // no search loses the losses proven before it. The table shrinks back to its first size, so answers do
    // not depend on what came before.
    void Clear(std::uint64_t searches = 1);

    // Forgets the states seen but keeps those proven lost, before another search of the same position.
    void ForgetSeen();

    // Records the state as seen and returns added, or says how it was already recorded.
    Probe Insert(std::uint64_t hash, std::uint64_t check);

    // Starts fetching the memory where the state would be recorded, ahead of an Insert.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&buckets_[hash & mask_], 1); }

    // Whether the state is recorded, as seen by the current search or as lost; records nothing.
    bool Contains(std::uint64_t hash, std::uint64_t check) const;

    // Marks the state as lost if it is recorded as seen by the current search.
    void MarkLost(std::uint64_t hash, std::uint64_t check);

    // States the table holds room for now.
    std::size_t Capacity() const { return (mask_ + 1) * kWays; }

private:
    static constexpr int kWays = 5;
    // The bucket's place already gives the hash's low bits, so an entry keeps 32 bits of the hash from the
    // first size's index bits up (the bits that decide where it goes when the table grows), and the check's
    // top 48 bits beside the search's mark.
    struct alignas(64) Bucket {
        std::uint64_t checkAndEpoch[kWays];
        std::uint32_t tag[kWays];
    };
    static_assert(sizeof(Bucket) == 64);

    std::uint64_t FreshEpoch();
    void Wipe();
    void Grow();

    void* mapping_ = nullptr;
    std::size_t mappedBytes_ = 0;
    Bucket* buckets_ = nullptr;
    int bits_ = 0;    // the table has 1 << bits_ buckets now
    int maxBits_ = 0; // and may grow to 1 << maxBits_
    int startBits_ = 0;
    std::uint64_t mask_ = 0;
    std::uint64_t touched_ = 0; // buckets ever used; those beyond are still zero
    std::uint64_t used_ = 0;    // entries in use (seen by this search or lost), a little over at most
    std::uint64_t lost_ = 0;    // entries marked lost for the current position
    std::uint64_t nextEpoch_ = 1;
    std::uint64_t epoch_ = 0;     // marks the states seen by the current search
    std::uint64_t lostEpoch_ = 0; // marks the states proven lost for the current position
};

} // namespace solver
