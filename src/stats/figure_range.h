#pragma once

#include <algorithm>

// The range of every stored count, score, move count and time: far beyond what any player reaches, and
// small enough that the sum of the two draw modes and every step of the arithmetic stays inside an int.
namespace FigureRange {

constexpr int kMax = 1'000'000'000;

// value held to 0..kMax.
constexpr int Clamp(int value) {
    return std::clamp(value, 0, kMax);
}

// a + b held to 0..kMax, for a and b already in range or any step size.
constexpr int Add(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, kMax));
}

} // namespace FigureRange
