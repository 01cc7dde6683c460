/*
 * Declares the two entry points for input on a live-ops popup: a tap on one of its components and
 * the back key. Both run as awaitable tasks and end in the same ClickResult, so a caller handles
 * either in one way. The popup data, HUD objects and badge callbacks are passed in with each call
 * and the interface keeps none of them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "SellX/SellXSystem/SellXEventReactions.h"

namespace quorvex {

class DynamicComponent;
class DynamicTemplate;
class IHudScreen;
class IResourceHudScreen;
class IResourceLocatorsController;
class SellXEvent;

// Decides what a tap on a live-ops popup, or the back key over it, does.
class ISellXPopupSystem {
public:
    // close: the popup is finished; granted: an offer's contents were granted; reaction: what to hand on.
    struct ClickResult {
        bool close = false;
        bool granted = false;
        // Null when there is nothing to hand on, so test it before use.
        std::shared_ptr<ISellXEventReaction> reaction;
    };
    using BadgesTask = std::function<platform::Task<>(platform::CancellationToken)>;

    virtual ~ISellXPopupSystem() = default;

    // Takes the whole template, as no component was tapped; the implementation has to pick one.
    // There is no HUD or close-on-purchase flag here, so it also supplies those values itself.
    virtual platform::Task<ClickResult> HandleBackButtonClick(
        DynamicTemplate* dynamicTemplate, std::shared_ptr<SellXEvent> evt, std::string placement, std::string templateId, bool animated,
        std::shared_ptr<IResourceHudScreen> resourceScreen, std::shared_ptr<IResourceLocatorsController> resourceLocators,
        std::shared_ptr<IHudScreen> hudScreen, std::shared_ptr<IHudScreen> bottomHudScreen, BadgesTask showBadgesTask, BadgesTask hideBadgesTask,
        BadgesTask onRewardsDispensed, platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<ClickResult> HandleComponentClick(
        DynamicComponent* component, std::shared_ptr<SellXEvent> evt, std::string placement, std::string templateId, bool animated,
        bool isHudVisible, bool closePopupOnSuccessfulPurchase, std::shared_ptr<IResourceHudScreen> resourceScreen,
        std::shared_ptr<IResourceLocatorsController> resourceLocators, std::shared_ptr<IHudScreen> hudScreen,
        std::shared_ptr<IHudScreen> bottomHudScreen, BadgesTask showBadgesTask, BadgesTask hideBadgesTask, BadgesTask onRewardsDispensed,
        platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
