#pragma once

#include <string>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"

#include "Messages/Analytics/Reporting.h"

namespace quorvex {

// Analytics: every event and property goes to the log and is kept, in order.
class StandInAnalyticsService final
    : public platform::IRequestHandler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse>,
      public platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>,
      public platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> {
public:
    static void Register(platform::ContainerBuilder& builder);

    AnalyticsIdentifyResponse Invoke(const AnalyticsIdentifyRequest& request) override;
    AnalyticsSetPropertyResponse Invoke(const AnalyticsSetPropertyRequest& request) override;
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override;
    // "event NAME", "user property KEY=VALUE", "super property KEY=VALUE", "identify ID".
    const std::vector<std::string>& records() const { return _records; }

private:
    void Record(std::string line);
    std::vector<std::string> _records;
};

}  // namespace quorvex
