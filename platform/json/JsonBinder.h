#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/compat/Decimal.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFieldTraits.h"

namespace platform {

class JsonBinder;

template <class T>
concept JsonRecord = requires(T& record, JsonBinder& binder) { record.Bind(binder); };

// Reads a JSON document into records. A record lists its fields once:
//
//     struct SkuInfo {
//         std::optional<std::string> Sku;
//         float UsdPrice = 0;
//         template <class B> void Bind(B& b) { b("Sku", Sku); b("UsdPrice", UsdPrice); }
//     };
//
// Rules: a member matches its field by name exactly, else ignoring case; members without a field
// are skipped; a missing member leaves the field as it is. Text read into a number field converts
// in the invariant culture, and a number read into a text field becomes its invariant text. A
// null for a field that cannot be empty (numbers, bools, dates, plain records), non-numeric text
// for a number, a fraction for an integer, an integer outside its field's range or a container
// of the wrong kind fails the whole read with FormatException naming the member. Text, lists
// and maps take null as empty; std::optional takes it as none. Dates read the ISO forms ("Z"
// gives Utc); no other field turns text into a date. Maps keep their keys exactly.
class JsonBinder {
public:
    explicit JsonBinder(const JsonValue& object, std::string path = {}) : _object(object), _path(std::move(path)) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (const JsonValue* member = Json::Find(_object, name)) Read(*member, field, Join(name));
    }

    template <class T>
    static T Read(const JsonValue& value) {
        T result{};
        Read(value, result, {});
        return result;
    }

    template <class T>
    static void Read(const JsonValue& value, T& out, const std::string& path);

    [[noreturn]] static void Fail(const std::string& path, std::string_view reason);

private:
    std::string Join(std::string_view name) const { return _path.empty() ? std::string(name) : _path + "." + std::string(name); }

    static std::string ReadText(const JsonValue& value, const std::string& path);
    static bool ReadBool(const JsonValue& value, const std::string& path);
    static int64_t ReadSigned(const JsonValue& value, const std::string& path, int64_t min, int64_t max);
    static uint64_t ReadUnsigned(const JsonValue& value, const std::string& path, uint64_t max);
    static double ReadDouble(const JsonValue& value, const std::string& path);
    static float ReadFloat(const JsonValue& value, const std::string& path);
    static Decimal ReadDecimal(const JsonValue& value, const std::string& path);
    static DateTime ReadDateTime(const JsonValue& value, const std::string& path);

    const JsonValue& _object;
    std::string _path;
};

template <class T>
void JsonBinder::Read(const JsonValue& value, T& out, const std::string& path) {
    if constexpr (detail::IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            Read(value, inner, path);
            out = std::move(inner);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = ReadText(value, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(value, path);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out = static_cast<T>(ReadSigned(value, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(ReadUnsigned(value, path, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadFloat(value, path);
    } else if constexpr (std::is_same_v<T, double>) {
        out = ReadDouble(value, path);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        out = ReadDecimal(value, path);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out = ReadDateTime(value, path);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        out = value;
    } else if constexpr (detail::IsPairList<T>::value || detail::IsMap<T>::value) {
        out.clear();
        if (value.is_null()) return;
        if (!value.is_object()) Fail(path, "expected an object");
        for (const auto& [key, member] : value.items()) {
            typename T::value_type::second_type item{};
            Read(member, item, path + "." + key);
            if constexpr (detail::IsMap<T>::value) out[key] = std::move(item);
            else out.emplace_back(key, std::move(item));
        }
    } else if constexpr (detail::IsVector<T>::value) {
        out.clear();
        if (value.is_null()) return;
        if (!value.is_array()) Fail(path, "expected an array");
        for (size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            Read(value[i], item, path + "[" + std::to_string(i) + "]");
            out.push_back(std::move(item));
        }
    } else if constexpr (JsonRecord<T>) {
        if (value.is_null()) Fail(path, "null for a record that cannot be empty");
        if (!value.is_object()) Fail(path, "expected an object");
        JsonBinder nested(value, path);
        out.Bind(nested);
    } else {
        static_assert(sizeof(T) == 0, "JsonBinder cannot read this field type");
    }
}

}  // namespace platform
