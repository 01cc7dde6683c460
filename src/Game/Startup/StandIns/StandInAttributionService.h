#pragma once

#include <memory>
#include <utility>

#include "platform/di/ContainerBuilder.h"
#include "platform/kits/attribution/IAttributionKit.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAttributionService.h"
#include "Messages/Analytics/Attribution.h"

namespace quorvex {

// Attribution over the device's attribution kit: initialised once, then identity, events and
// revenue go straight to the kit.
class StandInAttributionService final
    : public IAttributionService,
      public platform::IRequestHandler<AttributionIdentifyRequest, AttributionIdentifyResponse>,
      public platform::IRequestHandler<AttributionReportEventRequest, AttributionReportEventResponse>,
      public platform::IRequestHandler<AttributionReportRevenueRequest, AttributionReportRevenueResponse> {
public:
    static void Register(platform::ContainerBuilder& builder);

    explicit StandInAttributionService(std::shared_ptr<platform::IAttributionKit> kit) : _kit(std::move(kit)) {}

    platform::Task<> Initialize(platform::CancellationToken token) override;
    AttributionIdentifyResponse Invoke(const AttributionIdentifyRequest& request) override;
    AttributionReportEventResponse Invoke(const AttributionReportEventRequest& request) override;
    AttributionReportRevenueResponse Invoke(const AttributionReportRevenueRequest& request) override;

private:
    std::shared_ptr<platform::IAttributionKit> _kit;
};

}  // namespace quorvex
