/*
 * Wraps the nlohmann JSON library with its own depth limit, text output, conversions and exception
 * types. Parse checks the nesting first and then lets the library build the tree; Write and
 * WriteIndented walk that tree through the same recursive WriteValue. Find falls back to a name in
 * another case and gives null for a non-object, while AsText, AsFloat and AsInt want the exact
 * name and throw on a non-object. Merge and Rename change a tree in place.
 */
#include "platform/json/Json.h"

#include <charconv>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/compat/NumberFormat.h"
#include "platform/compat/Parse.h"
#include "platform/compat/Text.h"

namespace platform {

namespace {

constexpr size_t kMaxDepth = 512;

// Rejects nesting beyond kMaxDepth before the library builds anything, so that no later walk of
// the tree can exhaust the stack.
void CheckDepth(std::string_view text) {
    // Counts brackets without checking the grammar, as the parser does that afterwards. Brackets
    // inside strings do not count.
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 512 open brackets pass and the 513th throws, naming its own position.
            if (++depth > kMaxDepth) {
                throw FormatException("Invalid JSON at position " + std::to_string(i) + ": nesting is deeper than " +
                                      std::to_string(kMaxDepth) + " levels.");
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closing bracket too many is ignored here, which keeps the unsigned depth from
            // wrapping.
            --depth;
        }
    }
}

std::string NumberText(const JsonValue& value) {
    // Must come first: the library also counts unsigned values as integers, and one above the
    // int64 range would come out negative.
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    const double d = value.get<double>();
    // JSON has no number for these, so they are written as quoted strings and read back as
    // strings.
    if (std::isnan(d)) return "\"NaN\"";
    if (std::isinf(d)) return d > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    std::string text = NumberFormat::Format(d, "R", Culture::Invariant());
    // Keeps a whole float recognizable: the text 3 becomes 3.0 and is parsed as a float again, not
    // as an integer.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

void WriteString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Unsigned, because with a signed char the bytes of UTF-8 sequences would be negative and fall
    // into the control character case below.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// Appends to out and calls itself for each child with level + 1. The level matters for indentation
// only; with indent 0, newline does nothing and the output is one compact line.
void WriteValue(std::string& out, const JsonValue& value, int indent, int level) {
    const auto newline = [&](int depth) {
        if (indent <= 0) return;
        out += '\n';
        out.append(static_cast<size_t>(indent * depth), ' ');
    };
    switch (value.type()) {
        case JsonValue::value_t::null:
        case JsonValue::value_t::discarded: out += "null"; break;
        case JsonValue::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned:
        case JsonValue::value_t::number_float: out += NumberText(value); break;
        case JsonValue::value_t::string: WriteString(out, value.get_ref<const std::string&>()); break;
        case JsonValue::value_t::binary: out += "null"; break;
        case JsonValue::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                newline(level + 1);
                WriteValue(out, element, indent, level + 1);
            }
            // An empty array stays "[]" even when indented; otherwise the closing bracket goes on
            // its own line at the parent's level.
            if (!value.empty()) newline(level);
            out += ']';
            break;
        }
        case JsonValue::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                newline(level + 1);
                WriteString(out, key);
                out += indent > 0 ? ": " : ":";
                WriteValue(out, member, indent, level + 1);
            }
            if (!value.empty()) newline(level);
            out += '}';
            break;
        }
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return Text::EqualsIgnoreCase(a, b); }

// One body for the const and the mutable Find. An exact match wins wherever it stands; without
// one, the first member in iteration order that differs only in case is taken. The pointer leads
// into the object, so changing the object's members can invalidate it.
template <class J>
J* FindIn(J& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto exact = object.find(name);
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), name)) return &*it;
    }
    return nullptr;
}

const JsonValue* ExactMember(const JsonValue& object, std::string_view name) {
    if (!object.is_object()) {
        throw InvalidCastException(std::string("Cannot access child value on ") + object.type_name() + ".");
    }
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

JsonValue Json::Parse(std::string_view text) {
    // Has to run before the parser, which would build the deep tree first.
    CheckDepth(text);
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        std::string detail = e.what();
        // Drops the library's tag: "[json.exception.parse_error.101] parse error" becomes "parse
        // error". A message of another shape is kept whole.
        if (const size_t end = detail.find("] "); detail.rfind("[json.exception", 0) == 0 && end != std::string::npos) {
            detail.erase(0, end + 2);
        }
        throw FormatException("Invalid JSON at position " + std::to_string(e.byte) + ": " + detail);
    } catch (const nlohmann::json::exception& e) {
        throw FormatException(std::string("Invalid JSON: ") + e.what());
    }
}

bool Json::TryParse(std::string_view text, JsonValue& result) {
    try {
        // Assigned only once Parse has returned, so result keeps its old value when the text is
        // refused.
        result = Parse(text);
        return true;
    } catch (const FormatException&) {
        return false;
    }
}

std::string Json::Write(const JsonValue& value) {
    std::string out;
    WriteValue(out, value, 0, 0);
    return out;
}

std::string Json::WriteIndented(const JsonValue& value) {
    std::string out;
    WriteValue(out, value, 2, 0);
    return out;
}

JsonValue Json::FromFloat(float value) {
    // Infinities and NaN have no digits to go through, so they are widened directly.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // Goes through the shortest decimal text of the float, so that no digits appear that it never
    // had: 0.1f cast to double is 0.10000000149011612, while the text "0.1" read as a double is
    // written as 0.1 again.
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, res.ptr, widened);
    return widened;
}

const JsonValue* Json::Find(const JsonValue& object, std::string_view name) { return FindIn(object, name); }

JsonValue* Json::Find(JsonValue& object, std::string_view name) { return FindIn(object, name); }

std::optional<std::string> Json::ToText(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::null: return std::nullopt;
        case JsonValue::value_t::string: return value.get<std::string>();
        case JsonValue::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case JsonValue::value_t::number_integer: return std::to_string(value.get<int64_t>());
        case JsonValue::value_t::number_unsigned: return std::to_string(value.get<uint64_t>());
        // Unlike NumberText, this adds no ".0" and puts no quotes around NaN or the infinities.
        case JsonValue::value_t::number_float: return NumberFormat::Format(value.get<double>(), "R", Culture::Invariant());
        default: throw InvalidCastException(std::string("Can not convert ") + value.type_name() + " to String.");
    }
}

// Accepts numbers and strings that hold one. Null, booleans, arrays and objects throw
// FormatException.
float Json::ToFloat(const JsonValue& value) {
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) {
        float result = 0;
        if (Parse::TryFloat(value.get_ref<const std::string&>(), result)) return result;
        throw FormatException(kBadInputFormat);
    }
    throw FormatException(std::string("Can not convert ") + value.type_name() + " to Single.");
}

int32_t Json::ToInt(const JsonValue& value) {
    const auto checked = [](double d) {
        // The limits lie half a unit outside the int32 range, so 2147483647.4 is still accepted
        // and rounded. The test is negated as a whole because every comparison with NaN is false,
        // which makes NaN throw too.
        if (!(d >= -2147483648.5 && d < 2147483647.5)) throw OverflowException("Value was either too large or too small for an Int32.");
        return static_cast<int32_t>(Math::Round(d));
    };
    if (value.is_number_unsigned()) {
        // Checked as unsigned and before the integer branch, which would also match and could see
        // a huge value as negative.
        if (value.get<uint64_t>() > INT32_MAX) throw OverflowException("Value was either too large or too small for an Int32.");
        return static_cast<int32_t>(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) throw OverflowException("Value was either too large or too small for an Int32.");
        return static_cast<int32_t>(v);
    }
    if (value.is_number_float()) return checked(value.get<double>());
    if (value.is_string()) return Parse::Int32(value.get_ref<const std::string&>());
    throw FormatException(std::string("Can not convert ") + value.type_name() + " to Int32.");
}

std::optional<std::string> Json::AsText(const JsonValue& object, std::string_view name) {
    const JsonValue* member = ExactMember(object, name);
    // A missing member and one that is null both give no text.
    return member ? ToText(*member) : std::nullopt;
}

float Json::AsFloat(const JsonValue& object, std::string_view name) {
    const JsonValue* member = ExactMember(object, name);
    // Only a missing member gives 0; one that is present but null reaches ToFloat and throws.
    return member ? ToFloat(*member) : 0.0f;
}

int32_t Json::AsInt(const JsonValue& object, std::string_view name) {
    const JsonValue* member = ExactMember(object, name);
    // As in AsFloat, 0 stands for a missing member and null throws.
    return member ? ToInt(*member) : 0;
}

// Objects are merged member by member and arrays are joined, source elements last, with no check
// for duplicates. At the top level any other pairing leaves target as it was.
void Json::Merge(JsonValue& target, const JsonValue& source) {
    if (target.is_array() && source.is_array()) {
        for (const auto& element : source) target.push_back(element);
        return;
    }
    if (!target.is_object() || !source.is_object()) return;
    for (const auto& [key, value] : source.items()) {
        // Merging {"a":null,"b":{"y":2},"c":null} into {"a":1,"b":{"x":1}} gives a 1, b with both
        // x and y, and c null: a null adds a missing member but never replaces one. Where the
        // kinds differ, the source's value wins.
        const auto existing = target.find(key);
        if (existing == target.end()) {
            target[key] = value;
        } else if ((existing->is_object() && value.is_object()) || (existing->is_array() && value.is_array())) {
            Merge(*existing, value);
        } else if (!value.is_null()) {
            *existing = value;
        }
    }
}

void Json::Rename(JsonValue& object, std::string_view name, const std::string& newName) {
    // These checks come before anything is moved, so a call that throws leaves the object whole. A
    // missing name throws even when both names are the same.
    if (!object.is_object() || object.find(name) == object.end()) throw InvalidOperationException("Token is null.");
    if (newName == name) return;
    if (object.contains(newName)) {
        throw ArgumentException("Can not add property " + newName + " to object. Property with the same name already exists on object.");
    }
    JsonValue renamed = JsonValue::object();
    // Rebuilds the object in iteration order, as a key cannot be changed in place; values are
    // moved, not copied, and the old object is left hollow until it is replaced below.
    for (auto& [key, value] : object.items()) renamed[key == name ? newName : key] = std::move(value);
    object = std::move(renamed);
}

}  // namespace platform
