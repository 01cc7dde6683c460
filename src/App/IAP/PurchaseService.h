#pragma once

#include <memory>
#include <span>

#include "App/IAP/FreePurchaseController.h"
#include "App/IAP/IPurchaseService.h"
#include "Contracts/IPurchaseServiceRequests.h"

namespace quorvex {

// Answers the product requests of the store and the offers; every product is granted by the free
// purchase controller.
class PurchaseService final : public IPurchaseService, public IPurchaseServiceRequests {
public:
    explicit PurchaseService(std::shared_ptr<FreePurchaseController::LocalizationHandler> localization);

    void Initialize(std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                    std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem, std::shared_ptr<IStoreSystem> storeSystem,
                    std::shared_ptr<TimeHandler> timeHandler, std::span<const SKUData> skus,
                    platform::CancellationToken cancellationToken) override;

    IAPHasItemResponse Invoke(const IAPHasItemRequest& request) override;
    IAPLocalizedPriceResponse Invoke(const IAPLocalizedPriceRequest& request) override;
    IAPGetPurchaseTaskResponse Invoke(const IAPGetPurchaseTaskRequest& request) override;
    IAPConsumeResponse Invoke(const IAPConsumeRequest& request) override;

private:
    static platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> PurchaseProduct(
        std::shared_ptr<IPurchaseController> controller, IAPGetPurchaseTaskRequest request);

    std::shared_ptr<IPurchaseController> _controller;
    std::shared_ptr<IStoreSystem> _storeSystem;
};

}  // namespace quorvex
