/*
 * Forwards price and purchase requests to the purchase service and translates its answers into the
 * store's own response types. A price comes back at once, while a purchase comes back as a task.
 * That task is wrapped by Announce, which publishes the purchase message on success before the
 * caller sees the result.
 */
#include "Game/Store/StoreProductService.h"

#include <utility>

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void StoreProductService::Register(platform::ContainerBuilder& builder) {
    builder.Register<StoreProductService>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StoreProductService>(r.Resolve<IPurchaseServiceRequests>(),
                                                            r.Resolve<platform::IPublisher<ProductPurchasedMessage>>());
           })
        .As<platform::IRequestHandler<StorePriceRequest, StorePriceResponse>,
            platform::IRequestHandler<PurchaseProductTaskRequest, PurchaseProductTaskResponse>>();
}

StoreProductService::StoreProductService(std::shared_ptr<IPurchaseServiceRequests> purchaseService,
                                         std::shared_ptr<platform::IPublisher<ProductPurchasedMessage>> purchased)
    : _purchaseService(std::move(purchaseService)), _purchased(std::move(purchased)) {}

StorePriceResponse StoreProductService::Invoke(const StorePriceRequest& request) {
    // The purchase service implements several request handlers, so the cast picks the base whose
    // Invoke takes this request; a plain call could not tell the overloads apart.
    auto price = static_cast<platform::IRequestHandler<IAPLocalizedPriceRequest, IAPLocalizedPriceResponse>&>(*_purchaseService)
                     .Invoke(IAPLocalizedPriceRequest{request.sku});
    return {price.localAmount, std::move(price.currencyCode), std::move(price.localizedPriceString)};
}

PurchaseProductTaskResponse StoreProductService::Invoke(const PurchaseProductTaskRequest& request) {
    auto purchase = static_cast<platform::IRequestHandler<IAPGetPurchaseTaskRequest, IAPGetPurchaseTaskResponse>&>(*_purchaseService)
                        .Invoke(IAPGetPurchaseTaskRequest{request.product, request.purchaseContext, request.cancellationToken,
                                                          request.analyticsData})
                        .PurchaseTask;
    // The sku is copied into the coroutine, because the request is a reference that may be gone
    // when the purchase ends.
    return {Announce(std::move(purchase), request.product.sku, _purchased)};
}

// Static and taking its arguments by value, so the coroutine frame owns what it needs and does not
// depend on the service outliving the purchase.
platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> StoreProductService::Announce(
    platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> purchase, std::string sku,
    std::shared_ptr<platform::IPublisher<ProductPurchasedMessage>> purchased) {
    auto result = co_await purchase;
    // A null result or another status is handed back without a message, and an exception from the
    // awaited purchase skips this line too.
    if (result && result->StatusCode() == PurchaseStatusCode::Success) purchased->Publish(ProductPurchasedMessage{std::move(sku)});
    co_return result;
}

}  // namespace quorvex
