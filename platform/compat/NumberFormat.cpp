/*
 * Formats numbers with standard ("N2") and custom ("#,##0.##") format strings. Every Format
 * overload fills a Source and calls Apply, which settles NaN and infinities and then picks
 * ApplyStandard or ApplyCustom. Most paths turn the value into a Number, a string of decimal
 * digits with a point position, so rounding works on decimal digits and not on binary fractions.
 * RoundAt has to run before FixedText or Emit, since those cut surplus digits without rounding.
 * Hexadecimal and the default text of a decimal bypass Number.
 */
#include "platform/compat/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/Exceptions.h"

namespace platform {

namespace {

constexpr const char* kBadSpecifier = "Format specifier was invalid.";

// value = 0.digits × 10^point; digits carry no leading or trailing zeros and are empty for zero.
struct Number {
    // May stay set when the digits are empty, so Negative checks both before writing a sign.
    bool negative = false;
    std::string digits;
    // Counts from the first digit and may lie outside the digits: 1200 is "12" with point 4, and
    // 0.05 is "5" with point -1.
    int point = 0;
};

// Dropping trailing zeros leaves the point alone because it is counted from the left. Leading
// zeros are the caller's job. Zero gets point 0, so the integer loops that run up to the point
// produce no digits for it.
void Trim(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.point = 0;
}

Number FromUnsigned(uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        // Taken before trimming, while the digit count still equals the number of integer places.
        n.point = static_cast<int>(n.digits.size());
        Trim(n);
    }
    return n;
}

// Peels digits off the low end of the mantissa, then moves the point left by the scale: mantissa
// 1250 with scale 2 starts as "1250" with point 2 and is trimmed to "125", which is 12.5.
Number FromDecimal(const Decimal& value) {
    Number n;
    n.negative = value.IsNegative();
    Decimal::Mantissa m = value.MantissaValue();
    while (m != 0) {
        n.digits.insert(n.digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    }
    n.point = static_cast<int>(n.digits.size()) - value.Scale();
    Trim(n);
    return n;
}

// "d.ddde±x" from std::to_chars, sign already taken off.
Number FromScientific(std::string_view text, bool negative) {
    Number n;
    n.negative = negative;
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') n.digits += c;
    }
    int exponent = 0;
    // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Scientific form has one digit before the point and Number has none, hence the extra one:
    // "1.25e-03" becomes "125" with point -2.
    n.point = exponent + 1;
    size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    n.digits.erase(0, lead);
    Trim(n);
    return n;
}

// A negative precision asks to_chars for the shortest digits that read back as the same F, which
// is why the type is a template parameter and a float is not widened first. The sign comes from
// signbit, so a negative zero keeps it.
template <class F>
Number Scientific(F value, int precision) {
    char buffer[800];
    const F magnitude = std::fabs(value);
    const auto res = precision < 0
                         ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
                         : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
    return FromScientific(std::string_view(buffer, res.ptr - buffer), std::signbit(value));
}

// A double is M × 2^k; with k < 0 its decimal form ends exactly -k places after the point, so
// fixed notation with that many places prints it without rounding.
Number ExactDigits(double value) {
    Number n;
    n.negative = std::signbit(value);
    if (value == 0) return n;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // frexp gives a fraction in [0.5, 1), so scaling by 2^53 yields the whole significand as an
    // integer.
    uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int binaryExponent = exponent - 53;
    // Stripping zero bits finds the smallest M, and so the fewest places needed: 0.375 becomes 3 ×
    // 2^-3 and prints with 3 places. The loop ends because zero has already returned.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    const int places = binaryExponent < 0 ? -binaryExponent : 0;
    // The largest double has 309 integer digits, so 320 characters beyond the places cover them
    // and the point.
    std::string text(static_cast<size_t>(places) + 320, '\0');
    const auto res = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::fixed, places);
    text.resize(static_cast<size_t>(res.ptr - text.data()));
    const size_t dot = text.find('.');
    const std::string_view integer = std::string_view(text).substr(0, dot);
    n.digits = std::string(integer);
    if (dot != std::string::npos) n.digits += text.substr(dot + 1);
    n.point = static_cast<int>(integer.size());
    size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    n.digits.erase(0, lead);
    // Each leading zero removed moves the point left as well: "0.375" is read as "0375" with point
    // 1 and ends as "375" with point 0.
    n.point -= static_cast<int>(lead);
    Trim(n);
    return n;
}

// Rounds to `decimals` places after the point, halves away from zero (the digits are exact).
void RoundAt(Number& n, int decimals) {
    // Index of the first digit to drop. A negative `decimals` rounds to the left of the point,
    // which the G format uses to count significant digits.
    const int keep = n.point + decimals;
    if (keep >= static_cast<int>(n.digits.size())) return;
    // The first digit lies at least one place beyond the one that decides, so the value is under a
    // tenth of a unit and becomes zero.
    if (keep < 0) {
        n.digits.clear();
        Trim(n);
        return;
    }
    const bool up = n.digits[keep] >= '5';
    n.digits.resize(keep);
    if (up) {
        // Carries through a run of nines. When it runs off the front, a new leading 1 moves the
        // point: 0.996 to two places goes from "99" to "100" with point 1, trimmed to "1". With no
        // digit kept the same path turns 0.06 into 0.1 at one place.
        int i = keep - 1;
        while (i >= 0 && n.digits[i] == '9') n.digits[i--] = '0';
        if (i >= 0) {
            ++n.digits[i];
        } else {
            n.digits.insert(n.digits.begin(), '1');
            ++n.point;
        }
    }
    Trim(n);
}

// No sign for a value that has rounded to zero: -0.001 under "F2" is "0.00".
std::string Negative(const Number& n, const Culture& c) { return n.negative && !n.digits.empty() ? c.negativeSign : ""; }

// Positions outside the stored digits read as zero, which supplies both the trimmed zeros of 1200
// and the zero after the point in 0.05.
char DigitAt(const Number& n, int index) {
    return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[index] : '0';
}

std::string Grouped(const std::string& integer, const Culture& c) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        // Counts from the right end: in 1234567 a separator goes before the digits with 6 and 3
        // places left, giving 1,234,567 with a comma.
        if (i > 0 && (integer.size() - i) % 3 == 0) out += c.groupSeparator;
        out += integer[i];
    }
    return out;
}

// Expects digits already rounded to `decimals`. A point at or left of the first digit yields no
// integer digits, so a single "0" stands in for them.
std::string FixedText(const Number& n, int decimals, bool group, const Culture& c) {
    std::string integer;
    for (int i = 0; i < n.point; ++i) integer += DigitAt(n, i);
    if (integer.empty()) integer = "0";
    std::string out = Negative(n, c) + (group ? Grouped(integer, c) : integer);
    if (decimals > 0) {
        out += c.decimalSeparator;
        for (int k = 0; k < decimals; ++k) out += DigitAt(n, n.point + k);
    }
    return out;
}

// Plain digits while -5 < exponent < fixedBelow, exponent form ("1.7E+12") otherwise.
std::string GeneralText(const Number& n, int fixedBelow, bool negativeZero, const Culture& c) {
    // Empty digits carry no trustworthy sign for Negative, so the caller says whether the value
    // was a true negative zero, which prints as "-0" with a plain minus sign.
    if (n.digits.empty()) return (negativeZero ? c.negativeSign : "") + "0";
    const int exponent = n.point - 1;
    const int length = static_cast<int>(n.digits.size());
    std::string out = Negative(n, c);
    if (exponent >= fixedBelow || exponent <= -5) {
        out += n.digits[0];
        if (length > 1) out += c.decimalSeparator + n.digits.substr(1);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        // The exponent has at least two digits: 0.00001 prints as 1E-05.
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i) out += DigitAt(n, i);
        if (length > exponent + 1) out += c.decimalSeparator + n.digits.substr(exponent + 1);
    } else {
        // The zeros between the point and the first digit number one less than the exponent's
        // size: 0.0001 has exponent -4 and needs three.
        out += "0" + c.decimalSeparator + std::string(-exponent - 1, '0') + n.digits;
    }
    return out;
}

struct Standard {
    char letter = 0;
    // -1 means no precision was written, which the letters read differently: two decimals for N
    // and F, the shortest text for G.
    int precision = -1;
};

// A standard format is one letter and at most three digits; anything else is custom.
bool ParseStandard(std::string_view format, Standard& s) {
    if (format.empty() || format.size() > 4) return false;
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    s.letter = letter;
    s.precision = precision;
    return true;
}

enum class Kind { Signed, Unsigned, Single, Double, DecimalNumber };

// One value of any supported kind. Only the fields of its `kind` are meaningful; a float fills
// both `single`, for its shortest digits, and `binary`, whose widening is exact and serves the
// sign, zero and finiteness tests.
struct Source {
    Kind kind = Kind::Signed;
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    // Used by Hex alone, to cut a sign-extended value back to its own width.
    int bitWidth = 64;
    float single = 0;
    double binary = 0;
    Decimal decimal;

    bool IsInteger() const { return kind == Kind::Signed || kind == Kind::Unsigned; }
    bool IsBinary() const { return kind == Kind::Single || kind == Kind::Double; }
    bool NegativeZero() const { return IsBinary() && binary == 0 && std::signbit(binary); }

    Number Exact() const {
        switch (kind) {
            case Kind::Signed: {
                const bool negative = signedValue < 0;
                // Negating in unsigned arithmetic also works for the smallest int64_t, whose
                // magnitude 2^63 does not fit the signed type.
                const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(signedValue) : static_cast<uint64_t>(signedValue);
                return FromUnsigned(magnitude, negative);
            }
            case Kind::Unsigned: return FromUnsigned(unsignedValue, false);
            case Kind::Single:
            case Kind::Double: return ExactDigits(binary);
            case Kind::DecimalNumber: return FromDecimal(decimal);
        }
        return {};
    }
    Number Shortest() const {
        if (kind == Kind::Single) return Scientific(single, -1);
        if (kind == Kind::Double) return Scientific(binary, -1);
        return Exact();
    }
    // What custom formats start from: 15 significant digits of a double, 7 of a float.
    Number Cut() const {
        // A zero starts without a sign here, so custom formats cannot print a negative zero.
        if (binary == 0 && IsBinary()) return Number{};
        // The precision counts digits after the first, so 6 keeps 7 digits and 14 keeps 15. The
        // cut hides binary noise: 0.1 + 0.2 starts as plain 0.3.
        if (kind == Kind::Single) return Scientific(single, 6);
        if (kind == Kind::Double) return Scientific(binary, 14);
        return Exact();
    }
};

std::string Hex(const Source& s, bool upper, int precision) {
    uint64_t bits = s.kind == Kind::Signed ? static_cast<uint64_t>(s.signedValue) : s.unsignedValue;
    // Shifting a 64-bit value by 64 is undefined, so full-width values skip the mask.
    if (s.bitWidth < 64) bits &= (static_cast<uint64_t>(1) << s.bitWidth) - 1;
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Runs at least once, so zero prints as "0".
    do {
        out.insert(out.begin(), alphabet[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    if (precision > static_cast<int>(out.size())) out.insert(0, precision - out.size(), '0');
    return out;
}

// Works on the text of d.ToString() rather than on a Number, whose trimming would lose any
// trailing zeros that text carries, and swaps in the culture's sign and point.
std::string DecimalDefault(const Decimal& d, const Culture& c) {
    std::string text = d.ToString();
    std::string out;
    for (char ch : text) {
        if (ch == '-') out += c.negativeSign;
        else if (ch == '.') out += c.decimalSeparator;
        else out += ch;
    }
    return out;
}

std::string ApplyStandard(const Source& s, Standard f, const Culture& c) {
    switch (f.letter) {
        case 'D':
        case 'd': {
            if (!s.IsInteger()) throw FormatException(kBadSpecifier);
            const Number n = s.Exact();
            // Puts back the zeros Trim removed: 1200 is held as "12" with point 4 and needs two
            // more.
            std::string digits = n.digits.empty() ? "0" : n.digits + std::string(n.point - n.digits.size(), '0');
            // The precision is a minimum digit count that leaves the sign out: -42 under "D5" is
            // -00042.
            if (f.precision > static_cast<int>(digits.size())) digits.insert(0, f.precision - digits.size(), '0');
            return Negative(n, c) + digits;
        }
        case 'X':
        case 'x':
            if (!s.IsInteger()) throw FormatException(kBadSpecifier);
            return Hex(s, f.letter == 'X', f.precision);
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            const int decimals = f.precision < 0 ? 2 : f.precision;
            // Rounding sees the exact binary value, not its short text: 2.675 is stored slightly
            // below that, so "F2" gives 2.67.
            Number n = s.Exact();
            RoundAt(n, decimals);
            return FixedText(n, decimals, f.letter == 'N' || f.letter == 'n', c);
        }
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            // R ignores any precision, and G0 means the same as G.
            const bool roundTrip = f.letter == 'R' || f.letter == 'r' || f.precision <= 0;
            if (roundTrip) {
                if (s.kind == Kind::DecimalNumber) return DecimalDefault(s.decimal, c);
                const int threshold = s.kind == Kind::Single ? 7 : 15;
                const Number n = s.Shortest();
                const int length = static_cast<int>(n.digits.size());
                // Integers never switch to exponent form. For the others a long digit string
                // raises the limit: 1E+15 has one digit and switches at 15, while 1234567890123456
                // has sixteen and stays plain.
                const int fixedBelow = s.IsInteger() ? INT_MAX : std::max(length, threshold);
                return GeneralText(n, fixedBelow, s.NegativeZero(), c);
            }
            Number n = s.Exact();
            // Cancels the point inside RoundAt, so exactly `precision` significant digits remain:
            // 1234.5 under "G3" keeps "123" and prints 1.23E+03.
            RoundAt(n, f.precision - n.point);
            return GeneralText(n, f.precision, s.NegativeZero(), c);
        }
        default:
            throw FormatException(kBadSpecifier);
    }
}

// Splits a custom format into its sections, keeping quoted text whole.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == '\\') {
            // Skips the escaped character, so "\;" does not end a section.
            ++i;
        } else if (ch == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The tail is added even when empty, so there is at least one section and ApplyCustom can read
    // the first without a check.
    sections.push_back(format.substr(start));
    return sections;
}

// What one section asks for, in placeholder counts ('0' and '#' alike). "#,##0.0#" gives
// digitCount 6, decimalPos 4, firstZero 3, lastZero 5 and grouping.
struct Layout {
    int digitCount = 0;
    // Number of placeholders before the point; -1 only while Analyse has not met one.
    int decimalPos = -1;
    int firstZero = INT_MAX;
    // One past the last '0', so subtracting decimalPos gives the number of compulsory decimals.
    int lastZero = 0;
    bool grouping = false;
    int scale = 0;  // powers of ten applied before rounding
};

Layout Analyse(std::string_view section) {
    Layout l;
    int pendingCommas = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char ch = section[i];
        switch (ch) {
            case '0':
            case '#':
                // A comma turns on grouping only once another integer placeholder follows it.
                // Commas left pending at the point or at the end divide by a thousand each
                // instead: 2500000 under "0,," becomes 2.5 and prints 3.
                if (pendingCommas > 0 && l.digitCount > 0 && l.decimalPos < 0) l.grouping = true;
                pendingCommas = 0;
                if (ch == '0') {
                    l.firstZero = std::min(l.firstZero, l.digitCount);
                    l.lastZero = l.digitCount + 1;
                }
                ++l.digitCount;
                break;
            case '.':
                if (l.decimalPos < 0) {
                    l.decimalPos = l.digitCount;
                    l.scale -= 3 * pendingCommas;
                    pendingCommas = 0;
                }
                break;
            case ',':
                if (l.decimalPos < 0 && l.digitCount > 0) ++pendingCommas;
                break;
            // Two powers of ten, so 0.25 under "0%" prints 25%.
            case '%': l.scale += 2; break;
            case '\'':
            case '"': {
                const size_t end = section.find(ch, i + 1);
                // Placeholders inside quotes are literal text and must not be counted; an unclosed
                // quote runs to the end. Emit scans the same way, which keeps both in step.
                i = end == std::string_view::npos ? section.size() : end;
                break;
            }
            case '\\': ++i; break;
            default: break;
        }
    }
    if (l.decimalPos < 0) {
        l.decimalPos = l.digitCount;
        l.scale -= 3 * pendingCommas;
    }
    return l;
}

// Writes one section, filling its placeholders from `n`, which must already be scaled and rounded
// to the section's decimals. The integer and fraction strings are prepared first, then a second
// scan places them among the literals.
std::string Emit(std::string_view section, const Layout& l, const Number& n, bool withSign, const Culture& c) {
    // Everything from the first '0' to the point is compulsory, even positions written as '#'.
    // With no '0' there the integer part may vanish: 0.5 under "#.##" is ".5".
    const int mandatoryInteger = l.firstZero < l.decimalPos ? l.decimalPos - l.firstZero : 0;
    const int mandatoryFraction = std::max(0, l.lastZero - l.decimalPos);
    const int fractionPlaces = l.digitCount - l.decimalPos;

    std::string integer;
    for (int i = 0; i < n.point; ++i) integer += DigitAt(n, i);
    if (static_cast<int>(integer.size()) < mandatoryInteger) integer.insert(0, mandatoryInteger - integer.size(), '0');
    std::string fraction;
    for (int k = 0; k < fractionPlaces; ++k) fraction += DigitAt(n, n.point + k);
    while (static_cast<int>(fraction.size()) > mandatoryFraction && fraction.back() == '0') fraction.pop_back();

    std::string out;
    const int integerLength = static_cast<int>(integer.size());
    const auto emitIntegerDigit = [&](int j) {
        out += integer[j];
        // Separators are placed by the digits still to come, so they stay right when literals
        // split the number.
        if (l.grouping && j < integerLength - 1 && (integerLength - 1 - j) % 3 == 0) out += c.groupSeparator;
    };
    int placeholder = 0;
    bool afterPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const char ch = section[i];
        switch (ch) {
            case '0':
            case '#':
                if (!afterPoint) {
                    // Digits beyond the placeholders all come out at the first one: 12345 under
                    // "0-00" has an excess of 2 and prints 123-45. A negative excess leaves the
                    // leading placeholders blank.
                    const int excess = integerLength - l.decimalPos;
                    if (placeholder == 0) {
                        for (int j = 0; j < excess; ++j) emitIntegerDigit(j);
                    }
                    const int j = excess + placeholder;
                    if (j >= 0) emitIntegerDigit(j);
                } else {
                    const int q = placeholder - l.decimalPos;
                    // Optional zeros were removed from the fraction, so later placeholders may
                    // have nothing to print.
                    if (q < static_cast<int>(fraction.size())) out += fraction[q];
                }
                ++placeholder;
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // Without integer placeholders the integer digits stand before the point.
                    if (l.decimalPos == 0) {
                        for (int j = 0; j < integerLength; ++j) emitIntegerDigit(j);
                    }
                    // The separator appears only if decimals follow: 5 under "0.##" is "5".
                    if (!fraction.empty()) out += c.decimalSeparator;
                }
                break;
            case ',': break;
            case '%': out += '%'; break;
            case '\'':
            case '"': {
                const size_t end = section.find(ch, i + 1);
                const size_t stop = end == std::string_view::npos ? section.size() : end;
                out.append(section.substr(i + 1, stop - i - 1));
                i = stop;
                break;
            }
            case '\\':
                if (i + 1 < section.size()) out += section[++i];
                break;
            default: out += ch; break;
        }
    }
    // The sign goes in front of the whole section, literals included, and only if a nonzero digit
    // is left: -5 under "$0" is "-$5".
    const bool anyDigit = integer.find_first_not_of('0') != std::string::npos || fraction.find_first_not_of('0') != std::string::npos;
    return (withSign && n.negative && anyDigit ? c.negativeSign : "") + out;
}

std::string ApplyCustom(const Source& s, std::string_view format, const Culture& c) {
    const std::vector<std::string_view> sections = Sections(format);
    const Number start = s.Cut();
    // Each section has its own scale and decimals, so each one rounds afresh from the unrounded
    // start.
    const auto rounded = [&](std::string_view section, Layout& layout) {
        layout = Analyse(section);
        Number n = start;
        // Zero keeps point 0; moving it would make Emit print extra integer zeros under a '%'.
        if (!n.digits.empty()) n.point += layout.scale;
        RoundAt(n, layout.digitCount - layout.decimalPos);
        return n;
    };
    Layout layout;
    Number n = rounded(sections[0], layout);
    // The third section is chosen by the rounded result, not the input: 0.001 under
    // "0.00;-0.00;none" prints "none". An empty one is passed over.
    if (sections.size() >= 3 && n.digits.empty() && !sections[2].empty()) {
        Layout zeroLayout;
        const Number zero = rounded(sections[2], zeroLayout);
        return Emit(sections[2], zeroLayout, zero, false, c);
    }
    // The negative section writes its own sign or brackets, so none is added: -5 under "0;(0)" is
    // "(5)". If it is empty, the first section serves and gets the minus sign.
    if (sections.size() >= 2 && start.negative && !start.digits.empty() && !sections[1].empty()) {
        Layout negativeLayout;
        const Number negative = rounded(sections[1], negativeLayout);
        return Emit(sections[1], negativeLayout, negative, false, c);
    }
    return Emit(sections[0], layout, n, true, c);
}

std::string Apply(const Source& s, std::string_view format, const Culture& c) {
    // Has to come first, because the digit conversions below only handle finite values. The format
    // is ignored here, even an invalid one.
    if (s.IsBinary() && !std::isfinite(s.binary)) {
        if (std::isnan(s.binary)) return c.nanSymbol;
        return s.binary > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
    }
    Standard standard;
    if (format.empty()) return ApplyStandard(s, Standard{'G', -1}, c);
    if (ParseStandard(format, standard)) return ApplyStandard(s, standard, c);
    return ApplyCustom(s, format, c);
}

}  // namespace

std::string NumberFormat::Format(int64_t value, std::string_view format, const Culture& culture, int bitWidth) {
    Source s;
    s.kind = Kind::Signed;
    s.signedValue = value;
    s.bitWidth = bitWidth;
    return Apply(s, format, culture);
}

std::string NumberFormat::Format(uint64_t value, std::string_view format, const Culture& culture, int bitWidth) {
    Source s;
    s.kind = Kind::Unsigned;
    s.unsignedValue = value;
    s.bitWidth = bitWidth;
    return Apply(s, format, culture);
}

std::string NumberFormat::Format(double value, std::string_view format, const Culture& culture) {
    Source s;
    s.kind = Kind::Double;
    s.binary = value;
    return Apply(s, format, culture);
}

std::string NumberFormat::Format(float value, std::string_view format, const Culture& culture) {
    Source s;
    s.kind = Kind::Single;
    s.single = value;
    // Widening is exact, so N, F and G with a precision see the float's true value.
    s.binary = value;
    return Apply(s, format, culture);
}

std::string NumberFormat::Format(const Decimal& value, std::string_view format, const Culture& culture) {
    Source s;
    s.kind = Kind::DecimalNumber;
    s.decimal = value;
    return Apply(s, format, culture);
}

}  // namespace platform
