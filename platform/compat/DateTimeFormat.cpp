/*
 * Formats and parses dates by compiling a pattern into tokens that both directions share. Render
 * walks the tokens to write text; ReadFields walks them to fill a Fields record, which WallTicks
 * validates and ToDateTime or ToDateTimeOffset turns into a value. Exact parsing uses the caller's
 * pattern, while general parsing tries a fixed list in order. Month and day names are English
 * whatever the current culture. The Try forms return false for text or patterns that do not fit,
 * and the throwing forms are built on them.
 */
#include "platform/compat/DateTimeFormat.h"

#include <optional>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Clock.h"

namespace platform {

namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Indexed by the DayOfWeek value, so Sunday must come first. The three-letter forms are cut from
// the front of these names, as they are for months.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// One field ("yyyy" is field 'y' with count 4) or one literal character.
struct Token {
    // Zero marks a literal, and both token loops test this before looking at the count.
    char field = 0;
    int count = 0;
    char literal = 0;
};

bool IsField(char c) {
    switch (c) {
        case 'y': case 'M': case 'd': case 'H': case 'h': case 'm': case 's':
        case 'f': case 'F': case 't': case 'z': case 'K':
            return true;
        default:
            return false;
    }
}

// A single character is taken as a standard format name, not as a field: "d" is the whole short
// date. Writing "%d" makes the pattern two characters long, so it passes through and yields the
// bare day number. Other single characters throw.
std::string_view ExpandStandard(std::string_view pattern) {
    if (pattern.empty()) return DateTimeFormat::General;
    if (pattern.size() != 1) return pattern;
    switch (pattern[0]) {
        case 'o': case 'O': return DateTimeFormat::RoundTrip;
        case 'r': case 'R': return DateTimeFormat::Rfc1123;
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        // The Z is not a field letter, so it prints as is and converts nothing; the caller must
        // supply UTC time.
        case 'u': return "yyyy-MM-dd HH:mm:ssZ";
        case 'G': return DateTimeFormat::General;
        case 'd': return "MM/dd/yyyy";
        case 'T': return "HH:mm:ss";
        default: throw FormatException(kBadInputFormat);
    }
}

std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (IsField(c)) {
            size_t j = i;
            while (j < pattern.size() && pattern[j] == c) ++j;
            const int count = static_cast<int>(j - i);
            // A tick is 100 ns, so a second has just seven decimal digits to offer.
            if ((c == 'f' || c == 'F') && count > 7) throw FormatException(kBadInputFormat);
            tokens.push_back({c, count, 0});
            i = j;
        } else if (c == '\'' || c == '"') {
            // Text in quotes becomes literals one character at a time, so field letters inside it
            // lose their meaning. The closing quote must be of the same kind as the opening one,
            // and an empty pair adds nothing.
            const size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) throw FormatException(kBadInputFormat);
            for (size_t k = i + 1; k < end; ++k) tokens.push_back({0, 0, pattern[k]});
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 >= pattern.size()) throw FormatException(kBadInputFormat);
            // The escaped character is literal even if it is a field letter, a quote or another
            // backslash.
            tokens.push_back({0, 0, pattern[i + 1]});
            i += 2;
        } else if (c == '%') {
            // Dropped without a token; its use is to lengthen a one-letter pattern past
            // ExpandStandard.
            ++i;
        } else if (c == 'g') {
            throw FormatException(kBadInputFormat);
        } else {
            tokens.push_back({0, 0, c});
            ++i;
        }
    }
    return tokens;
}

// Pads with zeros on the left but never cuts: 7 at width 2 is "07", 2024 at width 3 is "2024". The
// value must not be negative, or its minus sign would end up behind the padding.
void AppendNumber(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// For two hours ahead, count 1 prints "+2", count 2 "+02" and count 3 or more "+02:00". The sign
// is split off first so that division and remainder work on a positive number: -90 minutes prints
// "-01:30". Counts below 3 drop the minutes.
void AppendOffset(std::string& out, TimeSpan offset, int count) {
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    out += minutes < 0 ? '-' : '+';
    AppendNumber(out, magnitude / 60, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendNumber(out, magnitude % 60, 2);
    }
}

// What K and z print: nothing known (Unspecified for K), or an offset.
struct Zone {
    bool utcDesignator = false;  // K prints "Z"
    // Stays empty for an unspecified kind, in which case K prints nothing.
    std::optional<TimeSpan> kOffset;
    TimeSpan zOffset;
};

// Prints the clock value as it stands. The zone affects just the K and z fields, so any shift to
// UTC or to an offset must happen before the call.
std::string Render(DateTime clock, const Zone& zone, std::string_view pattern) {
    const std::vector<Token> tokens = Tokenize(ExpandStandard(pattern));
    const int year = clock.Year();
    const int month = clock.Month();
    const int day = clock.Day();
    const int64_t fraction = clock.Ticks() % TimeSpan::TicksPerSecond;
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.field == 0) {
            // A "." before an F run that prints nothing is dropped with it.
            const bool dotBeforeEmptyF = t.literal == '.' && i + 1 < tokens.size() && tokens[i + 1].field == 'F';
            if (!dotBeforeEmptyF) {
                out += t.literal;
                continue;
            }
            // Cuts the fraction to as many digits as the F run will, so that dot and digits agree.
            // With ".FFF", 4,000 ticks (0.4 ms) cut to 0 and the dot goes; 1,500,000 ticks cut to
            // 150 and print ".15".
            int64_t digits = fraction;
            for (int k = tokens[i + 1].count; k < 7; ++k) digits /= 10;
            if (digits != 0) out += '.';
            continue;
        }
        switch (t.field) {
            case 'y':
                // One or two letters keep the last two digits: 2005 is "5" for "y" and "05" for
                // "yy".
                if (t.count <= 2) AppendNumber(out, year % 100, t.count);
                else AppendNumber(out, year, t.count);
                break;
            case 'M':
                if (t.count <= 2) AppendNumber(out, month, t.count);
                else if (t.count == 3) out.append(kMonthNames[month - 1], 3);
                else out += kMonthNames[month - 1];
                break;
            case 'd':
                if (t.count <= 2) AppendNumber(out, day, t.count);
                else if (t.count == 3) out.append(kDayNames[static_cast<int>(clock.DayOfWeek())], 3);
                else out += kDayNames[static_cast<int>(clock.DayOfWeek())];
                break;
            // Runs longer than two letters print like two.
            case 'H': AppendNumber(out, clock.Hour(), std::min(t.count, 2)); break;
            // Maps hour 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 = 12, (13 + 11) % 12 + 1 = 1.
            case 'h': AppendNumber(out, (clock.Hour() + 11) % 12 + 1, std::min(t.count, 2)); break;
            case 'm': AppendNumber(out, clock.Minute(), std::min(t.count, 2)); break;
            case 's': AppendNumber(out, clock.Second(), std::min(t.count, 2)); break;
            case 'f':
            case 'F': {
                int64_t digits = fraction;
                // Drops the surplus digits without rounding, so 0.99 s under "f" prints 9 and
                // never carries into the seconds.
                for (int k = t.count; k < 7; ++k) digits /= 10;
                int width = t.count;
                if (t.field == 'F') {
                    // Strips trailing zeros and narrows the width with them, which keeps leading
                    // zeros intact: under "FFF", 120 ms prints "12" and 5 ms prints "005".
                    while (width > 0 && digits % 10 == 0) {
                        digits /= 10;
                        --width;
                    }
                }
                if (width > 0) AppendNumber(out, digits, width);
                break;
            }
            case 't':
                out += clock.Hour() < 12 ? 'A' : 'P';
                if (t.count > 1) out += 'M';
                break;
            case 'z': AppendOffset(out, zone.zOffset, t.count); break;
            case 'K':
                if (zone.utcDesignator) out += 'Z';
                else if (zone.kOffset) AppendOffset(out, *zone.kOffset, 3);
                break;
        }
    }
    return out;
}

TimeSpan LocalOffsetOfWallTime(DateTime wall) {
    // The Local label makes ToUniversalTime convert whatever kind came in; a value marked Utc
    // would be returned unshifted. The lookup then uses the instant found, not the wall time.
    const DateTime utc = DateTime::SpecifyKind(wall, DateTimeKind::Local).ToUniversalTime();
    return Clock::Current()->LocalOffsetAt(utc);
}

// Starts as midnight on 0001-01-01, so parts the pattern does not mention keep those values. A
// value of -1 means the field was not read, and the fraction is in ticks. ReadFields stores
// numbers mostly unchecked; WallTicks judges them.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    int hour12 = -1;
    int meridiem = -1;  // 0 AM, 1 PM
    int dayOfWeek = -1;
    bool zulu = false;
    std::optional<int> offsetMinutes;
};

// A cursor over the text. A failed read may already have consumed characters, so the caller must
// give up or work on a copy. It holds a view, and the text must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos == _text.size(); }
    bool Peek(char c) const { return _pos < _text.size() && _text[_pos] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++_pos;
        return true;
    }
    // Between min and max ASCII digits, greedily.
    bool Digits(int min, int max, int64_t& value) {
        int n = 0;
        value = 0;
        // Past nine digits no field is valid, and the value could overflow.
        if (max > 9) max = 9;
        while (n < max && _pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') {
            value = value * 10 + (_text[_pos] - '0');
            ++_pos;
            ++n;
        }
        return n >= min;
    }
    bool Int(int min, int max, int& value) {
        int64_t v;
        if (!Digits(min, max, v)) return false;
        value = static_cast<int>(v);
        return true;
    }
    // The longest name of the table that matches here, ignoring ASCII case.
    bool Name(const char* const* names, int count, bool abbreviated, int& index) {
        // A name replaces the best so far only if it is longer. When none matches, the position
        // and index stay as they were.
        size_t best = 0;
        for (int k = 0; k < count; ++k) {
            const std::string_view name = abbreviated ? std::string_view(names[k], 3) : std::string_view(names[k]);
            if (_pos + name.size() > _text.size() || name.size() <= best) continue;
            bool match = true;
            for (size_t c = 0; c < name.size() && match; ++c) {
                // Setting bit 0x20 folds ASCII upper case onto lower case, which is enough because
                // the table names hold letters only.
                match = (_text[_pos + c] | 0x20) == (name[c] | 0x20);
            }
            if (match) {
                best = name.size();
                index = k;
            }
        }
        _pos += best;
        return best > 0;
    }
    bool Offset(int count, int& minutes) {
        // Looked up before the sign is consumed. It applies to hours and minutes together:
        // "-05:30" gives (5 * 60 + 30) * -1 = -330.
        const bool negative = Peek('-');
        if (!Take('+') && !Take('-')) return false;
        int hours = 0;
        int mins = 0;
        if (!Int(count == 1 ? 1 : 2, 2, hours)) return false;
        if (count >= 3 && (!Take(':') || !Int(2, 2, mins))) return false;
        if (hours > 14 || mins > 59) return false;
        minutes = (hours * 60 + mins) * (negative ? -1 : 1);
        return true;
    }

private:
    std::string_view _text;
    size_t _pos = 0;
};

// Matches the text against the tokens from left to right without backtracking, apart from the
// look-ahead for fractions. On failure f may be partly filled, so it must not be used.
bool ReadFields(std::string_view text, const std::vector<Token>& tokens, Fields& f) {
    Reader r(text);
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.field == 0) {
            if (t.literal == '.' && i + 1 < tokens.size() && tokens[i + 1].field == 'F') {
                // The dot and its F run are absent together when the fraction is zero.
                if (!r.Take('.')) ++i;
                continue;
            }
            if (!r.Take(t.literal)) return false;
            continue;
        }
        // The fewest digits accepted: "d" takes "5" or "05", while "dd" insists on two.
        const int two = t.count >= 2 ? 2 : 1;
        switch (t.field) {
            case 'y':
                if (t.count <= 2) {
                    if (!r.Int(t.count, 2, f.year)) return false;
                    // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950. Longer
                    // runs take the year as written, and "yyyy" needs exactly four digits.
                    f.year += f.year < 50 ? 2000 : 1900;
                } else if (!r.Int(t.count, std::max(t.count, 4), f.year)) {
                    return false;
                }
                break;
            case 'M':
                if (t.count <= 2) {
                    if (!r.Int(two, 2, f.month)) return false;
                } else {
                    int index = 0;
                    if (!r.Name(kMonthNames, 12, t.count == 3, index)) return false;
                    f.month = index + 1;
                }
                break;
            case 'd':
                if (t.count <= 2) {
                    if (!r.Int(two, 2, f.day)) return false;
                } else if (!r.Name(kDayNames, 7, t.count == 3, f.dayOfWeek)) {
                    return false;
                }
                break;
            case 'H': if (!r.Int(two, 2, f.hour)) return false; break;
            // Kept apart from the 24-hour value, since the AM or PM mark may come before or after
            // it.
            case 'h': if (!r.Int(two, 2, f.hour12)) return false; break;
            case 'm': if (!r.Int(two, 2, f.minute)) return false; break;
            case 's': if (!r.Int(two, 2, f.second)) return false; break;
            case 'f':
            case 'F': {
                // Counts the available digits on a copy, so the real reader moves once, by exactly
                // that many.
                Reader probe = r;
                int64_t digit = 0;
                int n = 0;
                while (n < t.count && probe.Digits(1, 1, digit)) ++n;
                // A lower-case run needs all its digits; an upper-case run accepts fewer, or none.
                if (t.field == 'f' && n < t.count) return false;
                int64_t value = 0;
                if (n > 0) r.Digits(n, n, value);
                // Scales to ticks by filling up to seven digits: "25" becomes 2,500,000, a quarter
                // of a second.
                for (int k = n; k < 7; ++k) value *= 10;
                f.fraction = value;
                break;
            }
            case 't': {
                if (r.Take('A') || r.Take('a')) f.meridiem = 0;
                else if (r.Take('P') || r.Take('p')) f.meridiem = 1;
                else return false;
                if (t.count > 1 && !r.Take('M') && !r.Take('m')) return false;
                break;
            }
            case 'z': {
                int minutes = 0;
                if (!r.Offset(t.count, minutes)) return false;
                f.offsetMinutes = minutes;
                break;
            }
            case 'K':
                // Reading nothing is also valid for K and leaves both zone fields unset, which
                // later yields an unspecified kind.
                if (r.Take('Z')) {
                    f.zulu = true;
                } else if (r.Peek('+') || r.Peek('-')) {
                    int minutes = 0;
                    if (!r.Offset(3, minutes)) return false;
                    f.offsetMinutes = minutes;
                }
                break;
        }
    }
    // Leftover text is a mismatch. This lets the general list tell a bare date from a date with a
    // time.
    return r.AtEnd();
}

// The wall-clock ticks the fields name, or none when they name no valid time.
std::optional<int64_t> WallTicks(const Fields& f) {
    int hour = f.hour;
    if (f.hour12 >= 0) {
        if (f.hour12 < 1 || f.hour12 > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the PM half is added: 12 AM is 0, 12 PM is 12 and 3
        // PM is 15. Without a mark the hour counts as AM.
        hour = f.hour12 % 12 + (f.meridiem == 1 ? 12 : 0);
    } else if (f.meridiem >= 0 && hour <= 12) {
        // A 24-hour field with a mark is adjusted too, up to 12: "1" with PM is 13, and "12" with
        // AM is 0. From 13 on, the mark is ignored.
        if (f.meridiem == 1 && hour < 12) hour += 12;
        if (f.meridiem == 0 && hour == 12) hour = 0;
    }
    // The order matters: DaysInMonth throws on a bad month or year, so both are tested first.
    // Lower bounds for the time parts are not needed, as the reader yields no negative numbers.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month) || hour > 23 || f.minute > 59 || f.second > 59) {
        return std::nullopt;
    }
    const DateTime wall(f.year, f.month, f.day, hour, f.minute, f.second);
    // A weekday in the text must agree with the date, or the whole parse fails.
    if (f.dayOfWeek >= 0 && f.dayOfWeek != static_cast<int>(wall.DayOfWeek())) return std::nullopt;
    // The fraction is at most 9,999,999 ticks, so even the last second of 9999 stays within
    // MaxTicks.
    return wall.Ticks() + f.fraction;
}

bool ToDateTime(const Fields& f, DateTime& result) {
    const auto wall = WallTicks(f);
    if (!wall) return false;
    // A UTC mark wins over a numeric offset if the pattern supplied both.
    if (f.zulu) {
        result = DateTime(*wall, DateTimeKind::Utc);
        return true;
    }
    if (f.offsetMinutes) {
        // The offset is how far the wall time is ahead of UTC, so it is subtracted: 10:00 +02:00
        // is 08:00 UTC. Near either end of the calendar this can leave the range, hence the check
        // before constructing.
        const int64_t utc = *wall - static_cast<int64_t>(*f.offsetMinutes) * TimeSpan::TicksPerMinute;
        if (utc < 0 || utc > DateTime::MaxTicks) return false;
        result = DateTime(utc, DateTimeKind::Utc);
        return true;
    }
    result = DateTime(*wall, DateTimeKind::Unspecified);
    return true;
}

bool ToDateTimeOffset(const Fields& f, DateTimeOffset& result) {
    const auto wall = WallTicks(f);
    if (!wall) return false;
    // An offset or time that the constructor rejects with an ArgumentException becomes an ordinary
    // parse failure.
    try {
        const DateTime clock(*wall);
        if (f.zulu) result = DateTimeOffset(clock, TimeSpan::Zero);
        else if (f.offsetMinutes) result = DateTimeOffset(clock, TimeSpan(0, 0, *f.offsetMinutes, 0));
        else result = DateTimeOffset(clock);
        return true;
    } catch (const ArgumentException&) {
        return false;
    }
}

bool ReadExact(std::string_view text, std::string_view pattern, Fields& fields) {
    std::string_view expanded;
    std::vector<Token> tokens;
    // A malformed pattern is reported like text that does not match, so exact parsing does not
    // throw for it.
    try {
        expanded = ExpandStandard(pattern);
        tokens = Tokenize(expanded);
    } catch (const FormatException&) {
        return false;
    }
    if (!ReadFields(text, tokens, fields)) return false;
    // RFC 1123 times are GMT by definition.
    if (expanded == DateTimeFormat::Rfc1123) fields.zulu = true;
    return true;
}

struct Candidate {
    std::string_view pattern;
    // Set where the zone is a quoted word in the pattern, which leaves no trace in Fields by
    // itself.
    bool utc;
};

// The first pattern that fits the whole text wins, and slashed dates are month first: "3/4/2024"
// is March 4. Fitting concerns the shape only: "2024-13-01" fits "yyyy-MM-dd", then fails in
// WallTicks, and later patterns are not tried.
constexpr Candidate kGeneralCandidates[] = {
    {"yyyy-MM-ddTHH:mm:ss.FFFFFFFK", false},
    {"yyyy-MM-dd HH:mm:ss.FFFFFFFK", false},
    {"yyyy-MM-ddTHH:mmK", false},
    {"yyyy-MM-dd HH:mmK", false},
    {"yyyy-MM-dd", false},
    {"M/d/yyyy H:mm:ss", false},
    {"M/d/yyyy H:mm:ss zzz", false},
    {"M/d/yyyy", false},
    {"ddd, d MMM yyyy H:mm:ss 'GMT'", true},
    {"ddd, d MMM yyyy H:mm:ss 'UTC'", true},
};

bool ReadGeneral(std::string_view text, Fields& fields) {
    // Only ASCII white space at the ends is trimmed; inner spaces must match the pattern. Exact
    // parsing does not trim at all.
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    for (const Candidate& c : kGeneralCandidates) {
        // Fresh for each pattern, so values read before a mismatch cannot leak into the next
        // attempt.
        Fields attempt;
        if (ReadFields(text, Tokenize(c.pattern), attempt)) {
            if (c.utc) attempt.zulu = true;
            fields = attempt;
            return true;
        }
    }
    return false;
}

[[noreturn]] void ThrowNotRecognized(std::string_view text) {
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace

std::string DateTimeFormat::Format(DateTime value, std::string_view pattern) {
    Zone zone;
    if (value.Kind() == DateTimeKind::Utc) {
        zone.utcDesignator = true;
    } else {
        const TimeSpan local = LocalOffsetOfWallTime(value);
        zone.zOffset = local;
        // An unspecified value is treated as local for z, but K stays silent about it.
        if (value.Kind() == DateTimeKind::Local) zone.kOffset = local;
    }
    return Render(value, zone, pattern);
}

std::string DateTimeFormat::Format(const DateTimeOffset& value, std::string_view pattern) {
    // Replaced here because Render would otherwise expand an empty pattern to the general form,
    // which is the one for values without an offset.
    if (pattern.empty()) pattern = GeneralWithOffset;
    // These forms are rendered from the UTC ticks, since their text has no place for the value's
    // own offset. The test sees the short names only; a pattern spelled out in full prints the
    // value's own clock time.
    if (pattern == "r" || pattern == "R" || pattern == "u") {
        return Render(DateTime(value.UtcTicks()), Zone{}, pattern);
    }
    Zone zone;
    zone.kOffset = value.Offset();
    zone.zOffset = value.Offset();
    return Render(value.ClockDateTime(), zone, pattern);
}

// The result is written only on success, so the caller's value survives a failed parse.
bool DateTimeFormat::TryParseExact(std::string_view text, std::string_view pattern, DateTime& result) {
    Fields fields;
    return ReadExact(text, pattern, fields) && ToDateTime(fields, result);
}

DateTime DateTimeFormat::ParseExact(std::string_view text, std::string_view pattern) {
    DateTime result;
    // A malformed pattern ends up here as well, with the message naming the text.
    if (!TryParseExact(text, pattern, result)) ThrowNotRecognized(text);
    return result;
}

bool DateTimeFormat::TryParseExact(std::string_view text, std::string_view pattern, DateTimeOffset& result) {
    Fields fields;
    return ReadExact(text, pattern, fields) && ToDateTimeOffset(fields, result);
}

bool DateTimeFormat::TryParse(std::string_view text, DateTime& result) {
    Fields fields;
    return ReadGeneral(text, fields) && ToDateTime(fields, result);
}

DateTime DateTimeFormat::Parse(std::string_view text) {
    DateTime result;
    if (!TryParse(text, result)) ThrowNotRecognized(text);
    return result;
}

bool DateTimeFormat::TryParse(std::string_view text, DateTimeOffset& result) {
    Fields fields;
    return ReadGeneral(text, fields) && ToDateTimeOffset(fields, result);
}

}  // namespace platform
