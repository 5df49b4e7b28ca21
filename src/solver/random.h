#pragma once

#include <cstdint>

namespace solver {

// A small seeded generator with the same sequence on every platform, so deal tables can be rebuilt exactly.
class Random {
public:
    // Seeds the sequence; equal seeds give equal sequences.
    explicit Random(std::uint64_t seed);

    // The next 64 random bits.
    std::uint64_t Next();

    // A uniform integer in [0, bound), bound > 0.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state_[4];
};

} // namespace solver
