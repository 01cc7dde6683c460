#pragma once

#include <array>
#include <cstddef>

#include "platform/core/EnumNames.h"
#include "platform/scene/EnumText.h"

namespace quorvex::detail {

// The content names of an enumeration numbered 0..N-1, taken from its one name table.
template <typename E, size_t N>
constexpr std::array<const char*, N> NamesInValueOrder(const platform::EnumNames<E, N>& table) {
    std::array<const char*, N> names{};
    for (size_t i = 0; i < N; ++i) names[i] = table.Find(static_cast<E>(i))->data();
    return names;
}

}  // namespace quorvex::detail

// At global scope: lets template content write the members of E by name.
#define QUORVEX_TEMPLATE_ENUM_TEXT(E, table)                                             \
    template <>                                                                          \
    struct platform::EnumText<E> {                                                       \
        static constexpr auto names = ::quorvex::detail::NamesInValueOrder<E>(table);    \
    }
