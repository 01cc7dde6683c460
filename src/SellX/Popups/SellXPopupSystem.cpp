/*
 * Turns a tapped component into an outcome: a purchase, a button action, a gift, or nothing.
 * HandleComponentClick reports the tap to analytics and then branches on the component's type,
 * sending purchases to the purchase service and plain buttons to HandleGenericButton. The back key
 * takes the same path, because HandleBackButtonClick only picks a component and passes it on.
 * Follow-up work such as opening settings is not done here but returned as a reaction in the
 * ClickResult. No state is kept between calls beyond the injected dependencies.
 */
#include "SellX/Popups/SellXPopupSystem.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"

#include "Constants/AudioNames.h"
#include "SellX/SellXSystem/SellXEvent.h"
#include "SellX/TemplateResolver/SellXTemplateResolver.h"
#include "Shared/Templates/Components/ButtonComponent.h"
#include "Shared/Templates/Components/PurchaseButtonComponent.h"
#include "Shared/Templates/Core/DynamicTemplate.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

SellXPopupSystem::SellXPopupSystem(Dependencies dependencies) : _d(std::move(dependencies)) {}

bool SellXPopupSystem::IsWebLink(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':') == std::string::npos ? 0 : url.find(':') + 1);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "https:" || scheme == "http:";
}

void SellXPopupSystem::OpenLink(const std::string& url) {
    // A link comes from the remote configuration: anything but a web page is not handed to the system.
    if (!IsWebLink(url)) {
        GameLogger::LogWarning("[SellXPopupSystem] : Refused to open a link that is not a web address: " + url);
        return;
    }
    // openUrl is optional; without it an accepted link is dropped silently.
    if (_d.openUrl) _d.openUrl(url);
}

// A null component gives an empty result and no analytics event. A component that is neither kind
// of button is still reported, with empty button keys, and then leaves the popup open.
platform::Task<ISellXPopupSystem::ClickResult> SellXPopupSystem::HandleComponentClick(
    DynamicComponent* component, std::shared_ptr<SellXEvent> evt, std::string placement, std::string templateId, bool animated,
    bool isHudVisible, bool closePopupOnSuccessfulPurchase, std::shared_ptr<IResourceHudScreen> resourceScreen,
    std::shared_ptr<IResourceLocatorsController> resourceLocators, std::shared_ptr<IHudScreen> hudScreen,
    std::shared_ptr<IHudScreen> bottomHudScreen, BadgesTask showBadgesTask, BadgesTask hideBadgesTask, BadgesTask onRewardsDispensed,
    platform::CancellationToken cancellationToken) {
    if (!component) co_return ClickResult{};
    auto* purchaseButton = dynamic_cast<PurchaseButtonComponent*>(component);
    auto* genericButton = dynamic_cast<ButtonComponent*>(component);

    // A missing event is allowed: the report then carries only the three properties set below.
    AnyMap properties = evt ? evt->GetAnalyticsProperties() : AnyMap{};
    properties["placement"] = placement;
    properties["button key"] = (purchaseButton || genericButton) ? component->gameObject()->name : std::string();
    properties["button associated key"] = purchaseButton ? purchaseButton->sku() : genericButton ? genericButton->actionData() : std::string();
    if (_d.analyticsHandler) _d.analyticsHandler->Invoke(AnalyticsReportEventRequest{"popup event interaction", properties, false});

    std::function<AnyMap()> analyticsSource;
    // Captures the shared pointer, so the event lives as long as the callback, and its properties
    // are read when the service asks for them, not now. Without an event the function stays empty.
    if (evt) analyticsSource = [evt] { return evt->GetAnalyticsProperties(); };

    // Tested before the generic button, so a component that matched both casts would be handled as
    // a purchase.
    if (purchaseButton) {
        auto granting = _d.sellXPurchaseService->ExecutePurchase(
            purchaseButton->sku(), purchaseButton->resource(), placement, templateId, animated, isHudVisible, component->gameObject()->name,
            purchaseButton->claimText(), closePopupOnSuccessfulPurchase, false, true, resourceScreen, resourceLocators, hudScreen,
            bottomHudScreen, showBadgesTask, hideBadgesTask, onRewardsDispensed, analyticsSource, cancellationToken);
        auto grant = co_await granting;
        co_return ClickResult{grant.close, grant.granted, nullptr};
    }
    if (genericButton) {
        // Name and resource are copied now because the button's action may destroy the popup, and
        // the component with it, before they are needed below.
        const std::string name = component->gameObject()->name;
        const std::string resource = genericButton->resource();
        auto handling = HandleGenericButton(*genericButton, templateId, animated, cancellationToken);
        ClickResult result = co_await handling;
        // A plain button can carry a gift in addition to its action. It goes through the purchase
        // service under the sku "FREE", after the action has finished.
        if (!resource.empty()) {
            auto granting = _d.sellXPurchaseService->ExecutePurchase("FREE", resource, placement, templateId, animated, isHudVisible, name,
                                                                     "SELLX_GENERAL_PURCHASE", false, false, true, resourceScreen,
                                                                     resourceLocators, hudScreen, bottomHudScreen, showBadgesTask, hideBadgesTask,
                                                                     onRewardsDispensed, analyticsSource, cancellationToken);
            // Only granted is taken over; close and reaction stay as the action set them. A
            // ClosePopup button with a resource thus returns close = true whatever close value the
            // service reports.
            result.granted = (co_await granting).granted;
        }
        co_return result;
    }
    co_return ClickResult{};
}

// Runs a plain button's action. ClosePopup only asks the caller to close, while OpenSettings and
// OpenURL destroy the popup themselves and still return close = true. The button must not be used
// after those awaits, as it belongs to the destroyed template.
platform::Task<ISellXPopupSystem::ClickResult> SellXPopupSystem::HandleGenericButton(ButtonComponent& button, std::string templateId, bool animated,
                                                                                     platform::CancellationToken cancellationToken) {
    if (_d.playSoundHandler) _d.playSoundHandler->Invoke(PlaySoundRequest{AudioNames::UI_BUTTON_TAP, 0, 0, cancellationToken});
    switch (button.action()) {
        case ButtonAction::ClosePopup: co_return ClickResult{true, false, nullptr};
        case ButtonAction::OpenSettings: {
            // Awaited before the reaction is returned, so the caller gets it only once the close
            // has ended. templateId serves both as the popup's id and as the source of its asset
            // location.
            auto closing = _d.popupSystem->DestroyPopup(templateId, animated, CreateSellXAssetLocation(templateId), cancellationToken);
            co_await closing;
            co_return ClickResult{true, false, std::make_shared<OpenSettingsReaction>()};
        }
        case ButtonAction::OpenURL: {
            // Copied because the button's data may be gone once the popup is destroyed.
            const std::string url = button.actionData();
            // Links with this word are opened right away, before the popup closes. Other links are
            // handed to the caller as a reaction after the close.
            const bool opensHere = url.find("discord") != std::string::npos;
            if (opensHere) OpenLink(url);
            auto closing = _d.popupSystem->DestroyPopup(templateId, animated, CreateSellXAssetLocation(templateId), cancellationToken);
            co_await closing;
            if (opensHere) co_return ClickResult{true, false, nullptr};
            // The reaction path does not go through OpenLink, so the scheme is checked here as
            // well. A refused link still closes the popup, but without a reaction.
            if (!IsWebLink(url)) {
                GameLogger::LogWarning("[SellXPopupSystem] : Refused to open a link that is not a web address: " + url);
                co_return ClickResult{true, false, nullptr};
            }
            auto reaction = std::make_shared<OpenURLReaction>();
            reaction->url = url;
            co_return ClickResult{true, false, reaction};
        }
        // Any other action leaves the popup open; the button may still grant its resource in
        // HandleComponentClick.
        default: break;
    }
    co_return ClickResult{};
}

// Chooses the component that the back key stands for, in this order: the first interactable
// ClosePopup button, the first free purchase, the first plain button of any action. With an
// OpenURL button, a disabled ClosePopup button and a free offer, the offer is chosen; without the
// offer it is the OpenURL button.
platform::Task<ISellXPopupSystem::ClickResult> SellXPopupSystem::HandleBackButtonClick(
    DynamicTemplate* dynamicTemplate, std::shared_ptr<SellXEvent> evt, std::string placement, std::string templateId, bool animated,
    std::shared_ptr<IResourceHudScreen> resourceScreen, std::shared_ptr<IResourceLocatorsController> resourceLocators,
    std::shared_ptr<IHudScreen> hudScreen, std::shared_ptr<IHudScreen> bottomHudScreen, BadgesTask showBadgesTask, BadgesTask hideBadgesTask,
    BadgesTask onRewardsDispensed, platform::CancellationToken cancellationToken) {
    if (!dynamicTemplate) co_return ClickResult{};
    std::vector<ButtonComponent*> buttons;
    std::vector<PurchaseButtonComponent*> purchases;
    for (auto* button : dynamicTemplate->gameObject()->FindAllInChildren<ButtonComponent>(false)) buttons.push_back(button);
    for (auto* purchase : dynamicTemplate->gameObject()->FindAllInChildren<PurchaseButtonComponent>(false)) purchases.push_back(purchase);

    DynamicComponent* chosen = nullptr;
    for (auto* button : buttons)
        if (!chosen && button->action() == ButtonAction::ClosePopup && button->Interactable()) chosen = button;
    for (auto* purchase : purchases)
        if (!chosen && IsFreeSku(purchase->sku())) chosen = purchase;
    if (!chosen) {
        // A template that has only paid offers ends here: back does nothing and does not start a
        // purchase.
        if (buttons.empty()) co_return ClickResult{};
        chosen = buttons.front();
    }
    // From here the press counts as a tap, including its analytics event. The HUD is passed as not
    // visible, and a successful purchase is asked to close the popup.
    auto handling = HandleComponentClick(chosen, std::move(evt), std::move(placement), std::move(templateId), animated, false, true, resourceScreen,
                                         resourceLocators, hudScreen, bottomHudScreen, showBadgesTask, hideBadgesTask, onRewardsDispensed,
                                         cancellationToken);
    co_return co_await handling;
}

}  // namespace quorvex
