#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/compat/Culture.h"
#include "platform/compat/DateTime.h"
#include "platform/compat/DateTimeOffset.h"
#include "platform/compat/Decimal.h"
#include "platform/compat/Guid.h"
#include "platform/compat/TimeSpan.h"

namespace platform {

template <class T>
concept HasMemberToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// An enumeration or record names itself through a ToString(value) found by argument lookup.
template <class T>
concept HasFreeToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
};

namespace format_detail {
// Outside the class so that the call finds the value's own ToString by argument lookup.
template <class T>
std::string NameOf(const T& value) {
    return std::string(ToString(value));
}
}  // namespace format_detail

// One argument of a composite format, with the width and kind that decide its text: integers,
// float, double, decimal, text, bool ("True"/"False"), dates, spans, GUIDs, null (empty text),
// and any type with a ToString. An enumeration without one prints its number.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    FormatArg(bool value) : _value(value) {}  // NOLINT
    FormatArg(char value) : _value(std::string(1, value)) {}  // NOLINT
    template <std::signed_integral T>
        requires(!std::same_as<T, char>)
    FormatArg(T value) : _value(Signed{value, static_cast<int>(sizeof(T) * 8)}) {}  // NOLINT
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : _value(Unsigned{value, static_cast<int>(sizeof(T) * 8)}) {}  // NOLINT
    FormatArg(float value) : _value(value) {}  // NOLINT
    FormatArg(double value) : _value(value) {}  // NOLINT
    FormatArg(const Decimal& value) : _value(value) {}  // NOLINT
    FormatArg(const char* value) : _value(value ? std::string(value) : std::string()) {}  // NOLINT
    FormatArg(std::string_view value) : _value(std::string(value)) {}  // NOLINT
    FormatArg(const std::string& value) : _value(value) {}  // NOLINT
    FormatArg(const DateTime& value) : _value(value) {}  // NOLINT
    FormatArg(const DateTimeOffset& value) : _value(value) {}  // NOLINT
    FormatArg(const TimeSpan& value) : _value(value) {}  // NOLINT
    FormatArg(const Guid& value) : _value(value) {}  // NOLINT
    template <class T>
        requires(HasFreeToString<T> && !std::is_arithmetic_v<T>)
    FormatArg(const T& value) : _value(format_detail::NameOf(value)) {}  // NOLINT
    template <class T>
        requires(HasMemberToString<T> && !HasFreeToString<T>)
    FormatArg(const T& value) : _value(value.ToString()) {}  // NOLINT
    template <class T>
        requires(std::is_enum_v<T> && !HasFreeToString<T>)
    FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}  // NOLINT

    // The text with a format ("N0", "0.##", "yyyy-MM-dd", "D"); empty means the default text.
    // A format the kind does not take raises FormatException.
    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    struct Signed {
        int64_t value;
        int bits;
    };
    struct Unsigned {
        uint64_t value;
        int bits;
    };
    std::variant<std::monostate, bool, Signed, Unsigned, float, double, Decimal, std::string, DateTime, DateTimeOffset,
                 TimeSpan, Guid>
        _value;
};

}  // namespace platform
