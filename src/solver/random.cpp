/*
 * Expands a 64-bit seed into four state words with SplitMix64, then steps them with xoshiro256**.
 */
#include "solver/random.h"

namespace solver {

namespace {
std::uint64_t Rotate(std::uint64_t x, int k) {
    // k must be 1 to 63, since shifting by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
} // namespace

Random::Random(std::uint64_t seed) {
    for (auto& word : state_) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
    }
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
    // Taken before state_[1] changes, because state_[2] is mixed with the old value.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotate(state_[3], 45);
    return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % bound);
    while (true) {
        const std::uint64_t value = Next() >> 32;
        // For bound 10 the limit is 4294967290: the six values from there up would favour
        // remainders 0 to 5, so they are drawn again.
        if (value < limit) {
            return static_cast<std::uint32_t>(value % bound);
        }
    }
}

} // namespace solver
