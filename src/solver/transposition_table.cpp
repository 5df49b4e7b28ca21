#include "solver/transposition_table.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace solver {

namespace {
constexpr std::uint64_t kEpochBits = 16;
constexpr std::uint64_t kEpochMask = (std::uint64_t{1} << kEpochBits) - 1;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
} // namespace

// How likely a state never reached is taken for one reached (seen, which skips it, or lost, which could make
// a winnable position read lost). A probe compares its state with at most five entries of one bucket, all
// sharing the bucket's index bits. Those entries keep hash bits from startBits up to startBits + 32 and
// the check's top 48 bits, independent hashes of the state; of these, the bits above the index are new, at
// least 48 + 32 - (maxBits - startBits) of them, 68 for the solver's tables (index bits 10 to 22). So a
// probe (an Insert, Contains or MarkLost) matches a wrong state with odds below 5 * 2^-68, about 1.7e-20.
// A state of the search makes at most fifteen probes (its own, at most nine draw positions in draw three,
// four states with a column top up, one MarkLost), so a solve of 3e9 states, some five minutes of
// searching and far beyond any budget the game or the tools give, stays below 1e-9; the constructor keeps
// maxBits - startBits within 12 so that it holds.

TranspositionTable::TranspositionTable(int maxBucketBits, int startBucketBits)
    : maxBits_(std::max(maxBucketBits, 0)),
      startBits_(std::clamp(startBucketBits, std::max(maxBucketBits, 0) - 12, std::max(maxBucketBits, 0))) {
    // The whole table is reserved at once but untouched pages cost nothing, so a solver that only meets
    // easy positions stays small; the spare huge page of room lets the table start on a huge-page boundary.
    std::size_t bytes = (std::size_t{1} << maxBits_) * sizeof(Bucket);
    while (true) {
        mappedBytes_ = bytes + kHugePage;
        mapping_ = mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapping_ != MAP_FAILED || maxBits_ <= startBits_) {
            break;
        }
        // Short of address space: a smaller table only means more states searched twice.
        --maxBits_;
        bytes /= 2;
    }
    if (mapping_ == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const auto address = reinterpret_cast<std::uintptr_t>(mapping_);
    buckets_ = reinterpret_cast<Bucket*>((address + kHugePage - 1) & ~(kHugePage - 1));
    bits_ = startBits_;
    mask_ = (std::uint64_t{1} << bits_) - 1;
    touched_ = mask_ + 1;
    Clear();
}

TranspositionTable::~TranspositionTable() {
    if (mapping_ != nullptr) {
        munmap(mapping_, mappedBytes_);
    }
}

TranspositionTable::TranspositionTable(TranspositionTable&& other) noexcept
    : mapping_(other.mapping_), mappedBytes_(other.mappedBytes_), buckets_(other.buckets_),
      bits_(other.bits_), maxBits_(other.maxBits_), startBits_(other.startBits_), mask_(other.mask_),
      touched_(other.touched_), used_(other.used_), lost_(other.lost_), nextEpoch_(other.nextEpoch_),
      epoch_(other.epoch_), lostEpoch_(other.lostEpoch_) {
    other.mapping_ = nullptr;
}

void TranspositionTable::Wipe() {
    // Buckets beyond the current size are zeroed when the table grows over them.
    std::memset(static_cast<void*>(buckets_), 0, (mask_ + 1) * sizeof(Bucket));
    nextEpoch_ = 1;
}

std::uint64_t TranspositionTable::FreshEpoch() {
    if (nextEpoch_ == kEpochMask) {
        // The epoch counter wrapped: old marks could look current again, so wipe them for real. Losses
        // proven so far are forgotten with them, which only costs searching them again.
        Wipe();
        used_ = lost_ = 0;
        lostEpoch_ = nextEpoch_++;
    }
    return nextEpoch_++;
}

void TranspositionTable::Clear(std::uint64_t searches) {
    bits_ = startBits_;
    mask_ = (std::uint64_t{1} << bits_) - 1;
    if (nextEpoch_ + 2 + searches > kEpochMask) {
        Wipe();
    }
    used_ = lost_ = 0;
    lostEpoch_ = FreshEpoch();
    epoch_ = FreshEpoch();
}

void TranspositionTable::ForgetSeen() {
    epoch_ = FreshEpoch();
    used_ = lost_;
}

// Doubles the table: the upper half is emptied (marks left there by earlier positions could look current),
// then each live entry whose next hash bit is set moves up to the same place in its new bucket.
void TranspositionTable::Grow() {
    const std::uint64_t half = mask_ + 1;
    if (half < touched_) {
        std::memset(static_cast<void*>(buckets_ + half), 0, std::min(half, touched_ - half) * sizeof(Bucket));
    }
#ifdef MADV_HUGEPAGE
    // Every probe lands on a random line of a large table, so huge pages spare most of the TLB misses; a
    // small table fits the TLB anyway and is spared the cost of clearing a whole huge page.
    if (half * sizeof(Bucket) == kHugePage) {
        madvise(buckets_, (std::size_t{1} << maxBits_) * sizeof(Bucket), MADV_HUGEPAGE);
    }
#endif
    const int bit = bits_ - startBits_;
    for (std::uint64_t i = 0; i < half; ++i) {
        Bucket& low = buckets_[i];
        Bucket& high = buckets_[i + half];
        for (int j = 0; j < kWays; ++j) {
            const std::uint64_t epoch = low.checkAndEpoch[j] & kEpochMask;
            if ((low.tag[j] >> bit & 1) != 0 && (epoch == epoch_ || epoch == lostEpoch_)) {
                high.checkAndEpoch[j] = low.checkAndEpoch[j];
                high.tag[j] = low.tag[j];
                low.checkAndEpoch[j] = 0;
            }
        }
    }
    ++bits_;
    mask_ = mask_ << 1 | 1;
    touched_ = std::max(touched_, mask_ + 1);
}

TranspositionTable::Probe TranspositionTable::Insert(std::uint64_t hash, std::uint64_t check) {
    Bucket& bucket = buckets_[hash & mask_];
    const std::uint64_t checkBits = check & ~kEpochMask;
    const auto tag = static_cast<std::uint32_t>(hash >> startBits_);
    int free = -1;
    for (int i = 0; i < kWays; ++i) {
        const std::uint64_t epoch = bucket.checkAndEpoch[i] & kEpochMask;
        if (epoch != epoch_ && epoch != lostEpoch_) {
            if (free < 0) {
                free = i;
            }
        } else if (bucket.tag[i] == tag && (bucket.checkAndEpoch[i] & ~kEpochMask) == checkBits) {
            return epoch == lostEpoch_ ? Probe::lost : Probe::seen;
        }
    }
    if (free < 0) {
        // A full bucket drops a state; at worst that state is searched again.
        free = static_cast<int>((hash >> 32) * kWays >> 32);
        bucket.checkAndEpoch[free] = checkBits | epoch_;
        bucket.tag[free] = tag;
        return Probe::added;
    }
    bucket.checkAndEpoch[free] = checkBits | epoch_;
    bucket.tag[free] = tag;
    if (++used_ * 2 > Capacity() && bits_ < maxBits_) {
        Grow();
    }
    return Probe::added;
}

bool TranspositionTable::Contains(std::uint64_t hash, std::uint64_t check) const {
    const Bucket& bucket = buckets_[hash & mask_];
    const std::uint64_t checkBits = check & ~kEpochMask;
    const auto tag = static_cast<std::uint32_t>(hash >> startBits_);
    for (int i = 0; i < kWays; ++i) {
        const std::uint64_t epoch = bucket.checkAndEpoch[i] & kEpochMask;
        if ((epoch == epoch_ || epoch == lostEpoch_) && bucket.tag[i] == tag &&
            (bucket.checkAndEpoch[i] & ~kEpochMask) == checkBits) {
            return true;
        }
    }
    return false;
}

void TranspositionTable::MarkLost(std::uint64_t hash, std::uint64_t check) {
    Bucket& bucket = buckets_[hash & mask_];
    const std::uint64_t seen = (check & ~kEpochMask) | epoch_;
    const auto tag = static_cast<std::uint32_t>(hash >> startBits_);
    for (int i = 0; i < kWays; ++i) {
        if (bucket.tag[i] == tag && bucket.checkAndEpoch[i] == seen) {
            bucket.checkAndEpoch[i] = (check & ~kEpochMask) | lostEpoch_;
            ++lost_;
            return;
        }
    }
}

} // namespace solver
