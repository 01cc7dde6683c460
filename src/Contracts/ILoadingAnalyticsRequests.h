#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/LoadingAnalyticsTrackDataXErrorRequest.h"
#include "Messages/LoadingAnalyticsTrackDataXErrorResponse.h"
#include "Messages/LoadingAnalyticsTrackDataXRequest.h"
#include "Messages/LoadingAnalyticsTrackDataXResponse.h"
#include "Messages/LoadingAnalyticsTrackLocXErrorRequest.h"
#include "Messages/LoadingAnalyticsTrackLocXErrorResponse.h"
#include "Messages/LoadingAnalyticsTrackLocXRequest.h"
#include "Messages/LoadingAnalyticsTrackLocXResponse.h"
#include "Messages/LoadingAnalyticsTrackSellXErrorRequest.h"
#include "Messages/LoadingAnalyticsTrackSellXErrorResponse.h"
#include "Messages/LoadingAnalyticsTrackSellXRequest.h"
#include "Messages/LoadingAnalyticsTrackSellXResponse.h"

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
