#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace platform {

enum class MidpointRounding : uint8_t { ToEven = 0, AwayFromZero = 1 };

// Rounding and conversions with the managed runtime's rules. Plain C++ casts of out-of-range or
// NaN floating values are undefined; TruncateTo saturates instead, and is the one conversion for
// floating values that come from outside, from designers or from arithmetic on them.
class Math {
public:
    // Halves go to the even neighbour unless asked otherwise: Round(2.5) is 2, Round(3.5) is 4.
    static double Round(double value, MidpointRounding mode = MidpointRounding::ToEven);
    // Rounds to a number of decimals (0-15) by scaling with a power of ten.
    static double Round(double value, int decimals, MidpointRounding mode = MidpointRounding::ToEven);
    // Toward zero, saturating at T's ends; NaN gives whenNaN. Round, floor or ceil first for those.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static T TruncateTo(double value, T whenNaN = T{}) {
        if (std::isnan(value)) return whenNaN;
        // A max that a double cannot hold rounds up to 2^63 or 2^64, the first value past the
        // range; the mins are exact. So every value strictly between the two converts.
        if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        return static_cast<T>(value);
    }
};

}  // namespace platform
