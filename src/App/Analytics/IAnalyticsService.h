#pragma once

#include <any>
#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// The one application-wide entry point for analytics: super and user properties, the player's
// identity, and the fan-out to the reporters. Events are dropped until the first Identify.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Initialize(const std::string& sessionId) = 0;
    virtual void Reset() = 0;
    virtual bool TryIdentifyFromCache() = 0;
    virtual void Identify(const std::string& id) = 0;
    // The map may be absent (a null pointer) or empty; it reaches the reporters as given.
    virtual void Report(const std::string& eventName, const AnyMap* eventProperties) = 0;
    virtual void ReportImmediate(const std::string& eventName, const AnyMap* eventProperties) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::any& value) = 0;
    virtual void UnsetUserProperty(const std::string& propertyName, bool reportImmediate) = 0;
    virtual void SetSuperProperty(const std::string& propertyName, const std::any& value) = 0;
    virtual void UnsetSuperProperty(const std::string& propertyName) = 0;
};

}  // namespace quorvex
