/*
 * Covers store purchases and price lookups. A purchase is answered with a task to await, a price
 * directly with values, and a separate message announces a completed purchase by sku.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/compat/Decimal.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AnyMap.h"
#include "Data/Purchases/ProductData.h"
#include "Data/Purchases/PurchaseServicePurchaseResult.h"

namespace quorvex {

// Answered and published by the store system.

struct PurchaseProductTaskRequest {
    ProductData product;
    std::string purchaseContext;
    platform::CancellationToken cancellationToken;
    AnyMap analyticsData;
};

struct PurchaseProductTaskResponse {
    // The task yields a shared pointer, which can be null by its type, so check it before reading
    // the result.
    platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> PurchaseTask;
};

struct StorePriceRequest {
    std::string sku;
};

struct StorePriceResponse {
    // The decimal and the currency code suit calculation, while the localized string is meant for
    // display.
    platform::Decimal localAmount;
    std::string currencyCode;
    std::string localizedPriceString;
};

// Published after each completed store purchase.
struct ProductPurchasedMessage {
    std::string sku;
};

}  // namespace quorvex
