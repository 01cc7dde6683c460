#pragma once

#include <memory>

#include "App/IAP/IPurchaseController.h"
#include "Messages/App/Localization.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Grants every product at once; "FREE" and "free_gift" are the free products.
class FreePurchaseController final : public IPurchaseController {
public:
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;

    // The handler may be null; prices then have no text.
    explicit FreePurchaseController(std::shared_ptr<LocalizationHandler> localization);

    bool HasItem(const std::string& sku) override;
    std::tuple<std::string, platform::Decimal, std::string> GetLocalPrice(const std::string& sku) override;
    platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> ExecutePurchase(
        const std::string& sku, const ProductData& productData, const std::string& purchaseContext, bool cancelOnFail,
        const AnyMap& analyticsData, platform::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<LocalizationHandler> _localization;
};

}  // namespace quorvex
