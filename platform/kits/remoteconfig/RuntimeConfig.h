#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

// The service's answer to one fetch.
struct RuntimeConfig {
    std::optional<nlohmann::ordered_json> config;
    std::string assignmentId;
    std::string configAssignmentHash;

    nlohmann::ordered_json ToJson() const;
    // Raises RemoteConfigException for an answer of the wrong shape.
    static RuntimeConfig FromJson(const nlohmann::ordered_json& json);
    bool operator==(const RuntimeConfig&) const = default;
};

}  // namespace platform
