/*
 * Sells one offer from start to finish: it parses the reward text, asks the store for payment,
 * dispenses the reward and then optionally closes the popup and plays the presentation. A failure
 * before payment returns a result with both values false, while a missing required service throws.
 * After dispensing, every completion handle is wrapped, shared with the presentation and completed
 * at the end, even if a later step throws. The order of parsing, paying, dispensing and consuming
 * matters, because each step relies on the one before it having succeeded.
 */
#include "SellX/Purchasing/SellXPurchaseService.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"

#include "Constants/ForgetContexts.h"
#include "Contracts/IResourceHudScreen.h"
#include "Data/Presentation/ICompleteHandle.h"
#include "Data/Presentation/RewardPresentationDataBase.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// A handle that knows whether it was completed, so whatever the presentation left open can be
// finished once and only once.
class OnceHandle final : public ICompleteHandle {
public:
    // A null inner handle is accepted; Complete then only sets the flag.
    explicit OnceHandle(std::shared_ptr<ICompleteHandle> inner) : _inner(std::move(inner)) {}
    void Complete() override {
        if (_completed) return;
        // The flag is set before the inner call, so a handle that is completed again from inside
        // its own completion returns at once, and an inner call that throws is not repeated.
        _completed = true;
        if (_inner) _inner->Complete();
    }

private:
    std::shared_ptr<ICompleteHandle> _inner;
    bool _completed = false;
};

// Checks a service at the moment it is used, so a missing one only matters on the paths that reach
// it. With no popup system, for example, a purchase that leaves the popup open still works.
template <typename T>
T& Need(const std::shared_ptr<T>& service, const char* what) {
    if (!service) throw platform::InvalidOperationException(std::string("[SellXPurchaseService] : no ") + what);
    return *service;
}

}  // namespace

SellXPurchaseService::SellXPurchaseService(Dependencies dependencies) : _d(std::move(dependencies)) {}

platform::Task<ISellXPurchaseService::PurchaseResult> SellXPurchaseService::ExecutePurchase(
    std::string sku, std::string resourceString, std::string placement, std::string templateId, bool playClosePopupAnimation,
    bool isHudVisible, std::string analyticsSkuColumn, std::string rewardsTitleKey, bool closePopupOnSuccessfulPurchase,
    bool hideUIOnCompletion, bool animatePurchase, std::shared_ptr<IResourceHudScreen> resourceScreen,
    std::shared_ptr<IResourceLocatorsController> resourceLocators, std::shared_ptr<IHudScreen> hudScreen,
    std::shared_ptr<IHudScreen> bottomHudScreen, CallbackTask showBadgesTask, CallbackTask hideBadgesTask, CallbackTask onRewardsDispensed,
    std::function<AnyMap()> getAnalyticsProperties, platform::CancellationToken cancellationToken) {
    // The coroutine works on its own copy of the services, so they stay alive across the awaits
    // even if this object is destroyed meanwhile.
    auto d = _d;
    if (d.hapticFeedbackHandler)
        d.hapticFeedbackHandler->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::ButtonTap, 0, {}});

    // The caller's properties go in first and the three fixed keys after them, so a fixed key
    // replaces a property of the same name.
    AnyMap analytics = getAnalyticsProperties ? getAnalyticsProperties() : AnyMap{};
    analytics["sellx template sku column name"] = analyticsSkuColumn;
    analytics["placement"] = placement;
    analytics["popup template name"] = templateId;

    // The reward is built before the price is taken: an offer whose reward cannot be granted whole
    // costs nothing.
    std::shared_ptr<IResourceGroup> parsed;
    // Collects the reason for refusing the sale; empty means the reward can be sold. Parsing to
    // null, an unknown gear and a parse exception all end in the single refusal below.
    std::string fault;
    try {
        parsed = Need(d.resourceParserSystem, "resource parser").Parse(resourceString);
        const std::string unknown = parsed ? d.resourceParserSystem->UnknownGearOf(*parsed) : std::string();
        if (!parsed) fault = "holds nothing";
        else if (!unknown.empty()) fault = "names the unknown gear " + unknown;
    } catch (const platform::Exception& error) {
        fault = "does not read: " + error.Message();
    }
    if (!fault.empty()) {
        GameLogger::LogError("[SellXPurchaseService] The offer " + templateId + " (" + sku + ") is not sold: its reward \"" + resourceString +
                             "\" " + fault);
        co_return PurchaseResult{false, false};
    }

    // The store gets the product built from the sku and the same reward text that was just
    // checked, along with the analytics and the token.
    PurchaseProductTaskRequest purchase{ProductData::FromResourceString(sku, resourceString), "sellx offer", cancellationToken, analytics};
    auto purchasing = Need(d.purchaseProductHandler, "store").Invoke(purchase).PurchaseTask;
    std::shared_ptr<PurchaseServicePurchaseResult> result = co_await purchasing;
    if (!result || result->StatusCode() != PurchaseStatusCode::Success) {
        // A missing result is treated as Failed, so the dialog always has a status to show.
        const PurchaseStatusCode status = result ? result->StatusCode() : PurchaseStatusCode::Failed;
        if (d.failedDialogHandler) {
            auto notice = d.failedDialogHandler->Invoke(IAPShowFailedDialogRequest{status, cancellationToken}).dialogTask;
            // The dialog's task is awaited, so the caller gets its result only after that task has
            // finished.
            co_await notice;
        }
        co_return PurchaseResult{false, false};
    }

    // The converted group is only for the presentation; the dispenser below is given the parsed
    // group.
    auto converted = Need(d.squashConvertHandler, "resource conversion").Invoke(ResourceSquashConvertRequest{parsed}).resources;
    // The sku "FREE" changes only the reason passed on, "free purchase" instead of "purchase"; it
    // has been through the store call like any other sku.
    auto dispensed = Need(d.resourceDispenser, "resource dispenser")
                         .Invoke(ResourceDispenseRequest{parsed, true, sku == "FREE" ? "free purchase" : "purchase"});

    // From here the player has been given the offer: its deferred changes end completed on every path.
    ResourceKeyMap<std::shared_ptr<ICompleteHandle>> handles;
    // Holds the same wrappers as the map, so a completion made by the presentation is visible to
    // the final loop.
    std::vector<std::shared_ptr<ICompleteHandle>> open;
    for (auto& [key, handle] : dispensed.completeHandles) {
        auto once = std::make_shared<OnceHandle>(handle);
        handles[key] = once;
        open.push_back(once);
    }
    std::exception_ptr failure;
    try {
        // Consuming comes after dispensing, so a transaction is not used up before its reward was
        // handed out. It sits inside the try because the handles must be completed even if it
        // throws.
        if (d.consumeHandler) d.consumeHandler->Invoke(IAPConsumeRequest{sku, result->TransactionId()});
        if (onRewardsDispensed) co_await onRewardsDispensed(cancellationToken);
        if (closePopupOnSuccessfulPurchase) {
            // The popup is gone before the presentation starts, since this call is awaited;
            // bringing back the resource HUD is not, so its animation can overlap the next steps.
            co_await Need(d.popupSystem, "popup system").DestroyPopup(templateId, playClosePopupAnimation, CreateSellXAssetLocation(templateId),
                                                                     cancellationToken);
            if (resourceScreen) TaskExtensions::ForgetQuietly(resourceScreen->ShowAllAnimated(cancellationToken), ForgetContexts::SellXPurchaseService1);
        }
        if (animatePurchase) {
            auto presentation = std::make_shared<RewardPresentationDataBase>();
            presentation->titleText = Need(d.localizationHandler, "localisation").Invoke(LocalizedStringRequest(rewardsTitleKey)).localizedText;
            presentation->resourceGroup = converted;
            presentation->isHudVisible = isHudVisible;
            presentation->shouldHideResourceHud = false;
            for (auto& [key, handle] : handles) presentation->completeHandles[key] = handle;
            presentation->resourcePresentationType = ResourcePresentationType::TwoD;
            presentation->resourceStyle = ResourceStyle::GenericScreen;
            co_await Need(d.rewardViewSystem, "reward presentation")
                .Present(presentation, resourceLocators, resourceScreen, hudScreen, bottomHudScreen, showBadgesTask, hideBadgesTask, nullptr,
                         hideUIOnCompletion, cancellationToken);
        }
    } catch (...) {
        // The exception is kept rather than handled here, so that success, failure and
        // cancellation all pass through the same completion loop before it is thrown again.
        failure = std::current_exception();
    }
    // Handles the presentation has already completed ignore this call. With three handles of which
    // it finished two, only the third reaches its inner handle.
    for (auto& handle : open) handle->Complete();
    if (failure) std::rethrow_exception(failure);
    // The first value repeats the request to close the popup, and the second is true only when the
    // whole sequence ended without an exception.
    co_return PurchaseResult{closePopupOnSuccessfulPurchase, true};
}

}  // namespace quorvex
