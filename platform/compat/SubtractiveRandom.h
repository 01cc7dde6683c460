#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Knuth's subtractive generator over 55 words, seeded by a 32-bit integer. Every draw takes
// exactly one step, so a copy made by replaying the same number of draws continues identically.
// Copies are independent.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    // [0, 2^31 − 1)
    int32_t Next();
    // [0, max); max must not be negative.
    int32_t Next(int32_t max);
    // [min, max); equal bounds give min. min > max raises ArgumentOutOfRangeException.
    int32_t Next(int32_t min, int32_t max);
    // [0, 1)
    double NextDouble();

private:
    int32_t Step();

    std::array<int32_t, 56> _seedArray{};
    int _next = 0;
    int _nextPlus = 21;
};

}  // namespace platform
