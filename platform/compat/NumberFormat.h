#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/compat/Culture.h"
#include "platform/compat/Decimal.h"

namespace platform {

// One number as text, by a format:
// - empty, "G" or "R": the default text. Integers in plain digits; floats and doubles in the
//   shortest digits that read back at their own width, in exponent form ("1.7E+12", "1E-05") when
//   the decimal exponent is at least max(digit count, 7) for a float or max(digit count, 15) for
//   a double, or at most -5; "-0", and the culture's NaN and infinity symbols. Decimals keep
//   their scale. "Gn" rounds to n significant digits.
// - "Dn" (integers only; -5 with "D2" is "-05"), "Nn" (grouped), "Fn" (fixed), "Xn"/"xn" (hex,
//   negatives in two's complement at the integer's width). N and F round the exact value, halves
//   away from zero.
// - custom: "0", "#", ".", "," (grouping between placeholders, scaling by 1000 before the point
//   or at the end), "%", quoted literals, "\x" and up to three ";" sections. A double is first cut
//   to 15 significant digits and a float to 7; then halves round away from zero. 1.005 with
//   "0.00" gives "1.01".
// A negative value that rounds to zero prints no sign. A bad format raises FormatException.
class NumberFormat {
public:
    static std::string Format(int64_t value, std::string_view format, const Culture& culture, int bitWidth = 64);
    static std::string Format(uint64_t value, std::string_view format, const Culture& culture, int bitWidth = 64);
    static std::string Format(double value, std::string_view format, const Culture& culture);
    static std::string Format(float value, std::string_view format, const Culture& culture);
    static std::string Format(const Decimal& value, std::string_view format, const Culture& culture);
};

}  // namespace platform
