#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "platform/scene/Fields.h"

namespace platform {

// The names of an enumeration's members in value order (0, 1, ...), for content that writes
// them by name. Specialise with `static constexpr std::array names{...}`.
template <typename E>
struct EnumText;

#define PLATFORM_ENUM_TEXT(E, ...)                      \
    template <>                                         \
    struct EnumText<E> {                                \
        static constexpr std::array names{__VA_ARGS__}; \
    }

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumText<E>::names; };

// Content may give a named member by its exact name, or its number.
template <NamedEnum E>
struct FieldCodec<E> {
    static constexpr FieldKind kind = FieldKind::Value;
    static void Read(const FixtureJson& json, E& value, FixtureContext& context) {
        if (FieldJson::IsString(json)) {
            const auto text = FieldJson::ReadText(json, context);
            const auto& names = EnumText<E>::names;
            for (size_t i = 0; i < names.size(); ++i) {
                if (text == names[i]) {
                    value = static_cast<E>(i);
                    return;
                }
            }
            context.Fail("unknown value \"" + text + "\"");
        }
        using Underlying = std::underlying_type_t<E>;
        Underlying number{};
        FieldCodec<Underlying>::Read(json, number, context);
        if (static_cast<size_t>(number) >= EnumText<E>::names.size()) context.Fail("value out of range");
        value = static_cast<E>(number);
    }
    static void Remap(E&, const ObjectRemap&) {}
    static void ForEachObject(const E&, const std::function<void(Object*)>&) {}
};

}  // namespace platform
