#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class FixtureContext;
class Object;

// Readers of asset documents by their "kind" (sprites, clips, animator controllers, timelines,
// curves), added by the modules that own those assets. "prefab" and "config" are built in.
class AssetKinds {
public:
    using Reader = std::function<std::shared_ptr<Object>(const nlohmann::ordered_json& document, FixtureContext& context)>;

    static void Register(std::string kind, Reader reader);
    // nullptr for a kind nobody registered.
    static const Reader* Find(std::string_view kind);
};

}  // namespace platform
