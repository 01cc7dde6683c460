#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/CanRequestConsentedAdsRequest.h"
#include "Messages/CanRequestConsentedAdsResponse.h"
#include "Messages/GatherAdConsentRequest.h"
#include "Messages/GatherAdConsentResponse.h"
#include "Messages/HasCollectedAdConsentRequest.h"
#include "Messages/HasCollectedAdConsentResponse.h"
#include "Messages/IsAdConsentRequiredRequest.h"
#include "Messages/IsAdConsentRequiredResponse.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IAdConsentSystemRequests
    : public platform::IRequestHandler<GatherAdConsentRequest, GatherAdConsentResponse>,
      public platform::IRequestHandler<CanRequestConsentedAdsRequest, CanRequestConsentedAdsResponse>,
      public platform::IRequestHandler<IsAdConsentRequiredRequest, IsAdConsentRequiredResponse>,
      public platform::IRequestHandler<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse> {};

}  // namespace quorvex
