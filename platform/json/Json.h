#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The JSON object model: members keep insertion order and a replaced member keeps its place.
// Integers (signed and unsigned 64-bit) and floats stay distinct.
using JsonValue = nlohmann::ordered_json;

// What the object model needs beyond the library: the runtime's number text, strict parsing with
// our failure type, case-insensitive member lookup, the readers of remote documents and merging.
class Json {
public:
    // Strict: no comments, no trailing commas, nesting of at most 512 levels. Bad text raises
    // FormatException naming the position.
    static JsonValue Parse(std::string_view text);
    static bool TryParse(std::string_view text, JsonValue& result);

    // Compact: no white space, null members written, integers as digits and floats in their
    // shortest round-trip text with ".0" added when it has neither "." nor "E" (5.0, 4.99,
    // 1E+15). NaN and the infinities are written as the strings "NaN", "Infinity", "-Infinity".
    static std::string Write(const JsonValue& value);
    // The same with two-space indentation and a blank after each colon.
    static std::string WriteIndented(const JsonValue& value);

    // A float stored as the double read from its shortest text, so 4.99f is written 4.99.
    static JsonValue FromFloat(float value);

    // The member of that name, first exactly and otherwise ignoring case; none when absent or
    // when the value is not an object.
    static const JsonValue* Find(const JsonValue& object, std::string_view name);
    static JsonValue* Find(JsonValue& object, std::string_view name);

    // Readers of remote documents. As text: null gives none, a string its text, a number or bool
    // its invariant text ("True"/"False"), a container raises InvalidCastException. As float or
    // integer: numbers and numeric text (invariant) convert; anything else raises FormatException
    // and an integer out of range OverflowException.
    static std::optional<std::string> ToText(const JsonValue& value);
    static float ToFloat(const JsonValue& value);
    static int32_t ToInt(const JsonValue& value);
    // The same for a member matched exactly; a missing member gives none or 0. A value that is
    // not an object raises InvalidCastException.
    static std::optional<std::string> AsText(const JsonValue& object, std::string_view name);
    static float AsFloat(const JsonValue& object, std::string_view name);
    static int32_t AsInt(const JsonValue& object, std::string_view name);

    // Objects merge member by member, arrays append, and any other source value replaces the
    // target's unless it is null. New members go to the end.
    static void Merge(JsonValue& target, const JsonValue& source);

    // Renames a member in place. A missing member raises InvalidOperationException "Token is
    // null."; a new name already taken raises ArgumentException.
    static void Rename(JsonValue& object, std::string_view name, const std::string& newName);
};

}  // namespace platform
