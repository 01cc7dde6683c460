/*
 * Does exact decimal arithmetic, parsing and printing on 96-bit mantissas, using a 256-bit integer
 * for intermediate results. Addition, multiplication and division compute a wide mantissa with its
 * scale, then pass both to Normalize, which rounds them back into range or throws. Parsing takes
 * the same path for text with fraction digits, and binary floating-point values are first printed
 * and then parsed. Results leave through FromParts, which checks the limits, or through the
 * private constructor where the limits already hold. A zero may carry a set sign flag, so printing
 * and comparison ask IsNegative instead of reading the flag.
 */
#include "platform/compat/Decimal.h"

#include <charconv>
#include <cmath>
#include <algorithm>

#include "platform/Exceptions.h"

namespace platform {

namespace {

using u128 = unsigned __int128;

constexpr const char* kOverflow = "Value was either too large or too small for a Decimal.";

// Unsigned 256-bit integer, little-endian limbs: wide enough for a 96-bit mantissa times 10^56.
struct U256 {
    uint64_t limb[4] = {0, 0, 0, 0};

    static U256 From(u128 v) {
        U256 r;
        r.limb[0] = static_cast<uint64_t>(v);
        r.limb[1] = static_cast<uint64_t>(v >> 64);
        return r;
    }
    bool IsZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    // Fits means below 2^96: the upper two limbs and the top half of limb 1 must be zero.
    bool FitsMantissa() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }
    u128 Low128() const { return (static_cast<u128>(limb[1]) << 64) | limb[0]; }
    bool IsOdd() const { return (limb[0] & 1) != 0; }

    // Multiplies in place, passing the high half of each 128-bit product to the next limb. A carry
    // out of the top limb is lost, so callers keep the product under 2^256.
    void MulSmall(uint64_t m) {
        u128 carry = 0;
        for (auto& l : limb) {
            const u128 p = static_cast<u128>(l) * m + carry;
            l = static_cast<uint64_t>(p);
            carry = p >> 64;
        }
    }
    void AddSmall(uint64_t a) {
        for (auto& l : limb) {
            const uint64_t before = l;
            l += a;
            // A sum smaller than the old limb means it wrapped, so 1 moves on to the next limb;
            // otherwise the addition is finished.
            if (l >= before) return;
            a = 1;
        }
    }
    // Long division from the top limb down, leaving the quotient in place and returning the
    // remainder. Since rem stays below d, each partial quotient fits in 64 bits.
    uint64_t DivSmall(uint64_t d) {
        u128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            const u128 cur = (rem << 64) | limb[i];
            limb[i] = static_cast<uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint64_t>(rem);
    }
};

int Compare(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
}

U256 Add(const U256& a, const U256& b) {
    U256 r;
    unsigned carry = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 s = static_cast<u128>(a.limb[i]) + b.limb[i] + carry;
        r.limb[i] = static_cast<uint64_t>(s);
        carry = static_cast<unsigned>(s >> 64);
    }
    return r;
}

U256 Sub(const U256& a, const U256& b) {  // a >= b
    U256 r;
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t bi = b.limb[i] + borrow;
        // The first test catches b.limb[i] + borrow wrapping to zero, when the limb is all ones
        // and a borrow came in. Comparing a with bi alone would miss that borrow.
        const bool wrap = (bi < borrow) || (a.limb[i] < bi);
        r.limb[i] = a.limb[i] - bi;
        borrow = wrap ? 1 : 0;
    }
    return r;
}

// Schoolbook product of 64-bit halves: a0*b0 stays in place, the two cross products move up one
// limb and a1*b1 moves up two. The result has at most 192 bits.
U256 Mul(u128 a, u128 b) {  // both at most 96 bits
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    U256 r = U256::From(static_cast<u128>(a0) * b0);
    U256 mid1 = U256::From(static_cast<u128>(a0) * b1);
    U256 mid2 = U256::From(static_cast<u128>(a1) * b0);
    for (U256* m : {&mid1, &mid2}) {
        // Limbs are moved from the top down so that none is overwritten before it has been copied.
        m->limb[3] = m->limb[2];
        m->limb[2] = m->limb[1];
        m->limb[1] = m->limb[0];
        m->limb[0] = 0;
        r = Add(r, *m);
    }
    U256 high = U256::From(static_cast<u128>(a1) * b1);
    high.limb[3] = high.limb[1];
    high.limb[2] = high.limb[0];
    high.limb[1] = high.limb[0] = 0;
    return Add(r, high);
}

// n / d by shift and subtract; d is at most 96 bits, so the remainder fits in 128.
u128 DivMod(const U256& n, u128 d, U256& quotient) {
    quotient = U256{};
    u128 rem = 0;
    for (int bit = 255; bit >= 0; --bit) {
        // Brings down the next bit of n. As rem was below d, the shifted value stays under 2^97.
        rem = (rem << 1) | ((n.limb[bit / 64] >> (bit % 64)) & 1);
        if (rem >= d) {
            rem -= d;
            quotient.limb[bit / 64] |= static_cast<uint64_t>(1) << (bit % 64);
        }
    }
    return rem;
}

// Multiplies by 10^powers. Callers ask for at most 28 powers, so a 96-bit mantissa grows to about
// 190 bits.
U256 ScaleUp(u128 mantissa, int powers) {
    U256 r = U256::From(mantissa);
    for (int i = 0; i < powers; ++i) r.MulSmall(10);
    return r;
}

// Brings a value to at most 96 bits and scale 28, dropping digits with rounding half to even.
// `sticky` says that nonzero digits were already dropped below the value.
Decimal Normalize(U256 value, int scale, bool negative, bool sticky = false) {
    while (scale > 28 || !value.FitsMantissa()) {
        // With no fraction digits left to drop, the integer part itself is too wide.
        if (scale == 0) throw OverflowException(kOverflow);
        const uint64_t digit = value.DivSmall(10);
        --scale;
        const bool last = scale <= 28 && value.FitsMantissa();
        if (last) {
            // Rounding waits for the last dropped digit, because rounding at each step could round
            // twice. From scale 30, mantissa 250 drops 0 and then 5, an exact tie, and stays at
            // the even 2; 251 drops 1 first, which sets sticky, and becomes 3.
            if (digit > 5 || (digit == 5 && (sticky || value.IsOdd()))) value.AddSmall(1);
            sticky = false;
            continue;  // rounding up may carry past 96 bits: the loop looks again
        }
        sticky = sticky || digit != 0;
    }
    return Decimal::FromParts(value.Low128(), scale, negative);
}

// Drops `digits` digits with the given midpoint rule.
U256 DropDigits(U256 value, int digits, MidpointRounding mode) {
    bool sticky = false;
    uint64_t last = 0;
    for (int i = 0; i < digits; ++i) {
        // Once the loop ends, last holds the highest dropped digit and sticky tells whether a
        // lower one was nonzero. For 2.51 to zero decimals, last is 5 and sticky is true, so the
        // result is 3.
        if (i > 0) sticky = sticky || last != 0;
        last = value.DivSmall(10);
    }
    if (digits > 0) {
        // An exact tie such as 2.5 gives 3 with AwayFromZero; with another mode it goes to the
        // even neighbour, 2.
        const bool up = last > 5 || (last == 5 && (sticky || mode == MidpointRounding::AwayFromZero || value.IsOdd()));
        if (up) value.AddSmall(1);
    }
    return value;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

enum class ParseResult { Ok, Format, Overflow };

// Reads the text as digits times 10^exponent and writes result only when it returns Ok. For
// "12.5e1" the digits are 125 and the exponent goes from -1 to 0, giving 125.
ParseResult ParseInvariant(std::string_view text, Decimal& result) {
    size_t i = 0, n = text.size();
    while (i < n && IsSpace(text[i])) ++i;
    while (n > i && IsSpace(text[n - 1])) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;  // significant digits, no leading zeros
    int64_t exponent = 0;
    bool anyDigit = false;
    bool sticky = false;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        anyDigit = true;
        if (digits.empty() && text[i] == '0') continue;
        // Keeps 64 significant digits, which fit in 256 bits. Later integer digits only raise the
        // exponent, and a nonzero one is remembered in sticky for the rounding.
        if (digits.size() < 64) digits += text[i];
        else {
            ++exponent;
            sticky = sticky || text[i] != '0';
        }
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
            anyDigit = true;
            if (digits.size() < 64) {
                // Zeros right after the point count in the exponent though they are not stored:
                // "0.05" gives digits "5" and exponent -2.
                --exponent;
                if (!digits.empty() || text[i] != '0') digits += text[i];
            } else {
                sticky = sticky || text[i] != '0';
            }
        }
    }
    if (!anyDigit) return ParseResult::Format;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i >= n || text[i] < '0' || text[i] > '9') return ParseResult::Format;
        int64_t e = 0;
        // The cap keeps a long exponent from overflowing e while its remaining digits are still
        // consumed.
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) e = std::min<int64_t>(e * 10 + (text[i] - '0'), 100000);
        exponent += negativeExponent ? -e : e;
    }
    if (i != n) return ParseResult::Format;
    if (digits.empty()) {
        // Zero keeps its written scale, limited to 28: "0.00" has scale 2.
        result = Decimal::FromParts(0, static_cast<int>(std::clamp<int64_t>(-exponent, 0, 28)), negative);
        return ParseResult::Ok;
    }
    // The first stored digit is not zero, so 30 or more integer digits exceed the maximum. Leaving
    // here also bounds the multiplications below.
    if (exponent > 0 && static_cast<int64_t>(digits.size()) + exponent > 29) return ParseResult::Overflow;
    U256 value;
    for (char c : digits) {
        value.MulSmall(10);
        value.AddSmall(static_cast<uint64_t>(c - '0'));
    }
    if (exponent >= 0) {
        for (int64_t k = 0; k < exponent; ++k) value.MulSmall(10);
        if (!value.FitsMantissa()) return ParseResult::Overflow;
        result = Decimal::FromParts(value.Low128(), 0, negative);
        return ParseResult::Ok;
    }
    // Far below the smallest step everything rounds to zero.
    if (-exponent - static_cast<int64_t>(digits.size()) > 29) {
        result = Decimal::FromParts(0, 28, negative);
        return ParseResult::Ok;
    }
    // Normalize reports overflow by throwing; turning that into a result code lets TryParse return
    // false.
    try {
        result = Normalize(value, static_cast<int>(-exponent), negative, sticky);
    } catch (const OverflowException&) {
        return ParseResult::Overflow;
    }
    return ParseResult::Ok;
}

// A zero mantissa ends at scale 0, since zero divides by ten at each step.
Decimal StripTrailingZeros(Decimal value) {
    Decimal::Mantissa m = value.MantissaValue();
    int scale = value.Scale();
    while (scale > 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    return Decimal::FromParts(m, scale, value.IsNegative());
}

template <class F>
Decimal FromBinary(F value, int significantDigits) {
    // As a double the limit literal is exactly 2^96, the first value that no longer fits, hence >=
    // and not >.
    if (!std::isfinite(value) || std::fabs(static_cast<double>(value)) >= 7.9228162514264337593543950335e28) {
        throw OverflowException(kOverflow);
    }
    if (value == 0) return Decimal::Zero;
    char buffer[64];
    // Scientific with n-1 decimals gives n significant digits, correctly rounded at the value's width.
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    // The double 0.1 prints as 1.00000000000000e-01, parses to mantissa 10^14 at scale 15, and is
    // stripped to mantissa 1 at scale 1.
    return StripTrailingZeros(Decimal::Parse(std::string_view(buffer, res.ptr - buffer)));
}

}  // namespace

// The checked way to build a value from raw parts; the private constructor tests nothing.
Decimal Decimal::FromParts(Mantissa mantissa, int scale, bool negative) {
    if (mantissa > MaxMantissa) throw OverflowException(kOverflow);
    if (scale < 0 || scale > 28) throw ArgumentOutOfRangeException("scale", "Decimal's scale value must be between 0 and 28, inclusive.");
    return Decimal(mantissa, static_cast<uint8_t>(scale), negative);
}

Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }

Decimal Decimal::FromFloat(float value) { return FromBinary(value, 7); }

Decimal Decimal::Parse(std::string_view text) {
    Decimal result;
    switch (ParseInvariant(text, result)) {
        case ParseResult::Ok: return result;
        case ParseResult::Overflow: throw OverflowException(kOverflow);
        case ParseResult::Format: break;
    }
    throw FormatException(kBadInputFormat);
}

bool Decimal::TryParse(std::string_view text, Decimal& result) {
    Decimal parsed;
    if (ParseInvariant(text, parsed) != ParseResult::Ok) return false;
    result = parsed;
    return true;
}

// Collects digits lowest first and pads with zeros until one stands before the point. Mantissa 5
// at scale 2 becomes "500", read backwards as "0.05".
std::string Decimal::ToString() const {
    std::string digits;
    Mantissa m = _mantissa;
    do {
        digits += static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m != 0);
    while (static_cast<int>(digits.size()) <= _scale) digits += '0';
    std::string out;
    if (IsNegative()) out += '-';
    for (size_t k = digits.size(); k-- > 0;) {
        out += digits[k];
        if (k == static_cast<size_t>(_scale) && k != 0) out += '.';
    }
    return out;
}

// Going through the exact text means a single rounding; converting the mantissa and then dividing
// by a power of ten could round twice.
double Decimal::ToDouble() const {
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float Decimal::ToFloat() const {
    const std::string text = ToString();
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int64_t Decimal::ToInt64() const {
    const Decimal whole = Round(*this, 0, MidpointRounding::ToEven);
    // The negative range reaches one further, to 2^63. Negating in unsigned 128-bit arithmetic and
    // then narrowing yields INT64_MIN without signed overflow.
    const Mantissa limit = whole._negative ? static_cast<Mantissa>(INT64_MAX) + 1 : static_cast<Mantissa>(INT64_MAX);
    if (whole._mantissa > limit) throw OverflowException("Value was either too large or too small for an Int64.");
    return whole._negative ? static_cast<int64_t>(static_cast<Mantissa>(0) - whole._mantissa)
                           : static_cast<int64_t>(whole._mantissa);
}

int32_t Decimal::ToInt32() const {
    const int64_t value = Round(*this, 0, MidpointRounding::ToEven).ToInt64();
    // The test follows rounding, so 2147483647.5 goes to the even 2147483648 and throws.
    if (value < INT32_MIN || value > INT32_MAX) throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(value);
}

// Integer division cuts toward zero for both signs: -1.9 becomes -1.
Decimal Decimal::Truncate(Decimal value) {
    Mantissa m = value._mantissa;
    for (int i = 0; i < value._scale; ++i) m /= 10;
    return Decimal(m, 0, value._negative);
}

Decimal Decimal::Round(Decimal value, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > 28) throw ArgumentOutOfRangeException("decimals", "Decimal can only round to between 0 and 28 digits of precision.");
    // A value with few enough decimals is returned as it is, not padded: 1.5 rounded to 3 decimals
    // still prints "1.5".
    if (value._scale <= decimals) return value;
    const U256 rounded = DropDigits(U256::From(value._mantissa), value._scale - decimals, mode);
    // At least one digit was dropped, so even after rounding up the mantissa fits and needs no
    // check.
    return Decimal(rounded.Low128(), static_cast<uint8_t>(decimals), value._negative);
}

Decimal Decimal::operator-() const { return Decimal(_mantissa, _scale, !_negative); }

Decimal Decimal::operator+(const Decimal& other) const {
    // Both mantissas are brought to the larger scale, so 1.50 + 2.5 adds 150 and 250 and prints
    // "4.00".
    const int scale = std::max(_scale, other._scale);
    const U256 a = ScaleUp(_mantissa, scale - _scale);
    const U256 b = ScaleUp(other._mantissa, scale - other._scale);
    if (_negative == other._negative) return Normalize(Add(a, b), scale, _negative);
    const int cmp = Compare(a, b);
    // Opposite values cancel to a zero without sign that keeps the scale.
    if (cmp == 0) return Decimal(0, static_cast<uint8_t>(scale), false);
    // Sub needs the larger magnitude first, and the result takes that operand's sign.
    return cmp > 0 ? Normalize(Sub(a, b), scale, _negative) : Normalize(Sub(b, a), scale, other._negative);
}

Decimal Decimal::operator-(const Decimal& other) const { return *this + -other; }

Decimal Decimal::operator*(const Decimal& other) const {
    // The scales add up to at most 56, and Normalize brings them back to 28.
    return Normalize(Mul(_mantissa, other._mantissa), _scale + other._scale, _negative != other._negative);
}

Decimal Decimal::operator/(const Decimal& other) const {
    if (other._mantissa == 0) throw DivideByZeroException();
    const bool negative = _negative != other._negative;
    int scale = _scale - other._scale;
    U256 numerator = U256::From(_mantissa);
    // A negative scale is moved into the numerator: 1 / 0.5 starts at scale -1, so it divides 10
    // by 5 and gives 2 at scale 0.
    if (scale < 0) {
        numerator = ScaleUp(_mantissa, -scale);
        scale = 0;
    }
    U256 q;
    u128 rem = DivMod(numerator, other._mantissa, q);
    // The quotient must lose digits, so the remainder is passed as sticky; an apparent tie with
    // something left over then rounds up.
    if (!q.FitsMantissa()) return Normalize(q, scale, negative, rem != 0);
    // Add digits while the remainder is not zero and another digit fits.
    while (rem != 0 && scale < 28) {
        U256 next = q;
        next.MulSmall(10);
        // One step of long division: rem is below the divisor, so the product fits in 128 bits and
        // the new digit is 0 to 9. For 1 / 8 the steps yield 1, 2 and 5, ending at 0.125.
        const u128 wide = rem * 10;
        next.AddSmall(static_cast<uint64_t>(wide / other._mantissa));
        if (!next.FitsMantissa()) break;
        q = next;
        rem = wide % other._mantissa;
        ++scale;
    }
    if (rem != 0) {
        const u128 twice = rem * 2;
        // Comparing twice the remainder with the divisor rounds half to even without another
        // digit: 2 / 3 leaves 2, and 4 > 3 turns the last 6 into 7. A carry past 96 bits is left
        // to Normalize.
        if (twice > other._mantissa || (twice == other._mantissa && q.IsOdd())) q.AddSmall(1);
    }
    return Normalize(q, scale, negative);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    // IsNegative treats a zero with the sign flag set as plain zero, so the two compare equal.
    const bool aNeg = IsNegative(), bNeg = other.IsNegative();
    if (aNeg != bNeg) return aNeg ? std::strong_ordering::less : std::strong_ordering::greater;
    const int scale = std::max(_scale, other._scale);
    const int cmp = Compare(ScaleUp(_mantissa, scale - _scale), ScaleUp(other._mantissa, scale - other._scale));
    // Among negatives the larger magnitude is the smaller value, so the order flips.
    const int signedCmp = aNeg ? -cmp : cmp;
    return signedCmp < 0 ? std::strong_ordering::less : (signedCmp > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

}  // namespace platform
