#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/assets/AssetKinds.h"
#include "platform/scene/Fields.h"

namespace platform {

// Reads the members of an asset document ({"kind", "name", ...}) by name; "kind" is skipped and
// any member without a reader fails the read, naming it.
class AssetDocument {
public:
    using Member = std::pair<const char*, std::function<void(const FixtureJson& value)>>;

    static void Read(const FixtureJson& document, FixtureContext& context, std::initializer_list<Member> members);

    // A reader that stores the member with its field codec.
    template <typename V>
    static Member Field(const char* name, V& value, FixtureContext& context) {
        return Member{name, [&value, &context](const FixtureJson& json) { FieldCodec<V>::Read(json, value, context); }};
    }

    // Registers a reader for documents of the kind that yield a T read by `read`.
    template <typename T, typename F>
    static bool RegisterKind(std::string kind, F read) {
        AssetKinds::Register(std::move(kind), [read](const FixtureJson& document, FixtureContext& context) {
            auto asset = std::make_shared<T>();
            read(*asset, document, context);
            return std::static_pointer_cast<Object>(asset);
        });
        return true;
    }
};

}  // namespace platform
