/*
 * Defines the contract between PurchaseService and whatever carries out its purchases: a product
 * check, a price lookup and an asynchronous purchase.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "Data/AnyMap.h"
#include "Data/Purchases/ProductData.h"
#include "Data/Purchases/PurchaseServicePurchaseResult.h"
#include "platform/compat/Decimal.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// Carries out product purchases for the product service.
class IPurchaseController {
public:
    virtual ~IPurchaseController() = default;
    virtual bool HasItem(const std::string& sku) = 0;
    // (price text, amount, currency code)
    virtual std::tuple<std::string, platform::Decimal, std::string> GetLocalPrice(const std::string& sku) = 0;
    // PurchaseService rejects an empty sku before calling this and passes true for cancelOnFail.
    // The reference arguments live in its coroutine, which awaits the task, so they stay valid
    // until the purchase ends.
    virtual platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> ExecutePurchase(
        const std::string& sku, const ProductData& productData, const std::string& purchaseContext, bool cancelOnFail,
        const AnyMap& analyticsData, platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
