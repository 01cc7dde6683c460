/*
 * Bundles the product to buy with its context, analytics data and a token through which the caller
 * can request cancellation.
 */
#pragma once

#include <string>

#include "Data/AnyMap.h"
#include "Data/Purchases/ProductData.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

struct PurchaseProductTaskRequest {
    ProductData product;
    std::string purchaseContext;
    platform::CancellationToken cancellationToken;
    AnyMap analyticsData;
};

}  // namespace quorvex
