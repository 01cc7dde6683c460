/*
 * Declares an analytics front that is both a method interface and a request handler, so callers
 * may hold either one and reach the same singleton. It shares ownership of the two handlers it
 * forwards to and holds a subscription that feeds it published messages.
 */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "Data/AnyMap.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Messages/Analytics/GameAnalytics.h"
#include "Messages/Analytics/Reporting.h"

namespace quorvex {

// The game's analytics funnel: events and properties are handed to the root analytics service, and
// every GameAnalyticsMessage is reported as an event.
class StandInGameAnalyticsSystem final : public IGameAnalyticsSystem,
                                         public platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse> {
public:
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    using SetPropertyHandler = platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>;

    // The factory resolves both handlers and the message subscriber, so all three must be
    // available to the container by the time this service is first resolved.
    static void Register(platform::ContainerBuilder& builder);

    StandInGameAnalyticsSystem(std::shared_ptr<ReportHandler> report, std::shared_ptr<SetPropertyHandler> setProperty,
                               platform::ISubscriber<GameAnalyticsMessage>& messages);

    void Report(const std::string& eventName, const AnyMap& properties) override;
    void UpdateUserProperty(const std::string& name, std::any value) override;
    void UpdateSuperProperty(const std::string& name, std::any value) override;
    // The single path to the event handler; unlike Report, it lets the caller choose
    // reportImmediate.
    GameAnalyticsResponse Invoke(const GameAnalyticsRequest& request) override;

private:
    void SetProperty(AnalyticsSetPropertyRequest::PropertyMode mode, const std::string& name, std::any value);

    std::shared_ptr<ReportHandler> _report;
    std::shared_ptr<SetPropertyHandler> _setProperty;
    // Declared last, so it is destroyed first, while the handlers that its callback uses still
    // exist.
    platform::Subscription _messages;
};

}  // namespace quorvex
