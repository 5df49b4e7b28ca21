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
    Clear();
}

TranspositionTable::~TranspositionTable() {
    std::free(buckets_);
}

TranspositionTable::TranspositionTable(TranspositionTable&& other) noexcept
    : buckets_(other.buckets_), bytes_(other.bytes_), mask_(other.mask_), nextEpoch_(other.nextEpoch_),
      epoch_(other.epoch_), lostEpoch_(other.lostEpoch_) {
    other.buckets_ = nullptr;
}

void TranspositionTable::Wipe() {
    std::memset(static_cast<void*>(buckets_), 0, bytes_);
    nextEpoch_ = 1;
}

std::uint64_t TranspositionTable::FreshEpoch() {
    if (nextEpoch_ == kEpochMask) {
        // The epoch counter wrapped: old marks could look current again, so wipe them for real. Losses
        // proven so far are forgotten with them, which only costs searching them again.
        Wipe();
        lostEpoch_ = nextEpoch_++;
    }
    return nextEpoch_++;
}

void TranspositionTable::Clear(std::uint64_t searches) {
    if (nextEpoch_ + 2 + searches > kEpochMask) {
        Wipe();
    }
    lostEpoch_ = FreshEpoch();
    epoch_ = FreshEpoch();
}

void TranspositionTable::ForgetSeen() {
    epoch_ = FreshEpoch();
}

TranspositionTable::Probe TranspositionTable::Insert(std::uint64_t hash, std::uint64_t check, Slot& slot) {
    const std::uint64_t bucketIndex = hash & mask_;
    Bucket& bucket = buckets_[bucketIndex];
    const std::uint64_t checkBits = check & ~kEpochMask;
    int free = -1;
    for (int i = 0; i < 4; ++i) {
        const Entry& entry = bucket.entries[i];
        const std::uint64_t epoch = entry.checkAndEpoch & kEpochMask;
        if (epoch != epoch_ && epoch != lostEpoch_) {
            if (free < 0) {
                free = i;
            }
        } else if (entry.hash == hash && (entry.checkAndEpoch & ~kEpochMask) == checkBits) {
            return epoch == lostEpoch_ ? Probe::lost : Probe::seen;
        }
    }
    if (free < 0) {
        // A full bucket drops a state; at worst that state is searched again.
        free = static_cast<int>((hash >> 60) & 3);
    }
    bucket.entries[free] = Entry{hash, checkBits | epoch_};
    slot = bucketIndex << 2 | static_cast<std::uint64_t>(free);
    return Probe::added;
}

void TranspositionTable::MarkLost(Slot slot, std::uint64_t hash, std::uint64_t check) {
    Entry& entry = buckets_[slot >> 2].entries[slot & 3];
    if (entry.hash == hash && entry.checkAndEpoch == ((check & ~kEpochMask) | epoch_)) {
        entry.checkAndEpoch = (check & ~kEpochMask) | lostEpoch_;
    }
}

} // namespace solver
