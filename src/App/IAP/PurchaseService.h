#pragma once

#include <memory>
#include <span>
#include <string>

#include "App/IAP/FreePurchaseController.h"
#include "App/IAP/IPurchaseService.h"
#include "Contracts/IPurchaseServiceRequests.h"
#include "Messages/App/Dialog.h"

namespace quorvex {

// Answers the product requests of the store and the offers; every product is granted by the free
// purchase controller. A purchase that did not succeed is told to the player on the app's message
// dialog.
class PurchaseService final : public IPurchaseService,
                              public IPurchaseServiceRequests,
                              public platform::IRequestHandler<IAPShowFailedDialogRequest, IAPShowFailedDialogResponse> {
public:
    using DialogHandler = platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>;

    // Either handler may be null: prices then have no text, and a failure notice ends at once.
    explicit PurchaseService(std::shared_ptr<FreePurchaseController::LocalizationHandler> localization,
                             std::shared_ptr<DialogHandler> dialog = nullptr);

    void Initialize(std::span<const SKUData> skus, platform::CancellationToken cancellationToken) override;

    IAPHasItemResponse Invoke(const IAPHasItemRequest& request) override;
    IAPLocalizedPriceResponse Invoke(const IAPLocalizedPriceRequest& request) override;
    IAPGetPurchaseTaskResponse Invoke(const IAPGetPurchaseTaskRequest& request) override;
    IAPConsumeResponse Invoke(const IAPConsumeRequest& request) override;
    IAPShowFailedDialogResponse Invoke(const IAPShowFailedDialogRequest& request) override;

private:
    static platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> PurchaseProduct(
        std::shared_ptr<IPurchaseController> controller, IAPGetPurchaseTaskRequest request);
    static platform::Task<> AwaitDismissal(platform::Task<int32_t> dialog);
    std::string Localize(const char* key) const;

    std::shared_ptr<FreePurchaseController::LocalizationHandler> _localization;
    std::shared_ptr<DialogHandler> _dialog;

    std::shared_ptr<IPurchaseController> _controller;
};

}  // namespace quorvex
