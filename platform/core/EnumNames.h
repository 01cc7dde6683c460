#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// One member of an enumeration and its text. Only a literal is taken, so `text.data()` ends in
// a NUL and may be handed out as a C string.
template <typename E>
struct EnumName {
    E value;
    std::string_view text;

    template <size_t N>
    consteval EnumName(E member, const char (&literal)[N]) : value(member), text(literal, N - 1) {}
};

// An enumeration's name table, read in both directions. Members missing from the table get the
// fallback their caller names, so a table may cover only the members that have a text.
template <typename E, size_t N>
class EnumNames {
    static_assert(std::is_enum_v<E>);

public:
    constexpr explicit EnumNames(const std::array<EnumName<E>, N>& names) : _names(names) {}

    constexpr std::optional<std::string_view> Find(E value) const {
        for (const auto& name : _names) {
            if (name.value == value) return name.text;
        }
        return std::nullopt;
    }

    constexpr std::optional<E> Parse(std::string_view text) const {
        for (const auto& name : _names) {
            if (name.text == text) return name.value;
        }
        return std::nullopt;
    }

    constexpr std::string_view NameOr(E value, std::string_view fallback) const { return Find(value).value_or(fallback); }

    // A member outside the table gives the decimal text of its number.
    std::string NameOrNumber(E value) const {
        if (auto text = Find(value)) return std::string(*text);
        return std::to_string(+static_cast<std::underlying_type_t<E>>(value));
    }

private:
    std::array<EnumName<E>, N> _names;
};

// `MakeEnumNames<Colour>({{Colour::Red, "Red"}, ...})`: the member type is named, the size counted.
template <typename E, size_t N>
consteval EnumNames<E, N> MakeEnumNames(const EnumName<E> (&names)[N]) {
    return EnumNames<E, N>(std::to_array(names));
}

}  // namespace platform
