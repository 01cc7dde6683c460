#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kits/ads/IAdvertisingIdClient.h"
#include "platform/kits/attribution/IAttributionKit.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "Contracts/IAdConsentSystemRequests.h"
#include "Contracts/ISellXStorage.h"
#include "Game/Startup/StandIns/StartupServices.h"
#include "Messages/Analytics/Attribution.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/Analytics/Reporting.h"

// Stand-ins of the analytics, attribution, ads and live-operations subsystems, next to those in
// StandInServices; RegisterRootStandIns and RegisterGameStandIns are the only places that name them.
namespace quorvex {

// Attribution over the device's attribution kit: initialised once, then identity, events and
// revenue go straight to the kit.
class StandInAttributionService final
    : public IAttributionService,
      public platform::IRequestHandler<AttributionIdentifyRequest, AttributionIdentifyResponse>,
      public platform::IRequestHandler<AttributionReportEventRequest, AttributionReportEventResponse>,
      public platform::IRequestHandler<AttributionReportRevenueRequest, AttributionReportRevenueResponse> {
public:
    explicit StandInAttributionService(std::shared_ptr<platform::IAttributionKit> kit) : _kit(std::move(kit)) {}

    platform::Task<> Initialize(platform::CancellationToken token) override;
    AttributionIdentifyResponse Invoke(const AttributionIdentifyRequest& request) override;
    AttributionReportEventResponse Invoke(const AttributionReportEventRequest& request) override;
    AttributionReportRevenueResponse Invoke(const AttributionReportRevenueRequest& request) override;

private:
    std::shared_ptr<platform::IAttributionKit> _kit;
};

// On Android, the advertising id and its limit-tracking choice become the user property "GAID"
// and the super property "GAID_status" ("AUTHORIZED", "DENIED", or "UNKNOWN" when the lookup fails).
class StandInAdvertisingIDService final : public IAdvertisingIDService {
public:
    using SetPropertyHandler = platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>;

    StandInAdvertisingIDService(std::shared_ptr<platform::IAdvertisingIdClient> client, std::shared_ptr<SetPropertyHandler> setProperty)
        : _client(std::move(client)), _setProperty(std::move(setProperty)) {}

    platform::Task<> RequestAdvertisingID() override;

private:
    std::shared_ptr<platform::IAdvertisingIdClient> _client;
    std::shared_ptr<SetPropertyHandler> _setProperty;
};

// No consent form on this device: consent is not required, ads may be requested, and gathering
// completes at once without an error.
class StandInAdConsentSystem final : public IAdConsentSystem, public IAdConsentSystemRequests {
public:
    bool CanRequestAds() override { return true; }
    void GetConsent(std::function<void(const std::string&)> onComplete) override;
    bool IsConsentRequired() override { return false; }

    GatherAdConsentResponse Invoke(const GatherAdConsentRequest& request) override;
    CanRequestConsentedAdsResponse Invoke(const CanRequestConsentedAdsRequest&) override { return {CanRequestAds()}; }
    IsAdConsentRequiredResponse Invoke(const IsAdConsentRequiredRequest&) override { return {IsConsentRequired()}; }
    HasCollectedAdConsentResponse Invoke(const HasCollectedAdConsentRequest&) override { return {false}; }
};

// The game's analytics funnel: events and properties are handed to the root analytics service, and
// every GameAnalyticsMessage is reported as an event.
class StandInGameAnalyticsSystem final : public IGameAnalyticsSystem,
                                         public platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse> {
public:
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using SetPropertyHandler = platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>;

    StandInGameAnalyticsSystem(std::shared_ptr<ReportHandler> report, std::shared_ptr<SetPropertyHandler> setProperty,
                               platform::ISubscriber<GameAnalyticsMessage>& messages);

    void Report(const std::string& eventName, const AnyMap& properties) override;
    void UpdateUserProperty(const std::string& name, std::any value) override;
    void UpdateSuperProperty(const std::string& name, std::any value) override;
    GameAnalyticsResponse Invoke(const GameAnalyticsRequest& request) override;

private:
    void SetProperty(AnalyticsSetPropertyRequest::PropertyMode mode, const std::string& name, std::any value);

    std::shared_ptr<ReportHandler> _report;
    std::shared_ptr<SetPropertyHandler> _setProperty;
    platform::Subscription _messages;
};

// The campaign states are the stored JSON list, read once at creation; anything else, an empty list.
class StandInSellXStateSystem final : public ISellXStateSystem {
public:
    explicit StandInSellXStateSystem(std::shared_ptr<ISellXStorage> storage);
    void Clear() override { _states.clear(); }
    // The stored states, one JSON text each.
    const std::vector<std::string>& states() const { return _states; }

private:
    std::vector<std::string> _states;
};

}  // namespace quorvex
