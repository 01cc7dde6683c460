#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/compat/Math.h"

namespace platform {

// An exact base-ten number: a 96-bit mantissa, a sign and a scale of 0-28 (value = mantissa ×
// 10^-scale). Results keep as many digits as fit (28-29 significant) and round half to even;
// a result beyond ±79,228,162,514,264,337,593,543,950,335 raises OverflowException.
class Decimal {
public:
    using Mantissa = unsigned __int128;
    static constexpr Mantissa MaxMantissa = (static_cast<Mantissa>(1) << 96) - 1;

    constexpr Decimal() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value)  // NOLINT: integers convert implicitly and exactly
        : _mantissa(value < 0 ? static_cast<Mantissa>(0) - static_cast<Mantissa>(value) : static_cast<Mantissa>(value)),
          _negative(value < 0) {}

    // Rounds to 15 (double) or 7 (float) significant digits, ties to even, and drops trailing
    // zeros: the float 0.1 becomes 0.1. NaN, infinities and values out of range raise OverflowException.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);
    // Raises OverflowException when the mantissa exceeds 96 bits and ArgumentOutOfRangeException
    // when the scale exceeds 28.
    static Decimal FromParts(Mantissa mantissa, int scale, bool negative);

    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;
    static const Decimal MaxValue;
    static const Decimal MinValue;

    // Invariant text: white space around, a leading sign, a point and an exponent are allowed.
    // Bad text raises FormatException, a value out of range OverflowException; digits beyond
    // what fits round half to even.
    static Decimal Parse(std::string_view text);
    static bool TryParse(std::string_view text, Decimal& result);

    // The invariant text, keeping the scale: 1.50 stays "1.50".
    std::string ToString() const;

    double ToDouble() const;  // the nearest double
    float ToFloat() const;    // the nearest float
    // Halves to even; out of range raises OverflowException.
    int64_t ToInt64() const;
    int32_t ToInt32() const;

    static Decimal Truncate(Decimal value);
    static Decimal Round(Decimal value, int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);

    constexpr Mantissa MantissaValue() const { return _mantissa; }
    constexpr int Scale() const { return _scale; }
    constexpr bool IsNegative() const { return _negative && _mantissa != 0; }

    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    // Division by zero raises DivideByZeroException.
    Decimal operator/(const Decimal& other) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    // By value: 1.50 equals 1.5.
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }
    std::strong_ordering operator<=>(const Decimal& other) const;

private:
    constexpr Decimal(Mantissa mantissa, uint8_t scale, bool negative)
        : _mantissa(mantissa), _scale(scale), _negative(negative) {}

    Mantissa _mantissa = 0;
    uint8_t _scale = 0;
    bool _negative = false;

};

inline constexpr Decimal Decimal::Zero{0};
inline constexpr Decimal Decimal::One{1};
inline constexpr Decimal Decimal::MinusOne{-1};
inline constexpr Decimal Decimal::MaxValue{Decimal::MaxMantissa, 0, false};
inline constexpr Decimal Decimal::MinValue{Decimal::MaxMantissa, 0, true};

}  // namespace platform
