#pragma once

#include <any>
#include <string>

#include "Data/AnyMap.h"

namespace quorvex {

// One destination of the analytics service. The maps are the service's own, read at the time of
// each call: a reporter that keeps values for later copies them. An absent map is a null pointer.
class IAnalyticsReporter {
public:
    virtual ~IAnalyticsReporter() = default;
    // Names the reporter in the service's log lines.
    virtual std::string Name() const = 0;
    virtual void Identify(const std::string& distinctId, const AnyMap& userProperties, const AnyMap& superProperties) = 0;
    virtual void ReportEvent(const std::string& eventName, const AnyMap* eventProperties, const AnyMap* superProperties,
                             bool immediate) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::any& value) = 0;
    virtual void UnsetUserProperty(const std::string& propertyName) = 0;
    virtual void Reset() = 0;
    virtual void Flush() = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex
