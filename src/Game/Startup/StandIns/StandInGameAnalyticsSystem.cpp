/*
 * Forwards game events and property updates to two request handlers taken from the container.
 * Events arrive by Report, by a GameAnalyticsRequest or by a published GameAnalyticsMessage, and
 * all of them pass through Invoke; the two property updates meet in SetProperty. Nothing is stored
 * or batched here.
 */
#include "Game/Startup/StandIns/StandInGameAnalyticsSystem.h"

#include <utility>

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StandInGameAnalyticsSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInGameAnalyticsSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               // The subscriber goes in by reference because only the constructor uses it; the
               // handlers are shared because later calls need them.
               return std::make_shared<StandInGameAnalyticsSystem>(
                   r.Resolve<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>(),
                   r.Resolve<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>(),
                   *r.Resolve<platform::ISubscriber<GameAnalyticsMessage>>());
           })
        .As<platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse>, IGameAnalyticsSystem>();
}

StandInGameAnalyticsSystem::StandInGameAnalyticsSystem(std::shared_ptr<ReportHandler> report,
                                                       std::shared_ptr<SetPropertyHandler> setProperty,
                                                       platform::ISubscriber<GameAnalyticsMessage>& messages)
    : _report(std::move(report)), _setProperty(std::move(setProperty)) {
    // Subscribing comes after the handlers are set, so a message that arrives at once already
    // finds _report. The lambda holds a bare this, so the subscription must not outlive the
    // object.
    _messages = messages.Subscribe([this](const GameAnalyticsMessage& message) { Report(message.eventName, message.properties); });
}

void StandInGameAnalyticsSystem::Report(const std::string& eventName, const AnyMap& properties) {
    // The false is reportImmediate: events from here and from messages do not ask to be sent at
    // once. A caller that needs that invokes the request itself.
    Invoke(GameAnalyticsRequest{eventName, properties, false});
}

GameAnalyticsResponse StandInGameAnalyticsSystem::Invoke(const GameAnalyticsRequest& request) {
    _report->Invoke(AnalyticsReportEventRequest{request.eventName, request.eventProperties, request.reportImmediate});
    return {};
}

void StandInGameAnalyticsSystem::SetProperty(AnalyticsSetPropertyRequest::PropertyMode mode, const std::string& name,
                                             std::any value) {
    AnalyticsSetPropertyRequest request;
    request.mode = mode;
    request.properties[name] = std::move(value);
    _setProperty->Invoke(request);
}

void StandInGameAnalyticsSystem::UpdateUserProperty(const std::string& name, std::any value) {
    SetProperty(AnalyticsSetPropertyRequest::PropertyMode::UserProperty, name, std::move(value));
}

void StandInGameAnalyticsSystem::UpdateSuperProperty(const std::string& name, std::any value) {
    SetProperty(AnalyticsSetPropertyRequest::PropertyMode::SuperProperty, name, std::move(value));
}

}  // namespace quorvex
