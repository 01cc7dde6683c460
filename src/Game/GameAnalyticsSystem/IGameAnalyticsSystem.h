#pragma once

#include <any>
#include <memory>
#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

class IResourceConverterSystem;

// The game layer's analytics funnel over the root analytics service and the attribution service.
// The catalogue of the game's events (GameAnalyticsExtension) builds on these operations.
class IGameAnalyticsSystem {
public:
    virtual ~IGameAnalyticsSystem() = default;
    // Sends the player's identity again, first refreshing the state properties when asked. A
    // funnel without an identity service has nothing to resend.
    virtual void ResendIdentify(bool /*withStateUpdate*/) {}
    // Queued for the next batch, not sent at once.
    virtual void Report(const std::string& eventName, const AnyMap& properties) = 0;
    // A funnel without a queue of its own reports at once and queued alike.
    virtual void ReportImmediate(const std::string& eventName, const AnyMap& properties) { Report(eventName, properties); }
    // An attribution event and attribution revenue; a funnel without attribution drops them.
    virtual void ReportAttribution(const std::string& /*eventName*/, const AnyMap& /*properties*/) {}
    virtual void ReportAttributionRevenue(const std::string& /*currency*/, double /*amount*/, const AnyMap& /*attributes*/) {}
    virtual void UpdateSuperProperty(const std::string& name, std::any value) = 0;
    virtual void UpdateUserProperty(const std::string& name, std::any value) = 0;
    // What the catalogue converts reward groups with; none leaves them as given.
    virtual std::shared_ptr<IResourceConverterSystem> resourceConverterSystem() const { return nullptr; }
};

}  // namespace quorvex
