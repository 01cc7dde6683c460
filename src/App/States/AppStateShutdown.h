/*
 * Declares the state that sends the session-end event: Execute reads the session timer, rounds the
 * value with RoundSeconds and passes it to the report handler. A session of 90.5 seconds is
 * reported as 90, one of 91.5 as 92.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/messaging/IRequestHandler.h"

#include "App/IAppState.h"
#include "App/ISessionTimeService.h"
#include "Messages/Analytics/Reporting.h"

namespace quorvex {

// Reports the session's length when the root scope goes.
class AppStateShutdown final : public IAppState {
public:
    AppStateShutdown(std::shared_ptr<ISessionTimeService> sessionTimeService,
                     std::shared_ptr<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reportEvent)
        : _sessionTimeService(std::move(sessionTimeService)), _reportEvent(std::move(reportEvent)) {}
    // Ignores the token and returns a completed task, so the report is handed over before the
    // caller gets control back.
    platform::Task<> Execute(platform::CancellationToken cancellationToken) override;

    // Whole seconds, halves to the even neighbour.
    static int64_t RoundSeconds(float seconds);

private:
    std::shared_ptr<ISessionTimeService> _sessionTimeService;
    std::shared_ptr<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> _reportEvent;
};

}  // namespace quorvex
