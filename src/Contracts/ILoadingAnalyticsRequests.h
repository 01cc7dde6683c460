#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/Analytics/LoadingAnalytics.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class ILoadingAnalyticsRequests
    : public platform::IRequestHandler<LoadingAnalyticsTrackDataXRequest, LoadingAnalyticsTrackDataXResponse>,
      public platform::IRequestHandler<LoadingAnalyticsTrackDataXErrorRequest, LoadingAnalyticsTrackDataXErrorResponse>,
      public platform::IRequestHandler<LoadingAnalyticsTrackLocXRequest, LoadingAnalyticsTrackLocXResponse>,
      public platform::IRequestHandler<LoadingAnalyticsTrackLocXErrorRequest, LoadingAnalyticsTrackLocXErrorResponse>,
      public platform::IRequestHandler<LoadingAnalyticsTrackSellXRequest, LoadingAnalyticsTrackSellXResponse>,
      public platform::IRequestHandler<LoadingAnalyticsTrackSellXErrorRequest, LoadingAnalyticsTrackSellXErrorResponse> {};

}  // namespace quorvex
