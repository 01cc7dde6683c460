/*
 * Declares the service that turns a tapped offer into a paid and dispensed reward through a single
 * asynchronous call. Every collaborator is injected through one struct, most of them as request
 * handlers, and the service keeps no record of earlier purchases. All state of a running purchase
 * lives in its own call.
 */
#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"

#include "Contracts/IRewardViewSystem.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/Localization.h"
#include "Messages/App/Purchase.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/Store/Products.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "SellX/Popups/IPopupSystem.h"
#include "SellX/Popups/ISellXPurchaseService.h"

namespace quorvex {

// Grants live-ops offers. Deferred wallet changes of a grant are always finished: by the reward
// presentation when it plays to its end, otherwise when the grant ends, however it ends.
class SellXPurchaseService final : public ISellXPurchaseService {
public:
    // Three handlers may be null and are then skipped: consumeHandler, failedDialogHandler and
    // hapticFeedbackHandler. The others throw InvalidOperationException when a purchase reaches
    // them; popupSystem is needed only when the popup is to close, rewardViewSystem and
    // localizationHandler only when the purchase is animated.
    struct Dependencies {
        std::shared_ptr<IRewardViewSystem> rewardViewSystem;
        std::shared_ptr<IPopupSystem> popupSystem;
        std::shared_ptr<platform::IRequestHandler<IAPConsumeRequest, IAPConsumeResponse>> consumeHandler;
        std::shared_ptr<platform::IRequestHandler<IAPShowFailedDialogRequest, IAPShowFailedDialogResponse>> failedDialogHandler;
        std::shared_ptr<IResourceParserSystem> resourceParserSystem;
        // The conversion and squash of the converter, through its request.
        std::shared_ptr<platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>> squashConvertHandler;
        std::shared_ptr<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>> localizationHandler;
        std::shared_ptr<platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>> resourceDispenser;
        std::shared_ptr<platform::IRequestHandler<PurchaseProductTaskRequest, PurchaseProductTaskResponse>> purchaseProductHandler;
        std::shared_ptr<platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>> hapticFeedbackHandler;
    };

    explicit SellXPurchaseService(Dependencies dependencies);

    // Everything is taken by value because the coroutine goes on using it after the caller's own
    // variables may be gone. A refused reward or a failed payment comes back as a result, whereas
    // an error after dispensing is thrown once the handles are completed, so an exception does not
    // mean that nothing was granted.
    platform::Task<PurchaseResult> ExecutePurchase(
        std::string sku, std::string resourceString, std::string placement, std::string templateId, bool playClosePopupAnimation,
        bool isHudVisible, std::string analyticsSkuColumn, std::string rewardsTitleKey, bool closePopupOnSuccessfulPurchase,
        bool hideUIOnCompletion, bool animatePurchase, std::shared_ptr<IResourceHudScreen> resourceScreen,
        std::shared_ptr<IResourceLocatorsController> resourceLocators, std::shared_ptr<IHudScreen> hudScreen,
        std::shared_ptr<IHudScreen> bottomHudScreen, CallbackTask showBadgesTask, CallbackTask hideBadgesTask, CallbackTask onRewardsDispensed,
        std::function<AnyMap()> getAnalyticsProperties, platform::CancellationToken cancellationToken) override;

private:
    // Copied at the start of each purchase, so a running one does not depend on this member.
    Dependencies _d;
};

}  // namespace quorvex
