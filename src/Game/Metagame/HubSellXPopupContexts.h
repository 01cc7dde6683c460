#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IHudScreen.h"
#include "Contracts/IResourceHudScreen.h"
#include "Data/MainScreenTo.h"
#include "SellX/SellXSystem/SellXEventReactions.h"
#include "Shared/quorvex-templates-shared/Templates/Contracts/TemplateDataBag.h"
#include "Utils/IResourceLocatorsController.h"

namespace quorvex {

class SellXCalendarEvent;
class SellXEvent;
class SellXQuestsEvent;
class StateBag;

// The contexts of the live-ops popup, calendar and quests states, which the hub pushes by name
// (GameStateNames). The manager runs a state on a copy of its context, so what a state leaves for
// the hub goes into the shared results record.

struct GameStateSellXPopupResults {
    // The follow-up chosen by the last handled click; none when that click chose none.
    std::shared_ptr<ISellXEventReaction> popupReaction;
    bool didPurchase = false;
};

struct GameStateSellXPopupContext {
    using CallbackTask = std::function<platform::Task<>(platform::CancellationToken)>;

    std::string templateId;
    TemplateDataBag templateData;
    StateBag* eventStateBag = nullptr;
    StateBag* campaignStateBag = nullptr;
    std::shared_ptr<SellXEvent> evt;
    bool isHudVisible = false;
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

struct GameStateCalendarContext {
    using CallbackTask = std::function<platform::Task<>(platform::CancellationToken)>;

    std::shared_ptr<SellXCalendarEvent> evt;
    std::string placement;
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IResourceLocatorsController> resourceLocatorsController;
    CallbackTask onRewardsDispensed;
    CallbackTask showBadgesTask;
    CallbackTask hideBadgesTask;
};

struct GameStateQuestsResults {
    // Set when the player left through a quest's "go now".
    std::optional<MainScreenTo> targetScreen;
};

struct GameStateQuestsContext {
    using CallbackTask = std::function<platform::Task<>(platform::CancellationToken)>;

    std::shared_ptr<SellXQuestsEvent> evt;
    std::string placement;
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IResourceLocatorsController> resourceLocatorsController;
    CallbackTask onRewardsDispensed;
    CallbackTask showBadgesTask;
    CallbackTask hideBadgesTask;
    std::shared_ptr<GameStateQuestsResults> results = std::make_shared<GameStateQuestsResults>();
};

}  // namespace quorvex
