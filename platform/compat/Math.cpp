/*
 * Rounds doubles to an integer or to a number of decimals, with a choice of how halves go.
 */
#include "platform/compat/Math.h"

#include <cmath>

#include "platform/Exceptions.h"

namespace platform {

double Math::Round(double value, MidpointRounding mode) {
    // nearbyint follows the current floating-point rounding mode, which by default sends halves to
    // even.
    return mode == MidpointRounding::AwayFromZero ? std::round(value) : std::nearbyint(value);
}

double Math::Round(double value, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > 15) {
        throw ArgumentOutOfRangeException("decimals", "Rounding digits must be between 0 and 15, inclusive.");
    }
    if (!std::isfinite(value)) return value;
    const double power = std::pow(10.0, decimals);
    const double scaled = value * power;
    // Beyond 2^52 a double has no fraction left to round.
    if (std::fabs(scaled) >= 4503599627370496.0) return value;
    // 1.25 to one decimal scales to 12.5 and gives 1.2 to even, 1.3 away from zero.
    return Round(scaled, mode) / power;
}

}  // namespace platform
