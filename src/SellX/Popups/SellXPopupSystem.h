/*
 * Declares the asynchronous entry points that answer the back button and component taps of a
 * live-ops popup, each giving a ClickResult. The event, the HUD screens and the badge callbacks
 * arrive with every call, and the only data member is the set of injected services. Those
 * arguments match what ExecutePurchase of the purchase service takes, so a purchase tap can pass
 * them on.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"

#include "Messages/Analytics/Reporting.h"
#include "Messages/Audio/Sound.h"
#include "SellX/Popups/IPopupSystem.h"
#include "SellX/Popups/ISellXPopupSystem.h"
#include "SellX/Popups/ISellXPurchaseService.h"

namespace quorvex {

// A forward declaration is enough here because the class is only named by reference; code that
// reads a button's members needs the full type.
class ButtonComponent;

// What a tap on a live-ops popup does: purchase buttons grant their offer, generic buttons run
// their action and may grant the resources written on them; every tap is reported.
class SellXPopupSystem final : public ISellXPopupSystem {
public:
    struct Dependencies {
        std::shared_ptr<ISellXPurchaseService> sellXPurchaseService;
        std::shared_ptr<IPopupSystem> popupSystem;
        std::shared_ptr<platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>> playSoundHandler;
        std::shared_ptr<platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> analyticsHandler;
        // The system browser; only web links reach it.
        std::function<bool(const std::string& url)> openUrl;
    };

    explicit SellXPopupSystem(Dependencies dependencies);

    // The template is a plain pointer, so a pending task does not keep it alive; the caller has
    // to. The shared pointers and strings come by value and belong to the call.
    platform::Task<ClickResult> HandleBackButtonClick(DynamicTemplate* dynamicTemplate, std::shared_ptr<SellXEvent> evt, std::string placement,
                                                      std::string templateId, bool animated, std::shared_ptr<IResourceHudScreen> resourceScreen,
                                                      std::shared_ptr<IResourceLocatorsController> resourceLocators,
                                                      std::shared_ptr<IHudScreen> hudScreen, std::shared_ptr<IHudScreen> bottomHudScreen,
                                                      BadgesTask showBadgesTask, BadgesTask hideBadgesTask, BadgesTask onRewardsDispensed,
                                                      platform::CancellationToken cancellationToken) override;
    // Unlike the back button, this path also takes isHudVisible and
    // closePopupOnSuccessfulPurchase, both of which ExecutePurchase needs. The component is not
    // owned either.
    platform::Task<ClickResult> HandleComponentClick(DynamicComponent* component, std::shared_ptr<SellXEvent> evt, std::string placement,
                                                     std::string templateId, bool animated, bool isHudVisible, bool closePopupOnSuccessfulPurchase,
                                                     std::shared_ptr<IResourceHudScreen> resourceScreen,
                                                     std::shared_ptr<IResourceLocatorsController> resourceLocators,
                                                     std::shared_ptr<IHudScreen> hudScreen, std::shared_ptr<IHudScreen> bottomHudScreen,
                                                     BadgesTask showBadgesTask, BadgesTask hideBadgesTask, BadgesTask onRewardsDispensed,
                                                     platform::CancellationToken cancellationToken) override;

    // Web links only: "https:" and "http:", in any case.
    static bool IsWebLink(const std::string& url);

private:
    // Receives no placement, HUD screens or badge callbacks, so anything a generic button does has
    // to manage with the template id, the animation flag and the token.
    platform::Task<ClickResult> HandleGenericButton(ButtonComponent& button, std::string templateId, bool animated,
                                                    platform::CancellationToken cancellationToken);
    // Returns nothing, so the bool that openUrl reports does not reach the caller.
    void OpenLink(const std::string& url);

    Dependencies _d;
};

}  // namespace quorvex
