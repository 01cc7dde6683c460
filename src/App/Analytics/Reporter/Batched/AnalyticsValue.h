#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/compat/DateTimeOffset.h"
#include "platform/compat/Guid.h"
#include "platform/compat/TimeSpan.h"
#include "platform/core/EnumNames.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include "Base/OrderedMap.h"

namespace quorvex {

// The JSON value the analytics records are built of: a shared, mutable tree node that also
// remembers which richer type (a GUID, a date, a vector...) a text or an object stands for. Its
// writer gives the exact bodies of the analytics requests, so it has its own spacing (a blank
// after every colon and comma), escaping and number forms.
class AnalyticsValue {
public:
    using Ptr = std::shared_ptr<AnalyticsValue>;
    using Members = OrderedMap<std::string, Ptr>;

    enum class ValueTypes : int32_t { UNDEFINED = 0, NULL_ = 1, STRING = 2, BOOLEAN = 3, NUMBER = 4, ARRAY = 5, OBJECT = 6 };
    enum class DataTypes : int32_t {
        UNDEFINED = 0,
        PRIMITIVE = 1,
        CONTAINER = 2,
        URI = 3,
        GUID = 4,
        DATE_TIME = 5,
        DATE_TIME_OFFSET = 6,
        TIME_SPAN = 7,
        COLOR = 8,
        VECTOR = 9,
        QUATERNION = 10,
        BOUNDS = 11,
        RECT = 12,
    };

    static constexpr auto ValueTypeNames = platform::MakeEnumNames<ValueTypes>({
        {ValueTypes::UNDEFINED, "UNDEFINED"},
        {ValueTypes::NULL_, "NULL"},
        {ValueTypes::STRING, "STRING"},
        {ValueTypes::BOOLEAN, "BOOLEAN"},
        {ValueTypes::NUMBER, "NUMBER"},
        {ValueTypes::ARRAY, "ARRAY"},
        {ValueTypes::OBJECT, "OBJECT"},
    });
    static constexpr auto DataTypeNames = platform::MakeEnumNames<DataTypes>({
        {DataTypes::UNDEFINED, "UNDEFINED"},
        {DataTypes::PRIMITIVE, "PRIMITIVE"},
        {DataTypes::CONTAINER, "CONTAINER"},
        {DataTypes::URI, "URI"},
        {DataTypes::GUID, "GUID"},
        {DataTypes::DATE_TIME, "DATE_TIME"},
        {DataTypes::DATE_TIME_OFFSET, "DATE_TIME_OFFSET"},
        {DataTypes::TIME_SPAN, "TIME_SPAN"},
        {DataTypes::COLOR, "COLOR"},
        {DataTypes::VECTOR, "VECTOR"},
        {DataTypes::QUATERNION, "QUATERNION"},
        {DataTypes::BOUNDS, "BOUNDS"},
        {DataTypes::RECT, "RECT"},
    });

    // An empty object of no particular kind: written as {}.
    AnalyticsValue() = default;
    AnalyticsValue(ValueTypes valueType, DataTypes dataType) : _valueType(valueType), _dataType(dataType) {}

    static Ptr Null();
    static Ptr Array();
    static Ptr Object();
    static Ptr Make() { return std::make_shared<AnalyticsValue>(); }

    static Ptr Of(std::string text);
    static Ptr Of(const char* text) { return Of(std::string(text)); }
    static Ptr Of(bool value);
    static Ptr Of(double value);
    // Through the 7-digit decimal, so 0.1f becomes 0.1 (FromObject widens it directly instead).
    static Ptr Of(float value);
    static Ptr Of(int32_t value) { return Of(static_cast<double>(value)); }
    static Ptr Of(int64_t value) { return Of(static_cast<double>(value)); }
    static Ptr Of(uint32_t value) { return Of(static_cast<double>(value)); }
    static Ptr Of(uint64_t value) { return Of(static_cast<double>(value)); }
    static Ptr OfUri(std::string uri);
    static Ptr Of(const platform::Guid& guid);
    static Ptr Of(const platform::DateTime& dateTime);
    static Ptr Of(const platform::DateTimeOffset& dateTime);
    static Ptr Of(const platform::TimeSpan& span);
    static Ptr Of(const platform::Color& color);
    static Ptr Of(const platform::Color32& color);
    static Ptr Of(const platform::Vector2& vector);
    static Ptr Of(const platform::Vector3& vector);
    static Ptr Of(const platform::Vector4& vector);
    static Ptr Of(const platform::Quaternion& rotation);
    static Ptr Of(const platform::Bounds& bounds);
    static Ptr Of(const platform::Rect& rect);
    // Copies of the sequence and the map; the values themselves are shared.
    static Ptr Of(const std::vector<Ptr>& elements);
    static Ptr Of(const Members& members);
    template <typename T>
    static Ptr ArrayOf(const std::vector<T>& items) {
        auto array = Array();
        for (const auto& item : items) array->Add(Of(item));
        return array;
    }

    // Any property value: texts, booleans, numbers, the richer kinds above, maps of text to any
    // value (AnyMap) and lists become their JSON; an empty container becomes null; anything else
    // a text.
    static Ptr FromObject(const std::any& object);

    ValueTypes valueType() const { return _valueType; }
    DataTypes dataType() const { return _dataType; }
    bool IsNull() const { return _valueType == ValueTypes::NULL_; }
    bool IsArray() const { return _valueType == ValueTypes::ARRAY; }
    bool IsObject() const { return _valueType == ValueTypes::OBJECT; }
    void SetKinds(ValueTypes valueType, DataTypes dataType) {
        _valueType = valueType;
        _dataType = dataType;
    }

    // Elements. Out-of-range indices raise ArgumentOutOfRangeException.
    const Ptr& operator[](size_t index) const;
    void Set(size_t index, Ptr value);
    void Add(Ptr value);

    // Members. Get adds a fresh empty value under an absent key; Set replaces in place and makes
    // this an object; Add raises ArgumentException for a present key.
    Ptr& Get(const std::string& key);
    void Set(const std::string& key, Ptr value);
    void Add(const std::string& key, Ptr value);
    bool Remove(const std::string& key);
    bool ContainsKey(const std::string& key) const;
    bool TryGetValue(const std::string& key, Ptr& value) const;

    // Members of an object, elements of an array; any other kind raises ArgumentOutOfRangeException.
    size_t Count() const;
    std::vector<Ptr> Values() const;
    const Members& members() const { return _container; }
    const std::vector<Ptr>& elements() const { return _array; }
    // Objects merge member by member, arrays append; anything else raises InvalidOperationException.
    void Merge(const AnalyticsValue& other);
    void OnRecycle();

    // Typed reads of the payload.
    std::string AsString() const { return _string.value_or(std::string()); }
    bool AsBool() const { return _bool; }
    double AsDouble() const { return _number; }
    float AsFloat() const { return static_cast<float>(_number); }
    int32_t AsInt32() const;
    int64_t AsInt64() const;
    platform::Guid AsGuid() const;
    platform::DateTime AsDateTime() const;
    platform::DateTimeOffset AsDateTimeOffset() const;
    platform::TimeSpan AsTimeSpan() const;
    platform::Color AsColor();
    platform::Color32 AsColor32();
    platform::Vector2 AsVector2();
    platform::Vector3 AsVector3();
    platform::Vector4 AsVector4();
    platform::Quaternion AsQuaternion();
    platform::Bounds AsBounds();
    platform::Rect AsRect();

    // Texts: STRING gives the raw text, BOOLEAN True or False, containers their JSON.
    std::string ToString() const;
    void Write(std::string& out, bool includeTypeInfo = false) const;
    static std::string SanitizeStringForJson(std::string_view text);
    static void AppendSanitized(std::string& out, std::string_view text);

    // The reader (AnalyticsValueReader): null for an empty text, an absent result for a
    // malformed container.
    static Ptr Deserialize(std::string_view text);

private:
    double Member(const char* name);

    ValueTypes _valueType = ValueTypes::OBJECT;
    DataTypes _dataType = DataTypes::UNDEFINED;
    std::optional<std::string> _string;
    bool _bool = false;
    double _number = 0.0;
    std::vector<Ptr> _array;
    Members _container;
};

}  // namespace quorvex
