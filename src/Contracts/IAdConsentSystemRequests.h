#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/Ads/Consent.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IAdConsentSystemRequests
    : public platform::IRequestHandler<GatherAdConsentRequest, GatherAdConsentResponse>,
      public platform::IRequestHandler<CanRequestConsentedAdsRequest, CanRequestConsentedAdsResponse>,
      public platform::IRequestHandler<IsAdConsentRequiredRequest, IsAdConsentRequiredResponse>,
      public platform::IRequestHandler<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse> {};

}  // namespace quorvex
