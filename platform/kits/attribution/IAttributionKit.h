#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

// The attribution kit that the game's analytics funnel reports to. Failures are exceptions.
class IAttributionKit {
public:
    virtual ~IAttributionKit() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void SetCustomUserId(std::string userId) = 0;
    virtual void Event(std::string name, nlohmann::ordered_json attributes) = 0;
    virtual void Revenue(std::string currency, double amount, std::optional<nlohmann::ordered_json> attributes = std::nullopt) = 0;
};

}  // namespace platform
