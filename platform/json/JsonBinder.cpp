/*
 * Turns single JSON values into text, bools, numbers and dates for the Read template, which picks
 * the reader from the field's type at compile time. A reader tries the JSON kinds that fit its
 * type and otherwise ends in Fail, which throws, so the field being read is not assigned while
 * fields bound earlier keep their new values. The functions share no state; the path travels along
 * for the error text.
 */
#include "platform/json/JsonBinder.h"

#include <cmath>

#include "platform/Exceptions.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Parse.h"

namespace platform {

void JsonBinder::Fail(const std::string& path, std::string_view reason) {
    throw FormatException("Error reading member '" + path + "': " + std::string(reason) + ".");
}

// Containers are refused first because Json::ToText would raise InvalidCastException for them, not
// the FormatException that names the member. Null comes back from ToText as none and so becomes an
// empty string.
std::string JsonBinder::ReadText(const JsonValue& value, const std::string& path) {
    if (value.is_object() || value.is_array()) Fail(path, "expected text");
    return Json::ToText(value).value_or(std::string());
}

bool JsonBinder::ReadBool(const JsonValue& value, const std::string& path) {
    if (value.is_boolean()) return value.get<bool>();
    // Integers count as true unless 0, so 2 and -1 both read as true. A float does not match here,
    // so 1.0 fails as "expected a boolean".
    if (value.is_number_integer() || value.is_number_unsigned()) return value.get<int64_t>() != 0;
    bool result = false;
    if (value.is_string() && Parse::TryBool(value.get_ref<const std::string&>(), result)) return result;
    Fail(path, value.is_null() ? "null for a value that cannot be empty" : "expected a boolean");
}

int64_t JsonBinder::ReadSigned(const JsonValue& value, const std::string& path, int64_t min, int64_t max) {
    int64_t result = 0;
    // Unsigned must be tested first: is_number_integer is true for unsigned values too, and
    // 18446744073709551615 read as int64_t would become -1. No test against min is needed, since
    // the value cannot be negative and Read passes a min of 0 or less.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(max)) Fail(path, "integer out of range");
        return static_cast<int64_t>(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        result = value.get<int64_t>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // 5.0 goes on as 5 and 5.5 stops here. NaN stops here too, as it never equals itself,
        // while infinity equals its own truncation and is left to the range test.
        if (d != std::trunc(d)) Fail(path, "not an integer");
        // The upper bound is 2^63 and excluded, because 2^63 - 1 has no exact double. The test
        // must precede the cast, which is undefined for a double outside int64_t.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) Fail(path, "integer out of range");
        result = static_cast<int64_t>(d);
    } else if (value.is_string()) {
        if (!Parse::TryInt64(value.get_ref<const std::string&>(), result)) Fail(path, "not an integer");
    } else {
        Fail(path, value.is_null() ? "null for a value that cannot be empty" : "expected an integer");
    }
    // Holds narrow fields to their own range: for an int8_t field the text "200" parses as int64_t
    // but exceeds 127 and fails here.
    if (result < min || result > max) Fail(path, "integer out of range");
    return result;
}

uint64_t JsonBinder::ReadUnsigned(const JsonValue& value, const std::string& path, uint64_t max) {
    uint64_t result = 0;
    if (value.is_number_unsigned()) {
        result = value.get<uint64_t>();
    } else if (value.is_number_integer()) {
        // Without this test -1 would wrap to 18446744073709551615, which the check against max
        // cannot catch for a uint64_t field.
        if (value.get<int64_t>() < 0) Fail(path, "integer out of range");
        result = static_cast<uint64_t>(value.get<int64_t>());
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        if (d != std::trunc(d)) Fail(path, "not an integer");
        if (!(d >= 0 && d < 18446744073709551616.0)) Fail(path, "integer out of range");
        result = static_cast<uint64_t>(d);
    } else if (value.is_string()) {
        if (!Parse::TryUInt64(value.get_ref<const std::string&>(), result)) Fail(path, "not an integer");
    } else {
        Fail(path, value.is_null() ? "null for a value that cannot be empty" : "expected an integer");
    }
    if (result > max) Fail(path, "integer out of range");
    return result;
}

double JsonBinder::ReadDouble(const JsonValue& value, const std::string& path) {
    if (value.is_number()) return value.get<double>();
    double result = 0;
    if (value.is_string() && Parse::TryDouble(value.get_ref<const std::string&>(), result)) return result;
    Fail(path, value.is_null() ? "null for a value that cannot be empty" : "expected a number");
}

float JsonBinder::ReadFloat(const JsonValue& value, const std::string& path) {
    // Text below is parsed straight to float, not through double, so it is rounded once.
    if (value.is_number()) return value.get<float>();
    float result = 0;
    if (value.is_string() && Parse::TryFloat(value.get_ref<const std::string&>(), result)) return result;
    Fail(path, value.is_null() ? "null for a value that cannot be empty" : "expected a number");
}

Decimal JsonBinder::ReadDecimal(const JsonValue& value, const std::string& path) {
    // An overflow while converting a JSON number is turned into the FormatException callers
    // expect. Text skips this block and is parsed by Decimal itself, without a detour through
    // double.
    try {
        if (value.is_number_unsigned()) return Decimal(value.get<uint64_t>());
        if (value.is_number_integer()) return Decimal(value.get<int64_t>());
        if (value.is_number_float()) return Decimal::FromDouble(value.get<double>());
    } catch (const OverflowException&) {
        Fail(path, "number out of range");
    }
    Decimal result;
    if (value.is_string() && Decimal::TryParse(value.get_ref<const std::string&>(), result)) return result;
    Fail(path, value.is_null() ? "null for a value that cannot be empty" : "expected a number");
}

DateTime JsonBinder::ReadDateTime(const JsonValue& value, const std::string& path) {
    DateTime result;
    // Numbers are not taken as timestamps: 0 fails with "expected a date".
    if (value.is_string() && DateTimeFormat::TryParse(value.get_ref<const std::string&>(), result)) return result;
    Fail(path, value.is_null() ? "null for a value that cannot be empty" : "expected a date");
}

}  // namespace platform
