#pragma once

#include <any>
#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// The game layer's analytics funnel over the root analytics service.
class IGameAnalyticsSystem {
public:
    virtual ~IGameAnalyticsSystem() = default;
    // Queued for the next batch, not sent at once.
    virtual void Report(const std::string& eventName, const AnyMap& properties) = 0;
    virtual void UpdateUserProperty(const std::string& name, std::any value) = 0;
    virtual void UpdateSuperProperty(const std::string& name, std::any value) = 0;
    // Sends the player's identity again, first refreshing the state properties when asked. A
    // funnel without an identity service has nothing to resend.
    virtual void ResendIdentify(bool /*withStateUpdate*/) {}
};

}  // namespace quorvex
