#pragma once

#include <cstdint>

namespace platform {

enum class MidpointRounding : uint8_t { ToEven = 0, AwayFromZero = 1 };

// Rounding and conversions with the managed runtime's rules. Plain C++ casts of out-of-range
// floating values are undefined; the truncations here saturate instead.
class Math {
public:
    // Halves go to the even neighbour unless asked otherwise: Round(2.5) is 2, Round(3.5) is 4.
    static double Round(double value, MidpointRounding mode = MidpointRounding::ToEven);
    // Rounds to a number of decimals (0-15) by scaling with a power of ten.
    static double Round(double value, int decimals, MidpointRounding mode = MidpointRounding::ToEven);
    // Toward zero, saturating at the type's ends; NaN gives 0.
    static int32_t TruncateToInt32(double value);
    static int64_t TruncateToInt64(double value);
};

}  // namespace platform
