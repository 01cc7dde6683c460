#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Base64.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Decimal.h"
#include "platform/compat/Format.h"
#include "platform/compat/Guid.h"
#include "platform/compat/NumberFormat.h"
#include "platform/compat/Parse.h"

using namespace platform;

// The readers of outside text never crash, and what they accept prints back to the same value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Culture& inv = Culture::Invariant();

    Decimal d;
    if (Decimal::TryParse(text, d) && Decimal::Parse(d.ToString()) != d) std::abort();
    double number = 0;
    (void)Parse::TryDouble(text, number, *Culture::ForLanguage("fr"));
    int64_t integer = 0;
    if (Parse::TryInt64(text, integer) && Parse::Int64(NumberFormat::Format(integer, "", inv)) != integer) std::abort();
    DateTime when;
    if (DateTimeFormat::TryParse(text, when)) {
        DateTime back;
        if (!DateTimeFormat::TryParseExact(DateTimeFormat::Format(when, "o"), "o", back) || back != when) std::abort();
    }
    Guid g;
    if (Guid::TryParse(text, g) && Guid::Parse(g.ToString()) != g) std::abort();
    std::vector<uint8_t> bytes;
    if (Base64::TryDecode(text, bytes) && Base64::Encode(bytes) != text) {
        // Only non-zero unused bits in the last group can make the texts differ.
        if (Base64::Decode(Base64::Encode(bytes)) != bytes) std::abort();
    }

    // The default text of any finite number reads back to the same number at its own width.
    if (size >= sizeof(double)) {
        double binary = 0;
        float single = 0;
        std::memcpy(&binary, data, sizeof binary);
        std::memcpy(&single, data, sizeof single);
        if (std::isfinite(binary) && Parse::Double(NumberFormat::Format(binary, "", inv)) != binary) std::abort();
        if (std::isfinite(single) && Parse::Float(NumberFormat::Format(single, "", inv)) != single) std::abort();
        (void)NumberFormat::Format(binary, "N2", inv);
        (void)NumberFormat::Format(single, "0.##", inv);
    }

    // Patterns and formats from outside raise FormatException or give text, nothing else.
    try {
        (void)Format(inv, text, 1234.5, -7, "x", d);
    } catch (const FormatException&) {
    }
    try {
        (void)NumberFormat::Format(-1234.5678, text, inv);
        (void)NumberFormat::Format(int64_t{42}, text, inv);
    } catch (const FormatException&) {
    }
    try {
        (void)DateTimeFormat::Format(DateTime(2024, 2, 29, 13, 5, 9), text);
    } catch (const FormatException&) {
    }
    const size_t half = text.size() / 2;
    DateTimeOffset withOffset;
    (void)DateTimeFormat::TryParseExact(text.substr(half), text.substr(0, half), when);
    (void)DateTimeFormat::TryParseExact(text.substr(half), text.substr(0, half), withOffset);
    return 0;
}
