#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/compat/DateTime.h"
#include "platform/core/Subscription.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "Data/AnyMap.h"
#include "Data/PlayerRecords/PlayerState.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Messages/Analytics/Attribution.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/DeviceIdentification.h"
#include "Messages/App/Lifetime.h"
#include "Messages/App/Localization.h"
#include "Messages/Game/States.h"
#include "Messages/PlayerState/State.h"
#include "Messages/PlayerState/Wallet.h"

namespace quorvex {

// The game layer's analytics funnel, one per game scope. On construction it identifies the player
// with the state properties that describe the game, reports the sign-up of a new profile and the
// process's first session start; afterwards it keeps those properties up to date from the game's
// messages and reports every logical wallet change through the catalogue.
class GameAnalyticsSystem final : public IGameAnalyticsSystem,
                                  public platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse> {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // The purchases the super properties describe; the saved profile keeps no purchase history,
    // so the default reader answers none.
    struct PurchaseSummary {
        float lifetimePurchases = 0;
        int32_t completedPurchases = 0;
        int64_t lastDayOfPurchase = 0;  // ms since the epoch, 0 when none
    };

    struct Dependencies {
        // IGameManager's current state and breadcrumbs.
        std::function<std::string()> currentState;
        std::function<std::string()> breadcrumbs;
        // IPlayerStateSystem's answers: whether this start created the profile, and its language.
        std::function<bool()> isNewProfile;
        std::function<platform::SystemLanguage()> activeLanguage;
        std::shared_ptr<IResourceConverterSystem> resourceConverterSystem;
        platform::ISubscriber<AppLifetimeEventMessage>* appLifetime = nullptr;
        platform::ISubscriber<GameStateChangedMessage>* gameStateChanged = nullptr;
        platform::ISubscriber<CurrencyChangedMessage>* currencyChanged = nullptr;
        platform::ISubscriber<PlayerStateResourcesUpdatedMessage>* resourcesUpdated = nullptr;
        platform::ISubscriber<LanguageChangedMessage>* languageChanged = nullptr;
        platform::ISubscriber<GameAnalyticsMessage>* gameAnalyticsMessages = nullptr;
        Handler<FetchPlayerStateRequest, FetchPlayerStateResponse> fetchPlayerState;
        Handler<AnalyticsIdentifyRequest, AnalyticsIdentifyResponse> identify;
        Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse> setProperty;
        Handler<AnalyticsGetReportSessionStartRequest, AnalyticsGetReportSessionStartResponse> getReportSessionStart;
        Handler<AnalyticsSetReportSessionStartRequest, AnalyticsSetReportSessionStartResponse> setReportSessionStart;
        Handler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse> localizationLanguage;
        Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> reportEvent;
        Handler<AttributionIdentifyRequest, AttributionIdentifyResponse> attributionIdentify;
        Handler<DeviceInfoRequest, DeviceInfoResponse> deviceInfo;
        Handler<AttributionReportEventRequest, AttributionReportEventResponse> attributionEvent;
        Handler<AttributionReportRevenueRequest, AttributionReportRevenueResponse> attributionRevenue;
        // Today's local date; the device's clock when empty.
        std::function<platform::DateTime()> localNow;
        // Whether the device reaches the internet through a local-area network; the runtime's answer
        // when empty.
        std::function<bool()> isOnLocalAreaNetwork;
        std::function<PurchaseSummary(const PlayerState&)> purchases;
    };

    static void Register(platform::ContainerBuilder& builder);

    explicit GameAnalyticsSystem(Dependencies dependencies);

    void ResendIdentify(bool withStateUpdate) override;
    void Report(const std::string& eventName, const AnyMap& properties) override;
    void ReportImmediate(const std::string& eventName, const AnyMap& properties) override;
    void ReportAttribution(const std::string& eventName, const AnyMap& properties) override;
    void ReportAttributionRevenue(const std::string& currency, double amount, const AnyMap& attributes) override;
    void UpdateSuperProperty(const std::string& name, std::any value) override;
    void UpdateUserProperty(const std::string& name, std::any value) override;
    std::shared_ptr<IResourceConverterSystem> resourceConverterSystem() const override { return _deps.resourceConverterSystem; }

    GameAnalyticsResponse Invoke(const GameAnalyticsRequest& request) override;

    // "null" without a purchase (a time below 1); else the whole days from the purchase's UTC
    // date to today's local date, with group separators ("1,234").
    static std::string DaysFromLastPurchase(int64_t lastDayOfPurchase, const platform::DateTime& localNow);
    // The UTC date-time of a time in ms since the epoch, in the round-trip form with seven
    // fractional digits and "Z".
    static std::string RoundTripUtc(int64_t milliseconds);

    const std::string& currentIdentity() const { return _currentIdentity; }

private:
    void SetProperties(AnalyticsSetPropertyRequest::PropertyMode mode, AnyMap properties);
    PlayerState FetchProfile();
    std::string CoinsAllowance();
    void OnCurrencyChanged(const CurrencyChangedMessage& message);
    void OnResourcesUpdated();
    void OnGameStateChanged();
    void OnLanguageChanged();
    void OnAppLifetime(const AppLifetimeEventMessage& message);

    Dependencies _deps;
    std::string _buildNumber;
    std::string _currentIdentity;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace quorvex
