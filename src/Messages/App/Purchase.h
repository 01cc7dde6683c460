#pragma once

#include <memory>
#include <string>

#include "platform/compat/Decimal.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AnyMap.h"
#include "Data/Purchases/ProductData.h"
#include "Data/Purchases/PurchaseServicePurchaseResult.h"
#include "Data/Purchases/PurchaseStatusCode.h"

namespace quorvex {

// Answered by PurchaseService (IPurchaseServiceRequests).

struct IAPHasItemRequest {
    std::string sku;
};

struct IAPHasItemResponse {
    bool hasItem = false;
};

struct IAPLocalizedPriceRequest {
    std::string sku;
};

struct IAPLocalizedPriceResponse {
    platform::Decimal localAmount;
    std::string currencyCode;
    std::string localizedPriceString;
};

struct IAPGetPurchaseTaskRequest {
    ProductData product;
    std::string purchaseContext;
    platform::CancellationToken cancellationToken;
    AnyMap analyticsData;
};

struct IAPGetPurchaseTaskResponse {
    platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> PurchaseTask;
};

struct IAPConsumeRequest {
    std::string SKU;
    std::string TransactionId;
};

struct IAPConsumeResponse {};

// The store's notice of a purchase that did not succeed; the task ends when the player closed it.
struct IAPShowFailedDialogRequest {
    PurchaseStatusCode status{};
    platform::CancellationToken cancellationToken;
};

struct IAPShowFailedDialogResponse {
    platform::Task<> dialogTask;
};

}  // namespace quorvex
