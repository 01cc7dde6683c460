/*
 * Declares one service that can be called directly or through request messages, both ending in the
 * same three methods. Its two switches are fixed at construction, and the user id and the console
 * reporter are the only members that change later.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/di/ContainerBuilder.h"
#include "platform/kits/attribution/IAttributionKit.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "App/Analytics/IAnalyticsReporter.h"
#include "Constants/Rules.h"
#include "Contracts/IAttributionService.h"
#include "Data/AnyMap.h"
#include "Messages/Analytics/Attribution.h"

namespace quorvex {

// The attribution kit behind the game's attribution events: started once, told the player's id,
// and handed events and revenue unless analytics is switched off. Debug builds mirror every event
// to a console reporter.
class AttributionService final
    : public IAttributionService,
      public platform::IRequestHandler<AttributionIdentifyRequest, AttributionIdentifyResponse>,
      public platform::IRequestHandler<AttributionReportEventRequest, AttributionReportEventResponse>,
      public platform::IRequestHandler<AttributionReportRevenueRequest, AttributionReportRevenueResponse> {
public:
    // Names revenue in the console copy only; the kit has a Revenue call of its own.
    static constexpr const char* RevenueEventName = "attribution_revenue";

    static void Register(platform::ContainerBuilder& builder, std::shared_ptr<platform::IAttributionKit> kit, bool disableAnalytics);

    // The kit must not be null, as it is used without a check.
    AttributionService(std::shared_ptr<platform::IAttributionKit> kit, bool disableAnalytics,
                       bool mirrorToConsole = Rules::shouldEnableAttributionDebug);

    platform::Task<> Initialize(platform::CancellationToken token) override;
    // Works with analytics disabled too, and keeps the id for customerId().
    void SetUserId(const std::string& userId);
    void ReportEvent(const std::string& eventName, const AnyMap& values);
    void ReportRevenue(const std::string& currency, double amount, const AnyMap& attributes);

    AttributionIdentifyResponse Invoke(const AttributionIdentifyRequest& request) override;
    AttributionReportEventResponse Invoke(const AttributionReportEventRequest& request) override;
    AttributionReportRevenueResponse Invoke(const AttributionReportRevenueRequest& request) override;

    const std::string& customerId() const { return _customerId; }

private:
    // Asks the kit itself whether it is started, so one started elsewhere is not started again.
    void EnsureInitialized();

    std::shared_ptr<platform::IAttributionKit> _kit;
    bool _disableAnalytics;
    bool _mirrorToConsole;
    // Empty until SetUserId is called.
    std::string _customerId;
    // Null until Initialize runs with mirroring on, so the reports test it before use.
    std::shared_ptr<IAnalyticsReporter> _consoleReporter;
};

}  // namespace quorvex
