#pragma once

#include <cstddef>
#include <cstdint>

namespace solver {

// A fixed-size set of the states the searches of one position have reached, keyed by a 64-bit hash and
// checked with a second, independent one. A state is either seen by the current search or proven lost by
// any search of the position. Starting a new search costs nothing: entries of older ones count as empty.
class TranspositionTable {
public:
    // What Insert found.
    enum class Probe : std::uint8_t { added, seen, lost };

    // Where Insert put a state, for MarkLost.
    using Slot = std::uint64_t;

    // Holds 4 << bucketBits states (16 bytes each).
    explicit TranspositionTable(int bucketBits);
    ~TranspositionTable();
    TranspositionTable(const TranspositionTable&) = delete;
    TranspositionTable& operator=(const TranspositionTable&) = delete;
    TranspositionTable(TranspositionTable&& other) noexcept;
    TranspositionTable& operator=(TranspositionTable&&) = delete;

    // Forgets every state, before the searches of a new position, of which there will be at most `searches`.
    // Should the epoch counter run out within them, the table is wiped now rather than among them, so that
    // no search loses the losses proven before it and answers do not depend on what came before.
    void Clear(std::uint64_t searches = 1);

    // Forgets the states seen but keeps those proven lost, before another search of the same position.
    void ForgetSeen();

    // Records the state as seen and returns added (with its slot), or says how it was already recorded.
    Probe Insert(std::uint64_t hash, std::uint64_t check, Slot& slot);

    // Marks the state added at this slot as lost, unless another state has taken the slot since.
    void MarkLost(Slot slot, std::uint64_t hash, std::uint64_t check);

private:
    struct Entry {
        std::uint64_t hash;
        std::uint64_t checkAndEpoch;
    };
    struct alignas(64) Bucket {
        Entry entries[4];
    };

    std::uint64_t FreshEpoch();
    void Wipe();

    Bucket* buckets_ = nullptr;
    std::size_t bytes_ = 0;
    std::uint64_t mask_;
    std::uint64_t nextEpoch_ = 1;
    std::uint64_t epoch_ = 0;     // marks the states seen by the current search
    std::uint64_t lostEpoch_ = 0; // marks the states proven lost for the current position
};

} // namespace solver
