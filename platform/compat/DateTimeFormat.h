#pragma once

#include <string>
#include <string_view>

#include "platform/compat/DateTime.h"
#include "platform/compat/DateTimeOffset.h"

namespace platform {

// Date and time texts, always in the invariant Gregorian calendar: ":" and "/" are literal
// characters whatever the device culture, and month and day names are English.
//
// Patterns are custom ("yyyy-MM-dd HH:mm:ss") or one standard letter: "o" round trip, "r" RFC 1123,
// "s" sortable, "u" universal sortable, "G" general, "d" date, "T" time. Custom specifiers: yy yyyy
// M MM MMM MMMM d dd ddd dddd H HH h hh m mm s ss f..fffffff F..FFFFFFF t tt z zz zzz K, quoted
// literals and "\x". An F run prints no trailing zeros and drops a "." right before it when empty.
//
// Parsing is strict: each field has its exact digit count ("MM" wants two digits), literals must
// match and nothing may follow. A text with "Z" or an offset is read as that instant in UTC (kind
// Utc); one without is a wall time of kind Unspecified.
class DateTimeFormat {
public:
    static constexpr std::string_view Stamp = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view StampMinutes = "yyyy-MM-dd HH:mm";
    static constexpr std::string_view General = "MM/dd/yyyy HH:mm:ss";
    static constexpr std::string_view GeneralWithOffset = "MM/dd/yyyy HH:mm:ss zzz";
    static constexpr std::string_view RoundTrip = "yyyy-MM-ddTHH:mm:ss.fffffffK";
    // The stored form: seconds, then up to seven fraction digits without trailing zeros, then the kind.
    static constexpr std::string_view IsoStored = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";
    static constexpr std::string_view Rfc1123 = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

    // A bad pattern raises FormatException.
    static std::string Format(DateTime value, std::string_view pattern);
    // "r" and "u" print the instant in UTC; "K" and "zzz" print the value's own offset.
    static std::string Format(const DateTimeOffset& value, std::string_view pattern);

    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& result);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    // Without an offset in the text the process zone's offset at that wall time is taken.
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTimeOffset& result);

    // The general reader: white space around the text, ISO 8601 dates with optional time, fraction
    // and offset ("2024-05-01T12:34:56.789012+00:00", "2024-05-01 10:00"), the general form
    // ("12/18/2026 09:16:32", optionally with " +02:00") and RFC 1123 ("Tue, 01 Oct 2024 12:00:00
    // GMT", where GMT and UTC mean offset zero).
    static bool TryParse(std::string_view text, DateTime& result);
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTimeOffset& result);
};

}  // namespace platform
