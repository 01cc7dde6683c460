#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/messaging/ISubscriber.h"

#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/GameStateBase.h"
#include "Hub/LiveOps/SellXPopupStateFlow.h"
#include "Messages/UI/Screens.h"
#include "SellX/Popups/IPopupSystem.h"
#include "SellX/Popups/ISellXPopupSystem.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"

namespace quorvex {

class IHudScreen;
class IResourceHudScreen;
class IResourceLocatorsController;
class SellXEvent;
class StateBag;

// What the popup leaves for its pusher; shared, since the manager runs the state on a copy of
// the context.
struct GameStateSellXPopupResults {
    // The follow-up chosen by the last handled click; none when that click chose none.
    std::shared_ptr<ISellXEventReaction> popupReaction;
    // Set once any click granted something; never cleared.
    bool didPurchase = false;
};

struct GameStateSellXPopupContext {
    using CallbackTask = std::function<platform::Task<>(platform::CancellationToken)>;

    std::string templateId;
    TemplateDataBag templateData;
    StateBag* eventStateBag = nullptr;
    StateBag* campaignStateBag = nullptr;
    std::shared_ptr<SellXEvent> evt;
    // When present, its completion closes the popup.
    CallbackTask closeSellXPopup;
    std::shared_ptr<IResourceLocatorsController> resourceLocators;
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::string placement;
    bool animated = true;
    CallbackTask showBadgesTask;
    CallbackTask hideBadgesTask;
    CallbackTask onRewardsDispensed;
    std::function<void(const std::string&)> onShow;
    std::function<void()> onClose;
    std::shared_ptr<GameStateSellXPopupResults> results = std::make_shared<GameStateSellXPopupResults>();
};

// One live-ops template popup over the hub, run until a button closes it, the event stops
// running or the pusher closes it.
class GameStateSellXPopup final : public GameStateBase<GameStateSellXPopupContext> {
public:
    using Context = GameStateSellXPopupContext;

    GameStateSellXPopup(std::shared_ptr<IGameAnalyticsSystem> analyticsSystem,
                        std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber,
                        std::shared_ptr<IPopupSystem> popupSystem, std::shared_ptr<ISellXPopupSystem> sellXPopupSystem);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunPopup(platform::CancellationToken token);
    platform::Task<> Loop(platform::CancellationToken token);
    platform::Task<> WaitForButtonInput(platform::CancellationToken raceToken);
    platform::Task<bool> ProcessHasInput(ButtonClickedMessage message, platform::CancellationToken token);
    platform::Task<ISellXPopupSystem::ClickResult> HandleBackButton(platform::CancellationToken token);
    void HandleMenuButtonClick(const ButtonClickedMessage& message);
    void HandleDiscordVideoPlayer();

    std::shared_ptr<IGameAnalyticsSystem> _analyticsSystem;
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _clickSubscriber;
    std::shared_ptr<IPopupSystem> _popupSystem;
    std::shared_ptr<ISellXPopupSystem> _sellXPopupSystem;
    SellXPopupStateFlow _flow;
    std::optional<ButtonClickedMessage> _lastButtonEvent;
    platform::Subscription _menuSubscription;
};

}  // namespace quorvex
