#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFieldTraits.h"

namespace platform {

// Writes records into JSON through the same Bind(b) that JsonBinder reads with: members in the
// order Bind lists them, none as null, floats at their own width (4.99f gives 4.99) and dates in
// the ISO stored form ("2025-03-01T09:30:00.25Z").
class JsonRecordWriter {
public:
    template <class T>
    static JsonValue ToJson(const T& value);

    template <class T>
    void operator()(std::string_view name, const T& field) {
        (*_object)[std::string(name)] = ToJson(field);
    }

private:
    explicit JsonRecordWriter(JsonValue& object) : _object(&object) {}

    JsonValue* _object;
};

template <class T>
JsonValue JsonRecordWriter::ToJson(const T& value) {
    if constexpr (detail::IsOptional<T>::value) {
        return value ? ToJson(*value) : JsonValue(nullptr);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                         std::is_same_v<T, JsonValue>) {
        return JsonValue(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return JsonValue(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return JsonValue(static_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Json::FromFloat(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return JsonValue(DateTimeFormat::Format(value, DateTimeFormat::IsoStored));
    } else if constexpr (detail::IsPairList<T>::value || detail::IsMap<T>::value) {
        JsonValue object = JsonValue::object();
        for (const auto& [key, item] : value) object[key] = ToJson(item);
        return object;
    } else if constexpr (detail::IsVector<T>::value) {
        JsonValue array = JsonValue::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else {
        JsonValue object = JsonValue::object();
        JsonRecordWriter writer(object);
        // Bind only reads the fields when handed a writer.
        const_cast<T&>(value).Bind(writer);
        return object;
    }
}

}  // namespace platform
