#pragma once

#include "platform/messaging/IRequestHandler.h"

#include "Messages/App/Purchase.h"

namespace quorvex {

// The handlers one service answers, so that a scope registers the service once for all of them.
class IPurchaseServiceRequests
    : public platform::IRequestHandler<IAPHasItemRequest, IAPHasItemResponse>,
      public platform::IRequestHandler<IAPLocalizedPriceRequest, IAPLocalizedPriceResponse>,
      public platform::IRequestHandler<IAPGetPurchaseTaskRequest, IAPGetPurchaseTaskResponse>,
      public platform::IRequestHandler<IAPConsumeRequest, IAPConsumeResponse> {};

}  // namespace quorvex
