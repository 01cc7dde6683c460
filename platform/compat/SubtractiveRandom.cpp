/*
 * Fills a 55-word table from the seed, then makes each draw by subtracting two table entries and
 * storing the difference back. Integer, ranged and floating-point draws share that step and so
 * advance one sequence.
 */
#include "platform/compat/SubtractiveRandom.h"

#include <cstdlib>

#include "platform/Exceptions.h"

namespace platform {

namespace {

constexpr int32_t kModulus = INT32_MAX;
constexpr int32_t kSeed = 161803398;

// Two's complement wrap, as the generator's reference arithmetic does for large seeds.
int32_t Minus(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // INT32_MIN has no positive counterpart, so INT32_MAX stands in for it. Seeds 5 and -5 give
    // the same sequence.
    const int32_t subtraction = seed == INT32_MIN ? INT32_MAX : std::abs(seed);
    int32_t mj = Minus(kSeed, subtraction);
    _seedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once, in the order 21, 42, 8
        // and so on.
        const int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = Minus(mj, mk);
        if (mk < 0) mk += kModulus;
        mj = _seedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            _seedArray[i] = Minus(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) _seedArray[i] += kModulus;
        }
    }
}

int32_t SubtractiveRandom::Step() {
    if (++_next >= 56) _next = 1;
    if (++_nextPlus >= 56) _nextPlus = 1;
    int32_t value = Minus(_seedArray[_next], _seedArray[_nextPlus]);
    // The result must stay below kModulus for NextDouble to stay below 1.
    if (value == kModulus) --value;
    if (value < 0) value += kModulus;
    _seedArray[_next] = value;
    return value;
}

double SubtractiveRandom::NextDouble() { return Step() * (1.0 / kModulus); }

int32_t SubtractiveRandom::Next() { return Step(); }

int32_t SubtractiveRandom::Next(int32_t max) {
    if (max < 0) throw ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.");
    return static_cast<int32_t>(NextDouble() * max);
}

int32_t SubtractiveRandom::Next(int32_t min, int32_t max) {
    if (min > max) throw ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
    // Widened first, since INT32_MIN to INT32_MAX spans 4294967295.
    const int64_t span = static_cast<int64_t>(max) - min;
    return static_cast<int32_t>(static_cast<int64_t>(NextDouble() * static_cast<double>(span)) + min);
}

}  // namespace platform
