#include "App/Analytics/Reporter/Batched/AnalyticsValue.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Culture.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Decimal.h"
#include "platform/compat/Math.h"
#include "platform/compat/NumberFormat.h"

#include "Data/AnyMap.h"

namespace quorvex {

using platform::ArgumentException;
using platform::ArgumentOutOfRangeException;
using Ptr = AnalyticsValue::Ptr;
using VT = AnalyticsValue::ValueTypes;
using DT = AnalyticsValue::DataTypes;

namespace {

Ptr Primitive(VT kind) { return std::make_shared<AnalyticsValue>(kind, DT::PRIMITIVE); }

// Geometry components go through the 7-digit decimal, as the float conversion does.
double Component(float value) {
    // Beyond the decimal's range (about 7.9E+28) the float is taken as it is.
    if (!std::isfinite(value) || std::fabs(value) >= 7.9e28f) return static_cast<double>(value);
    return platform::Decimal::FromFloat(value).ToDouble();
}

Ptr Shape(DT kind, std::initializer_list<std::pair<const char*, float>> members) {
    auto value = std::make_shared<AnalyticsValue>(VT::OBJECT, kind);
    for (const auto& [name, component] : members) value->Set(name, AnalyticsValue::Of(Component(component)));
    value->SetKinds(VT::OBJECT, kind);
    return value;
}

std::string NumberText(double value) {
    return platform::NumberFormat::Format(value, "R", platform::Culture::Invariant());
}

[[noreturn]] void NotAContainer() {
    throw ArgumentOutOfRangeException("valueType", "The value is neither an array nor an object.");
}

template <typename T>
const T* As(const std::any& object) {
    return std::any_cast<T>(&object);
}

template <typename T>
bool AppendList(const std::any& object, AnalyticsValue& into) {
    const auto* list = As<std::vector<T>>(object);
    if (!list) return false;
    for (const auto& item : *list) into.Add(AnalyticsValue::FromObject(std::any(item)));
    return true;
}

}  // namespace

Ptr AnalyticsValue::Null() { return Primitive(VT::NULL_); }
Ptr AnalyticsValue::Array() { return std::make_shared<AnalyticsValue>(VT::ARRAY, DT::CONTAINER); }
Ptr AnalyticsValue::Object() { return std::make_shared<AnalyticsValue>(VT::OBJECT, DT::CONTAINER); }

Ptr AnalyticsValue::Of(std::string text) {
    auto value = Primitive(VT::STRING);
    value->_string = std::move(text);
    return value;
}

Ptr AnalyticsValue::Of(bool flag) {
    auto value = Primitive(VT::BOOLEAN);
    value->_bool = flag;
    return value;
}

Ptr AnalyticsValue::Of(double number) {
    auto value = Primitive(VT::NUMBER);
    value->_number = number;
    return value;
}

Ptr AnalyticsValue::Of(float number) { return Of(Component(number)); }

Ptr AnalyticsValue::OfUri(std::string uri) {
    auto value = Of(std::move(uri));
    value->_dataType = DT::URI;
    return value;
}

Ptr AnalyticsValue::Of(const platform::Guid& guid) {
    auto value = Of(guid.ToString("D"));
    value->_dataType = DT::GUID;
    return value;
}

Ptr AnalyticsValue::Of(const platform::DateTime& dateTime) {
    auto value = Of(platform::DateTimeFormat::Format(platform::DateTime::SpecifyKind(dateTime, platform::DateTimeKind::Utc),
                                                     platform::DateTimeFormat::General));
    value->_dataType = DT::DATE_TIME;
    return value;
}

Ptr AnalyticsValue::Of(const platform::DateTimeOffset& dateTime) {
    auto value = Of(platform::DateTimeFormat::Format(dateTime, platform::DateTimeFormat::GeneralWithOffset));
    value->_dataType = DT::DATE_TIME_OFFSET;
    return value;
}

Ptr AnalyticsValue::Of(const platform::TimeSpan& span) {
    auto value = std::make_shared<AnalyticsValue>(VT::OBJECT, DT::TIME_SPAN);
    value->_number = static_cast<double>(span.Ticks());
    return value;
}

Ptr AnalyticsValue::Of(const platform::Color& c) { return Shape(DT::COLOR, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}); }

Ptr AnalyticsValue::Of(const platform::Color32& c) {
    auto value = std::make_shared<AnalyticsValue>(VT::OBJECT, DT::COLOR);
    value->Set("r", Of(static_cast<double>(c.r)));
    value->Set("g", Of(static_cast<double>(c.g)));
    value->Set("b", Of(static_cast<double>(c.b)));
    value->Set("a", Of(static_cast<double>(c.a)));
    value->SetKinds(VT::OBJECT, DT::COLOR);
    return value;
}

Ptr AnalyticsValue::Of(const platform::Vector2& v) { return Shape(DT::VECTOR, {{"x", v.x}, {"y", v.y}}); }
Ptr AnalyticsValue::Of(const platform::Vector3& v) { return Shape(DT::VECTOR, {{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
Ptr AnalyticsValue::Of(const platform::Vector4& v) {
    return Shape(DT::VECTOR, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}
Ptr AnalyticsValue::Of(const platform::Quaternion& q) {
    return Shape(DT::QUATERNION, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
}

Ptr AnalyticsValue::Of(const platform::Bounds& bounds) {
    auto value = std::make_shared<AnalyticsValue>(VT::OBJECT, DT::BOUNDS);
    value->Set("center", Of(bounds.center));
    value->Set("size", Of(bounds.size()));
    value->SetKinds(VT::OBJECT, DT::BOUNDS);
    return value;
}

Ptr AnalyticsValue::Of(const platform::Rect& r) {
    return Shape(DT::RECT, {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}

Ptr AnalyticsValue::Of(const std::vector<Ptr>& elements) {
    auto value = Array();
    value->_array = elements;
    return value;
}

Ptr AnalyticsValue::Of(const Members& members) {
    auto value = Object();
    // The map's entries hold const keys, so it is copied entry by entry.
    for (const auto& [key, member] : members) value->_container.emplace(key, Ptr(member));
    return value;
}

Ptr AnalyticsValue::FromObject(const std::any& object) {
    if (!object.has_value()) return Null();
    if (const auto* text = As<std::string>(object)) return Of(*text);
    if (const auto* text = As<const char*>(object)) return *text ? Of(std::string(*text)) : Null();
    if (const auto* text = As<std::string_view>(object)) return Of(std::string(*text));
    if (const auto* flag = As<bool>(object)) return Of(*flag);
    if (const auto* n = As<double>(object)) return Of(*n);
    if (const auto* n = As<uint16_t>(object)) return Of(static_cast<double>(*n));
    if (const auto* n = As<int16_t>(object)) return Of(static_cast<double>(*n));
    if (const auto* n = As<int32_t>(object)) return Of(static_cast<double>(*n));
    if (const auto* n = As<uint32_t>(object)) return Of(static_cast<double>(*n));
    if (const auto* n = As<int64_t>(object)) return Of(static_cast<double>(*n));
    // Widened as it is: 0.1f is written 0.10000000149011612.
    if (const auto* n = As<float>(object)) return Of(static_cast<double>(*n));
    if (const auto* guid = As<platform::Guid>(object)) return Of(*guid);
    if (const auto* date = As<platform::DateTime>(object)) return Of(*date);
    if (const auto* date = As<platform::DateTimeOffset>(object)) return Of(*date);
    if (const auto* span = As<platform::TimeSpan>(object)) return Of(*span);
    if (const auto* color = As<platform::Color>(object)) return Of(*color);
    if (const auto* color = As<platform::Color32>(object)) return Of(*color);
    if (const auto* v = As<platform::Vector2>(object)) return Of(*v);
    if (const auto* v = As<platform::Vector3>(object)) return Of(*v);
    if (const auto* v = As<platform::Vector4>(object)) return Of(*v);
    if (const auto* q = As<platform::Quaternion>(object)) return Of(*q);
    if (const auto* b = As<platform::Bounds>(object)) return Of(*b);
    if (const auto* r = As<platform::Rect>(object)) return Of(*r);
    if (const auto* map = As<AnyMap>(object)) {
        // Stays undefined (written as null) until its first member.
        auto value = std::make_shared<AnalyticsValue>(VT::UNDEFINED, DT::CONTAINER);
        for (const auto& [key, member] : *map) value->Add(key, FromObject(member));
        return value;
    }
    auto list = std::make_shared<AnalyticsValue>(VT::UNDEFINED, DT::CONTAINER);
    if (AppendList<std::any>(object, *list) || AppendList<std::string>(object, *list) || AppendList<AnyMap>(object, *list) ||
        AppendList<int32_t>(object, *list) || AppendList<int64_t>(object, *list) || AppendList<double>(object, *list) ||
        AppendList<float>(object, *list) || AppendList<bool>(object, *list))
        return list;
    if (const auto* n = As<int8_t>(object)) return Of(std::to_string(*n));
    if (const auto* n = As<uint8_t>(object)) return Of(std::to_string(*n));
    if (const auto* n = As<uint64_t>(object)) return Of(std::to_string(*n));
    if (const auto* c = As<char>(object)) return Of(std::string(1, *c));
    if (const auto* d = As<platform::Decimal>(object)) return Of(d->ToString());
    // No text form is known for other types.
    return Of(std::string());
}

const Ptr& AnalyticsValue::operator[](size_t index) const {
    if (index >= _array.size())
        throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return _array[index];
}

void AnalyticsValue::Set(size_t index, Ptr value) {
    if (index >= _array.size())
        throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    _array[index] = std::move(value);
    SetKinds(VT::ARRAY, DT::CONTAINER);
}

void AnalyticsValue::Add(Ptr value) {
    _array.push_back(std::move(value));
    SetKinds(VT::ARRAY, DT::CONTAINER);
}

Ptr& AnalyticsValue::Get(const std::string& key) {
    auto it = _container.find(key);
    if (it != _container.end()) return it->second;
    return _container.emplace(key, Make()).first->second;
}

void AnalyticsValue::Set(const std::string& key, Ptr value) {
    _container[key] = std::move(value);
    SetKinds(VT::OBJECT, DT::CONTAINER);
}

void AnalyticsValue::Add(const std::string& key, Ptr value) {
    if (_container.find(key) != _container.end())
        throw ArgumentException("An item with the same key has already been added. Key: " + key);
    _container.emplace(key, std::move(value));
    SetKinds(VT::OBJECT, DT::CONTAINER);
}

bool AnalyticsValue::Remove(const std::string& key) { return _container.erase(key) > 0; }

bool AnalyticsValue::ContainsKey(const std::string& key) const { return _container.find(key) != _container.end(); }

bool AnalyticsValue::TryGetValue(const std::string& key, Ptr& value) const {
    auto it = _container.find(key);
    if (it == _container.end()) return false;
    value = it->second;
    return true;
}

size_t AnalyticsValue::Count() const {
    if (_valueType == VT::OBJECT) return _container.size();
    if (_valueType == VT::ARRAY) return _array.size();
    NotAContainer();
}

std::vector<Ptr> AnalyticsValue::Values() const {
    if (_valueType == VT::ARRAY) return _array;
    if (_valueType != VT::OBJECT) NotAContainer();
    std::vector<Ptr> values;
    values.reserve(_container.size());
    for (const auto& [key, member] : _container) values.push_back(member);
    return values;
}

void AnalyticsValue::Merge(const AnalyticsValue& other) {
    if (other._valueType == VT::OBJECT) {
        for (const auto& [key, member] : other._container) _container[key] = member;
    } else if (other._valueType == VT::ARRAY) {
        _array.insert(_array.end(), other._array.begin(), other._array.end());
    } else {
        throw platform::InvalidOperationException("Unable to merge! Value to merge with is not a 'Array' or 'Object' type.");
    }
}

void AnalyticsValue::OnRecycle() {
    _string = std::string();
    _bool = false;
    _number = 0.0;
    _array.clear();
    _container.clear();
}

int32_t AnalyticsValue::AsInt32() const { return platform::Math::TruncateTo<int32_t>(_number); }
int64_t AnalyticsValue::AsInt64() const { return platform::Math::TruncateTo<int64_t>(_number); }
platform::Guid AnalyticsValue::AsGuid() const { return platform::Guid::Parse(AsString()); }

platform::DateTime AnalyticsValue::AsDateTime() const {
    return platform::DateTime::SpecifyKind(platform::DateTimeFormat::ParseExact(AsString(), platform::DateTimeFormat::General),
                                           platform::DateTimeKind::Utc);
}

platform::DateTimeOffset AnalyticsValue::AsDateTimeOffset() const {
    platform::DateTimeOffset result;
    if (!platform::DateTimeFormat::TryParseExact(AsString(), platform::DateTimeFormat::GeneralWithOffset, result))
        throw platform::FormatException("String '" + AsString() + "' was not recognized as a valid DateTime.");
    return result;
}

platform::TimeSpan AnalyticsValue::AsTimeSpan() const {
    return platform::TimeSpan::FromTicks(platform::Math::TruncateTo<int64_t>(_number));
}

double AnalyticsValue::Member(const char* name) {
    const auto& member = Get(name);
    return member ? member->_number : 0.0;
}

platform::Color AnalyticsValue::AsColor() {
    return {static_cast<float>(Member("r")), static_cast<float>(Member("g")), static_cast<float>(Member("b")),
            static_cast<float>(Member("a"))};
}

platform::Color32 AnalyticsValue::AsColor32() {
    auto byte = [this](const char* name) { return static_cast<uint8_t>(platform::Math::TruncateTo<int64_t>(Member(name))); };
    return {byte("r"), byte("g"), byte("b"), byte("a")};
}

platform::Vector2 AnalyticsValue::AsVector2() { return {static_cast<float>(Member("x")), static_cast<float>(Member("y"))}; }
platform::Vector3 AnalyticsValue::AsVector3() {
    return {static_cast<float>(Member("x")), static_cast<float>(Member("y")), static_cast<float>(Member("z"))};
}
platform::Vector4 AnalyticsValue::AsVector4() {
    return {static_cast<float>(Member("x")), static_cast<float>(Member("y")), static_cast<float>(Member("z")),
            static_cast<float>(Member("w"))};
}
platform::Quaternion AnalyticsValue::AsQuaternion() {
    return {static_cast<float>(Member("x")), static_cast<float>(Member("y")), static_cast<float>(Member("z")),
            static_cast<float>(Member("w"))};
}

platform::Bounds AnalyticsValue::AsBounds() {
    auto& center = Get("center");
    auto& size = Get("size");
    return platform::Bounds(center->AsVector3(), size->AsVector3());
}

platform::Rect AnalyticsValue::AsRect() {
    return {static_cast<float>(Member("x")), static_cast<float>(Member("y")), static_cast<float>(Member("width")),
            static_cast<float>(Member("height"))};
}

std::string AnalyticsValue::ToString() const {
    switch (_valueType) {
        case VT::UNDEFINED:
        case VT::NULL_: return "null";
        case VT::STRING: return AsString();
        case VT::BOOLEAN: return _bool ? "True" : "False";
        case VT::NUMBER: return NumberText(_number);
        case VT::ARRAY:
        case VT::OBJECT: {
            std::string text;
            Write(text, false);
            return text;
        }
    }
    throw ArgumentOutOfRangeException("valueType");
}

void AnalyticsValue::Write(std::string& out, bool includeTypeInfo) const {
    if (includeTypeInfo) {
        out += "{\"JsonType\": \"";
        out += ValueTypeNames.NameOr(_valueType, "");
        out += "\", \"DataType\": \"";
        out += DataTypeNames.NameOr(_dataType, "");
        out += "\", \"Value\": ";
    }
    switch (_valueType) {
        case VT::UNDEFINED:
        case VT::NULL_: out += "null"; break;
        case VT::STRING:
            out += '"';
            if (_string) AppendSanitized(out, *_string);
            out += '"';
            break;
        case VT::BOOLEAN: out += _bool ? "true" : "false"; break;
        case VT::NUMBER:
            // NaN and the infinities have no JSON form; one of them would spoil the whole batch.
            if (std::isfinite(_number)) out += NumberText(_number);
            else out += "null";
            break;
        case VT::ARRAY: {
            out += '[';
            const size_t count = _array.size();
            for (size_t i = 0; i < count; ++i) {
                if (_array[i]) _array[i]->Write(out, includeTypeInfo);
                else out += "null";
                if (i + 1 < count) out += ", ";
            }
            out += ']';
            break;
        }
        case VT::OBJECT: {
            const bool container = _dataType == DT::CONTAINER;
            out += '{';
            const size_t count = _container.size();
            size_t i = 0;
            for (const auto& [key, member] : _container) {
                // Keys are escaped like texts: a quote in one would break the whole batch.
                out += '"';
                AppendSanitized(out, key);
                out += "\": ";
                // A shaped value's members are written without type information, but as JSON: their
                // plain text form would leave a text unquoted and a boolean as True.
                if (!member) out += "null";
                else member->Write(out, container && includeTypeInfo);
                if (++i < count) out += ", ";
            }
            out += '}';
            break;
        }
        default: throw ArgumentOutOfRangeException("valueType");
    }
    if (includeTypeInfo) out += '}';
}

std::string AnalyticsValue::SanitizeStringForJson(std::string_view text) {
    std::string out;
    AppendSanitized(out, text);
    return out;
}

void AnalyticsValue::AppendSanitized(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size());
    for (char c : text) {
        const auto unit = static_cast<unsigned char>(c);
        switch (unit) {
            case 8: out += "\\b"; continue;
            case 9: out += "\\t"; continue;
            case 10: out += "\\n"; continue;
            case 12: out += "\\f"; continue;
            case 13: out += "\\r"; continue;
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            default: break;
        }
        if (unit < 32 || unit == '\'' || unit == '<' || unit == '>') {
            out += "\\u00";
            out += hex[unit >> 4];
            out += hex[unit & 0xF];
        } else {
            out += c;
        }
    }
}

}  // namespace quorvex
