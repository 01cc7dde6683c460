#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/kits/remoteconfig/RemoteConfigFilter.h"

namespace platform {

// Everything one fetch sends to the service. The attribute records travel as JSON objects whose
// member names are the names the service receives them under.
struct RemoteConfigRequest {
    std::string customUserId;
    std::optional<std::string> environmentId;
    nlohmann::ordered_json user = nlohmann::ordered_json::object();
    nlohmann::ordered_json app = nlohmann::ordered_json::object();
    RemoteConfigFilter filter;

    nlohmann::ordered_json ToJson() const;
    // Raises RemoteConfigException for a body of the wrong shape.
    static RemoteConfigRequest FromJson(const nlohmann::ordered_json& json);
};

}  // namespace platform
