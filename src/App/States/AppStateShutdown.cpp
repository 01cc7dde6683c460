#include "App/States/AppStateShutdown.h"

#include <cmath>

#include "platform/compat/Math.h"

#include "Constants/AnalyticsNames.h"

namespace quorvex {

int64_t AppStateShutdown::RoundSeconds(float seconds) {
    // nearbyint follows the current rounding mode, which is to-nearest-even unless someone changed it.
    return platform::Math::TruncateTo<int64_t>(std::nearbyint(static_cast<double>(seconds)));
}

platform::Task<> AppStateShutdown::Execute(platform::CancellationToken) {
    AnalyticsReportEventRequest report;
    report.eventName = AnalyticsNames::EVENT_SESSION_END;
    report.immediate = true;
    report.properties["session duration"] = RoundSeconds(_sessionTimeService->GetElapsedTimeSeconds());
    _reportEvent->Invoke(report);
    return platform::Task<>::Completed();
}

}  // namespace quorvex
