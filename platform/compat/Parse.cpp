/*
 * Turns text into integers, floating-point numbers and booleans, with a culture supplying the
 * signs, separators and special symbols. Integer entry points go through ReadInteger, whose status
 * keeps malformed text apart from out-of-range values. Float entry points go through ReadFloat,
 * which needs only a bool because a magnitude too large becomes infinity and one too small becomes
 * zero. Both trim first and write the caller's result only on success, which is what lets the Try
 * forms leave it alone. The throwing forms run the same readers and turn failure into an
 * exception.
 */
#include "platform/compat/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Exceptions.h"

namespace platform {

namespace {

// Format wins over Overflow: a long digit run with a stray letter in it is bad text, not a value
// out of range.
enum class Status { Ok, Format, Overflow };


// A fixed ASCII set, so the C locale has no influence. The bytes of a UTF-8 no-break space don't
// match and are not trimmed.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An empty prefix counts as no match. Otherwise a culture string left empty would match everywhere
// and be taken as present without consuming anything.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// Collects the digits as an unsigned magnitude and applies the sign at the end, so one loop serves
// signed and unsigned types of up to 64 bits.
template <class T>
Status ReadInteger(std::string_view text, const Culture& culture, T& result) {
    text = Parse::TrimWhite(text);
    bool negative = false;
    if (StartsWith(text, culture.negativeSign)) {
        negative = true;
        text.remove_prefix(culture.negativeSign.size());
    } else if (StartsWith(text, culture.positiveSign)) {
        text.remove_prefix(culture.positiveSign.size());
    }
    // Catches blank text and a sign on its own. A second sign or a space after the sign fails in
    // the digit loop instead.
    if (text.empty()) return Status::Format;
    unsigned __int128 magnitude = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') return Status::Format;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        // Once past 64 bits the magnitude is pinned just above the maximum, so further digits
        // can't wrap the 128-bit value. The loop goes on because a later non-digit must still give
        // Format.
        if (magnitude > static_cast<unsigned __int128>(UINT64_MAX)) {
            overflow = true;
            magnitude = static_cast<unsigned __int128>(UINT64_MAX) + 1;
        }
    }
    using Limits = std::numeric_limits<T>;
    // The negative side reaches one further for signed types: for int32_t the limit is 2147483648
    // with a minus and 2147483647 without. For unsigned types the negative limit is 0, so "-0"
    // passes and "-1" overflows.
    const unsigned __int128 limit = negative ? static_cast<unsigned __int128>(-static_cast<__int128>(Limits::min()))
                                             : static_cast<unsigned __int128>(Limits::max());
    if (overflow || magnitude > limit) return Status::Overflow;
    // Negating in 128 bits keeps the type's minimum reachable, since its magnitude doesn't fit the
    // signed type itself.
    result = negative ? static_cast<T>(-static_cast<__int128>(magnitude)) : static_cast<T>(magnitude);
    return Status::Ok;
}

template <class T>
T ReadIntegerOrThrow(std::string_view text, const Culture& culture, const char* typeName) {
    T result{};
    switch (ReadInteger(text, culture, result)) {
        case Status::Ok: return result;
        case Status::Overflow:
            throw OverflowException(std::string("Value was either too large or too small for an ") + typeName + ".");
        case Status::Format: break;
    }
    throw FormatException(kBadInputFormat);
}

// The group separators a text may use for the culture's: a no-break space culture also takes
// plain and narrow spaces, since people type those.
bool TakeGroupSeparator(std::string_view& text, const Culture& culture) {
    if (StartsWith(text, culture.groupSeparator)) {
        text.remove_prefix(culture.groupSeparator.size());
        return true;
    }
    // These are the UTF-8 bytes of the no-break space and the narrow no-break space. For other
    // cultures, such as one grouping with a comma, only the exact separator counts.
    const bool spaceLike = culture.groupSeparator == "\xC2\xA0" || culture.groupSeparator == "\xE2\x80\xAF";
    if (!spaceLike) return false;
    for (std::string_view alternative : {" ", "\xC2\xA0", "\xE2\x80\xAF"}) {
        if (StartsWith(text, alternative)) {
            text.remove_prefix(alternative.size());
            return true;
        }
    }
    return false;
}

// Recognizes the special symbols, then rewrites the text into a plain ASCII form with the group
// separators dropped and '.' as the point, and lets from_chars do the rounding.
template <class F>
bool ReadFloat(std::string_view text, const Culture& culture, F& result) {
    text = Parse::TrimWhite(text);
    using Limits = std::numeric_limits<F>;
    // The symbols are compared with the whole trimmed text before any sign is removed, because the
    // code after the sign accepts only digits, separators and an exponent.
    if (Parse::EqualsIgnoreAsciiCase(text, culture.nanSymbol)) {
        result = Limits::quiet_NaN();
        return true;
    }
    if (Parse::EqualsIgnoreAsciiCase(text, culture.negativeInfinitySymbol) ||
        Parse::EqualsIgnoreAsciiCase(text, culture.negativeSign + culture.positiveInfinitySymbol)) {
        result = -Limits::infinity();
        return true;
    }
    if (Parse::EqualsIgnoreAsciiCase(text, culture.positiveInfinitySymbol) ||
        Parse::EqualsIgnoreAsciiCase(text, culture.positiveSign + culture.positiveInfinitySymbol)) {
        result = Limits::infinity();
        return true;
    }
    std::string normal;  // "-ddd.dddE-dd", what from_chars reads
    if (StartsWith(text, culture.negativeSign)) {
        normal += '-';
        text.remove_prefix(culture.negativeSign.size());
    } else if (StartsWith(text, culture.positiveSign)) {
        text.remove_prefix(culture.positiveSign.size());
    }
    bool anyDigit = false;
    int leadingPosition = 0;  // decimal position of the first nonzero digit, to tell overflow from underflow
    bool seenNonzero = false;
    while (!text.empty()) {
        const char c = text.front();
        if (c >= '0' && c <= '9') {
            if (c != '0') seenNonzero = true;
            if (seenNonzero) ++leadingPosition;
            normal += c;
            anyDigit = true;
            // Separators count only after a digit, so ",5" fails, but their spacing isn't checked:
            // "1,,23" reads as 123.
            text.remove_prefix(1);
        } else if (anyDigit && TakeGroupSeparator(text, culture)) {
        } else {
            break;
        }
    }
    if (StartsWith(text, culture.decimalSeparator)) {
        text.remove_prefix(culture.decimalSeparator.size());
        normal += '.';
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            // Zeros right after the point move the position down: "123.4" ends with 3, "0.5" with
            // 0 and "0.001" with -2. The value is thus below ten to that power.
            if (!seenNonzero) {
                if (text.front() != '0') seenNonzero = true;
                else --leadingPosition;
            }
            normal += text.front();
            anyDigit = true;
            text.remove_prefix(1);
        }
    }
    // Rejects blank text, a lone sign or point, and an exponent with no digits before it.
    if (!anyDigit) return false;
    long long exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        normal += 'e';
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            normal += text.front();
            // Only a marker for the sign until the exponent's digits are read.
            if (text.front() == '-') exponent = -1;
            text.remove_prefix(1);
        }
        if (text.empty() || text.front() < '0' || text.front() > '9') return false;
        long long magnitude = 0;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            // The cap keeps a very long exponent from overflowing the integer. The digits still go
            // to from_chars in full; this copy only helps tell overflow from underflow.
            magnitude = std::min(magnitude * 10 + (text.front() - '0'), 1'000'000'000LL);
            normal += text.front();
            text.remove_prefix(1);
        }
        exponent = exponent < 0 ? -magnitude : magnitude;
    }
    if (!text.empty()) return false;
    F value{};
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value, std::chars_format::general);
    // from_chars reports too large and too small with the same error and leaves value unset, so
    // the side is worked out here. "12e400" gives 2 + 400, above zero, hence infinity;
    // "0.001e-400" gives -2 - 400, hence zero. A minus sign is kept even on that zero.
    if (res.ec == std::errc::result_out_of_range) {
        const bool negative = normal.front() == '-';
        const bool overflow = seenNonzero && leadingPosition + exponent > 0;
        value = overflow ? Limits::infinity() : F(0);
        if (negative) value = -value;
    } else if (res.ec != std::errc() || res.ptr != normal.data() + normal.size()) {
        return false;
    }
    result = value;
    return true;
}

}  // namespace

// Returns a view into the caller's buffer, so it is valid only as long as that text is.
std::string_view Parse::TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Folds only A to Z; other bytes, including those of UTF-8 symbols, must match exactly.
bool Parse::EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool Parse::TryInt32(std::string_view text, int32_t& result, const Culture& culture) {
    return ReadInteger(text, culture, result) == Status::Ok;
}
bool Parse::TryInt64(std::string_view text, int64_t& result, const Culture& culture) {
    return ReadInteger(text, culture, result) == Status::Ok;
}
bool Parse::TryUInt16(std::string_view text, uint16_t& result, const Culture& culture) {
    return ReadInteger(text, culture, result) == Status::Ok;
}
bool Parse::TryUInt32(std::string_view text, uint32_t& result, const Culture& culture) {
    return ReadInteger(text, culture, result) == Status::Ok;
}
bool Parse::TryUInt64(std::string_view text, uint64_t& result, const Culture& culture) {
    return ReadInteger(text, culture, result) == Status::Ok;
}

int32_t Parse::Int32(std::string_view text, const Culture& culture) {
    return ReadIntegerOrThrow<int32_t>(text, culture, "Int32");
}
int64_t Parse::Int64(std::string_view text, const Culture& culture) {
    return ReadIntegerOrThrow<int64_t>(text, culture, "Int64");
}

bool Parse::TryDouble(std::string_view text, double& result, const Culture& culture) { return ReadFloat(text, culture, result); }
bool Parse::TryFloat(std::string_view text, float& result, const Culture& culture) { return ReadFloat(text, culture, result); }

double Parse::Double(std::string_view text, const Culture& culture) {
    double result = 0;
    if (!ReadFloat(text, culture, result)) throw FormatException(kBadInputFormat);
    return result;
}

float Parse::Float(std::string_view text, const Culture& culture) {
    float result = 0;
    if (!ReadFloat(text, culture, result)) throw FormatException(kBadInputFormat);
    return result;
}

bool Parse::TryBool(std::string_view text, bool& result) {
    const std::string_view trimmed = TrimWhite(text);
    if (EqualsIgnoreAsciiCase(trimmed, "true")) {
        result = true;
        return true;
    }
    if (EqualsIgnoreAsciiCase(trimmed, "false")) {
        result = false;
        return true;
    }
    return false;
}

bool Parse::Bool(std::string_view text) {
    bool result = false;
    // The message quotes the text as given, before trimming.
    if (!TryBool(text, result)) throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
    return result;
}

}  // namespace platform
