/*
 * Completes purchases immediately, without payment, and supplies the localized "free" text as the
 * price. Neither the price nor the purchase depends on the product asked for.
 */
#include "App/IAP/FreePurchaseController.h"

#include <utility>

#include "Constants/LocXKeys.h"
#include "Utils/Logging/GameLogger.h"
#include "platform/compat/Guid.h"

namespace quorvex {

FreePurchaseController::FreePurchaseController(std::shared_ptr<LocalizationHandler> localization)
    : _localization(std::move(localization)) {}

// An exact, case-sensitive comparison: "free" is not matched. ExecutePurchase does not consult it,
// so other products succeed there as well.
bool FreePurchaseController::HasItem(const std::string& sku) { return sku == "FREE" || sku == "free_gift"; }

std::tuple<std::string, platform::Decimal, std::string> FreePurchaseController::GetLocalPrice(const std::string&) {
    std::string text = _localization ? _localization->Invoke(LocalizedStringRequest(LocXKeys::GENERIC_FREE)).localizedText : "";
    return {std::move(text), platform::Decimal(), ""};
}

// The returned task is already finished, and the cancellation token is ignored. Each call creates
// a new GUID, so buying the same product twice gives results with different ids.
platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>> FreePurchaseController::ExecutePurchase(
    const std::string&, const ProductData&, const std::string&, bool, const AnyMap& analyticsData,
    platform::CancellationToken) {
    GameLogger::LogInformation("[FreePurchaseController] : Executing free purchase.");
    return platform::Task<std::shared_ptr<PurchaseServicePurchaseResult>>::FromResult(
        std::make_shared<PurchaseServicePurchaseResult>(platform::Guid::NewGuid().ToString(), PurchaseStatusCode::Success,
                                                        "Free Purchase", PurchaseStep::Finished, analyticsData));
}

}  // namespace quorvex
