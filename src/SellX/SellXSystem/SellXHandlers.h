/*
 * Gives short names to the handler and publisher types the event engine shares, and wraps the time
 * request in one helper.
 */
#pragma once

#include <memory>

#include "platform/compat/DateTime.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "Messages/Analytics/Reporting.h"
#include "Messages/Game/Time.h"
#include "Messages/SellX/Events.h"

namespace quorvex {

using SellXTimeHandler = platform::IRequestHandler<GetTimeRequest, GetTimeResponse>;
using SellXAnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
using SellXLifetimePublisher = platform::IPublisher<SellXEventLifetimeMessage>;

// The engine's only source of time: UTC now from the time requests.
inline platform::DateTime SellXUtcNow(SellXTimeHandler& timeHandler) {
    // The handler comes by reference, so a caller that holds a pointer must be sure it is not null
    // before dereferencing it.
    return timeHandler.Invoke(GetTimeRequest{platform::DateTimeKind::Utc}).time;
}

}  // namespace quorvex
