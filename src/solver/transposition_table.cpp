#include "solver/transposition_table.h"

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace solver {

namespace {
constexpr std::uint64_t kEpochBits = 16;
constexpr std::uint64_t kEpochMask = (std::uint64_t{1} << kEpochBits) - 1;
} // namespace

TranspositionTable::TranspositionTable(int bucketBits)
    : bytes_((std::size_t{1} << bucketBits) * sizeof(Bucket)), mask_((std::uint64_t{1} << bucketBits) - 1) {
    // Every probe lands on a random line of a large table, so huge pages spare most of the TLB misses.
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t alignment = bytes_ >= kHugePage ? kHugePage : alignof(Bucket);
    void* memory = std::aligned_alloc(alignment, bytes_);
    while (memory == nullptr && bytes_ > sizeof(Bucket) * 1024) {
        // Short of memory: a smaller table only means more states searched twice.
        bytes_ /= 2;
        mask_ >>= 1;
        memory = std::aligned_alloc(alignment, bytes_);
    }
#ifdef MADV_HUGEPAGE
    if (bytes_ >= kHugePage) {
        madvise(memory, bytes_, MADV_HUGEPAGE);
    }
#endif
    std::memset(memory, 0, bytes_);
    buckets_ = static_cast<Bucket*>(memory);
}

TranspositionTable::~TranspositionTable() {
    std::free(buckets_);
}

TranspositionTable::TranspositionTable(TranspositionTable&& other) noexcept
    : buckets_(other.buckets_), bytes_(other.bytes_), mask_(other.mask_), epoch_(other.epoch_) {
    other.buckets_ = nullptr;
}

void TranspositionTable::Clear() {
    epoch_ = (epoch_ + 1) & kEpochMask;
    if (epoch_ == 0) {
        // The epoch counter wrapped: old marks could look current again, so wipe them for real.
        std::memset(static_cast<void*>(buckets_), 0, bytes_);
        epoch_ = 1;
    }
}

bool TranspositionTable::Insert(std::uint64_t hash, std::uint64_t check) {
    Bucket& bucket = buckets_[hash & mask_];
    const std::uint64_t tag = (check & ~kEpochMask) | epoch_;
    Entry* free = nullptr;
    for (Entry& entry : bucket.entries) {
        if ((entry.checkAndEpoch & kEpochMask) != epoch_) {
            if (free == nullptr) {
                free = &entry;
            }
        } else if (entry.hash == hash && entry.checkAndEpoch == tag) {
            return false;
        }
    }
    if (free == nullptr) {
        // A full bucket drops a state; at worst that state is searched again.
        free = &bucket.entries[(hash >> 60) & 3];
    }
    *free = Entry{hash, tag};
    return true;
}

} // namespace solver
