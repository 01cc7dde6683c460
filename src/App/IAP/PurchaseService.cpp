/*
 * Serves product, price and purchase requests by forwarding them to a purchase controller, and
 * shows a dialog when a caller reports a failed purchase. The two flows are separate: a failed
 * result is simply returned, and the notice appears only on its own request. Localization is
 * shared with the controller, which uses it for the price text, while this class uses it for the
 * dialog.
 */
#include "App/IAP/PurchaseService.h"

#include <utility>

#include "Constants/LocXKeys.h"
#include "Utils/Logging/GameLogger.h"
#include "platform/compat/Format.h"

namespace quorvex {

// The localization pointer is copied into its member first and moved into the controller last.
// Members are initialised in declaration order, so _controller has to stay declared after
// _localization.
PurchaseService::PurchaseService(std::shared_ptr<FreePurchaseController::LocalizationHandler> localization,
                                 std::shared_ptr<DialogHandler> dialog)
    : _localization(localization),
      _dialog(std::move(dialog)),
      _controller(std::make_shared<FreePurchaseController>(std::move(localization))) {}

// Only logs the number of skus; the list is not kept, and later requests do not depend on this
// call.
void PurchaseService::Initialize(std::span<const SKUData> skus, platform::CancellationToken) {
    GameLogger::LogInformation(platform::Format("[{0}] Initializing Purchase System with {1} skus...",
                                                "PurchaseService", static_cast<int32_t>(skus.size())));
}

IAPHasItemResponse PurchaseService::Invoke(const IAPHasItemRequest& request) { return {_controller->HasItem(request.sku)}; }

IAPLocalizedPriceResponse PurchaseService::Invoke(const IAPLocalizedPriceRequest& request) {
    auto [text, amount, currency] = _controller->GetLocalPrice(request.sku);
    // The controller's tuple starts with the text, whereas the response takes amount, currency,
    // text.
    return {amount, std::move(currency), std::move(text)};
}

IAPGetPurchaseTaskResponse PurchaseService::Invoke(const IAPGetPurchaseTaskRequest& request) {
    return {PurchaseProduct(_controller, request)};
}

// Takes the controller and the request by value because a coroutine can outlive the caller's
// reference; the copies stay in its frame until the purchase ends.
platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> PurchaseService::PurchaseProduct(
    std::shared_ptr<IPurchaseController> controller, IAPGetPurchaseTaskRequest request) {
    // An empty sku yields a failed result at the Prepare step, with the analytics data attached,
    // and the controller is not called.
    if (request.product.sku.empty()) {
        co_return std::make_shared<PurchaseServicePurchaseResult>("", PurchaseStatusCode::Failed,
                                                                  "SKU cannot be null or empty", PurchaseStep::Prepare,
                                                                  request.analyticsData);
    }
    auto purchase = controller->ExecutePurchase(request.product.sku, request.product, request.purchaseContext, true,
                                                request.analyticsData, request.cancellationToken);
    co_return co_await purchase;
}

// Consuming changes nothing here; the request gets a default response.
IAPConsumeResponse PurchaseService::Invoke(const IAPConsumeRequest&) { return {}; }

IAPShowFailedDialogResponse PurchaseService::Invoke(const IAPShowFailedDialogRequest& request) {
    GameLogger::LogWarning(platform::Format("[{0}] Purchase failed with status {1}", "PurchaseService", ToString(request.status)));
    // Without a dialog handler the caller gets a finished task, so awaiting the notice does not
    // hang.
    if (!_dialog) return {platform::Task<>::Completed()};
    ShowDialogRequest dialog;
    dialog.header = Localize(LocXKeys::STORE_PURCHASE_FAILED_TITLE);
    dialog.text = Localize(LocXKeys::STORE_PURCHASE_FAILED_TEXT);
    dialog.buttonText = Localize(LocXKeys::GENERIC_OK);
    dialog.showCloseButton = false;
    // Passing on the caller's token lets the caller cancel the notice.
    dialog.cancellationToken = request.cancellationToken;
    return {AwaitDismissal(_dialog->Invoke(dialog).resultTask)};
}

// The dialog's answer is only the pressed button; the notice is over either way.
platform::Task<> PurchaseService::AwaitDismissal(platform::Task<int32_t> dialog) { co_await dialog; }

// Gives an empty text when there is no localization handler, so the dialog is still requested, but
// with blank texts.
std::string PurchaseService::Localize(const char* key) const {
    return _localization ? _localization->Invoke(LocalizedStringRequest(key)).localizedText : "";
}

}  // namespace quorvex
