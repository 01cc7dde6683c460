/*
 * Declares the single call through which live-ops offers are granted, both store purchases and
 * gifts that cost nothing. The caller describes the offer, the screens involved and the callbacks
 * to run, then awaits a result.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AnyMap.h"

namespace quorvex {

class IHudScreen;
class IResourceHudScreen;
class IResourceLocatorsController;

// Grants a live-ops offer: completes it through the store, gives its resources, optionally closes
// the popup and presents the rewards.
class ISellXPurchaseService {
public:
    struct PurchaseResult {
        // Kept apart from granted so that a caller can use one without the other: a plain button's
        // gift takes only granted and leaves closing to the button's own action.
        bool close = false;
        bool granted = false;
    };
    using CallbackTask = std::function<platform::Task<>(platform::CancellationToken)>;

    virtual ~ISellXPurchaseService() = default;

    // getAnalyticsProperties may be an empty function, which is what a click without an event
    // passes.
    virtual platform::Task<PurchaseResult> ExecutePurchase(
        std::string sku, std::string resourceString, std::string placement, std::string templateId, bool playClosePopupAnimation,
        bool isHudVisible, std::string analyticsSkuColumn, std::string rewardsTitleKey, bool closePopupOnSuccessfulPurchase,
        bool hideUIOnCompletion, bool animatePurchase, std::shared_ptr<IResourceHudScreen> resourceScreen,
        std::shared_ptr<IResourceLocatorsController> resourceLocators, std::shared_ptr<IHudScreen> hudScreen,
        std::shared_ptr<IHudScreen> bottomHudScreen, CallbackTask showBadgesTask, CallbackTask hideBadgesTask,
        CallbackTask onRewardsDispensed, std::function<AnyMap()> getAnalyticsProperties, platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
