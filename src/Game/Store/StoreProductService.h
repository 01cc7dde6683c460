#pragma once

#include <memory>
#include <string>

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "Contracts/IPurchaseServiceRequests.h"
#include "Messages/Store/Products.h"

namespace quorvex {

// The store's product prices and purchases for the game's offers, carried out by the app's product
// service; each purchase that succeeds is announced with ProductPurchasedMessage.
class StoreProductService final : public platform::IRequestHandler<StorePriceRequest, StorePriceResponse>,
                                  public platform::IRequestHandler<PurchaseProductTaskRequest, PurchaseProductTaskResponse> {
public:
    // One instance of the scope, over the product service of a parent scope.
    static void Register(platform::ContainerBuilder& builder);

    StoreProductService(std::shared_ptr<IPurchaseServiceRequests> purchaseService,
                        std::shared_ptr<platform::IPublisher<ProductPurchasedMessage>> purchased);

    StorePriceResponse Invoke(const StorePriceRequest& request) override;
    PurchaseProductTaskResponse Invoke(const PurchaseProductTaskRequest& request) override;

private:
    static platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> Announce(
        platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> purchase, std::string sku,
        std::shared_ptr<platform::IPublisher<ProductPurchasedMessage>> purchased);

    std::shared_ptr<IPurchaseServiceRequests> _purchaseService;
    std::shared_ptr<platform::IPublisher<ProductPurchasedMessage>> _purchased;
};

}  // namespace quorvex
