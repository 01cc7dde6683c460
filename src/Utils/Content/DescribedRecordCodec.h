#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Fields.h"

namespace platform {

// Reads a plain record from content as an object whose members are the record's field names,
// which `Describer{}(builder, record)` lists by calling `builder(name, field)`. The records stay
// plain structs for the code that builds them by hand. A member the record does not have is
// refused, so a misspelt name in content is caught.
template <class T, class Describer>
struct DescribedRecordCodec {
    static constexpr FieldKind kind = FieldKind::Value;

    struct MemberReader {
        const FixtureJson& json;
        FixtureContext& context;
        std::vector<std::string> known;
        template <class V>
        void operator()(const char* name, V& field) {
            known.emplace_back(name);
            auto member = json.find(name);
            if (member == json.end()) return;
            FixtureContext::Scope scope(context, name);
            FieldCodec<V>::Read(*member, field, context);
        }
    };

    static void Read(const FixtureJson& json, T& value, FixtureContext& context) {
        if (!json.is_object()) context.Fail("expected an object");
        MemberReader reader{json, context, {}};
        Describer{}(reader, value);
        for (const auto& [key, member] : json.items()) {
            if (std::find(reader.known.begin(), reader.known.end(), key) == reader.known.end())
                context.Fail("unknown member \"" + key + "\"");
        }
    }
    static void Remap(T&, const ObjectRemap&) {}
    static void ForEachObject(const T&, const std::function<void(Object*)>&) {}
};

}  // namespace platform
