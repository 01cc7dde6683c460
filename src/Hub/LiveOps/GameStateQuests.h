/*
 * Declares the quests popup state together with what it is given and what it gives back. The
 * context supplies the event, the screens and the callbacks for one run, while Dependencies holds
 * the services that the state keeps for its lifetime. OnRun starts the run, and the private
 * methods share the template and component pointers set up during it. The destination chosen by a
 * go-now button is read from the context's results after the run.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"

#include "Contracts/IRewardViewSystem.h"
#include "Data/MainScreenTo.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/QuestEvent/IQuestsEventSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Hub/LiveOps/SellXPopupStateFlow.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/UI/Screens.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "SellX/Popups/IPopupSystem.h"
#include "SellX/Popups/ISellXPopupSystem.h"
#include "SellX/TemplateResolver/ISellXTemplateResolver.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"
#include "Shared/Templates/InputBlockerProvider.h"

namespace quorvex {

class SellXQuestsEvent;

// Where a go-now button sends the player; shared, since the manager runs the state on a copy.
struct GameStateQuestsResults {
    // Empty unless a go-now button with a known quest was clicked. ProcessLoop ends the run once
    // it finds a value here, so a value left over from an earlier run would end the next one on
    // its first unhandled click.
    std::optional<MainScreenTo> targetScreen;
};

// The event and the results are dereferenced without a test, so both must be set before the state
// runs.
struct GameStateQuestsContext {
    using CallbackTask = std::function<platform::Task<>(platform::CancellationToken)>;

    std::shared_ptr<SellXQuestsEvent> evt;
    // Passed to the validation of the show's errors.
    std::string placement;
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IResourceLocatorsController> resourceLocatorsController;
    // GameStateQuests doesn't call these three callbacks directly; the whole context is handed to
    // ClickContextOf when a click or the back key is handled.
    CallbackTask onRewardsDispensed;
    CallbackTask showBadgesTask;
    CallbackTask hideBadgesTask;
    // Each new context makes its own results object, but copies of a context point to the same
    // one.
    std::shared_ptr<GameStateQuestsResults> results = std::make_shared<GameStateQuestsResults>();
};

// The quests popup of a live-ops quests event: binds the quests system to the shown template,
// routes tabs, chests, claims and go-now buttons, and closes with its source.
class GameStateQuests final : public GameStateBase<GameStateQuestsContext> {
public:
    using Context = GameStateQuestsContext;
    // The analytics, template resolver, reward view, localization, sound and dispenser entries may
    // be null, and their step is then skipped or replaced by a plain fallback. The popup, quests
    // event, resource parser and resource converter systems are used without a test and must be
    // present.
    struct Dependencies {
        std::shared_ptr<IPopupSystem> popupSystem;
        std::shared_ptr<ISellXPopupSystem> sellxPopupSystem;
        std::shared_ptr<IGameAnalyticsSystem> analyticsSystem;
        std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clickSubscriber;
        // When null, ResolveAndBind does nothing, so the template keeps the data it was first
        // shown with.
        std::shared_ptr<ISellXTemplateResolver> templateResolver;
        std::shared_ptr<IQuestsEventSystem> questsEventSystem;
        std::shared_ptr<IRewardViewSystem> rewardViewSystem;
        std::shared_ptr<IResourceParserSystem> resourceParserSystem;
        std::shared_ptr<IResourceConverterSystem> resourceConverterSystem;
        std::shared_ptr<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>> localizationHandler;
        std::shared_ptr<platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>> playSoundHandler;
        // Pays the rewards of claimed quests that are not quest tokens; the quests system pays those.
        std::shared_ptr<platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>> resourceDispenser;
    };

    explicit GameStateQuests(Dependencies dependencies);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunQuests(platform::CancellationToken token);
    platform::Task<std::optional<std::string>> ProcessLoop(platform::CancellationToken token);
    bool HandleUIInteractions(DynamicComponent* clicked, platform::CancellationToken token);
    platform::Task<> HandleClaimAllQuestsOfType(QuestType questType, std::string titleKey, platform::CancellationToken token);
    void InitializeQuestSystem();
    void ResolveAndBind();
    TemplateDataBag GetTemplateData() const;
    void ReportScreenClosed(const std::optional<std::string>& closeSource);
    std::string BaseTemplateId() const;

    // Must stay declared before _flow: members are initialized in declaration order, and the
    // constructor builds _flow from this one.
    Dependencies _d;
    SellXPopupStateFlow _flow;
    // Not owned. It is fetched from the popup system after a valid show and is usable only until
    // RunQuests destroys the popup.
    DynamicTemplate* _baseTemplate = nullptr;
    // Not owned; it belongs to the tree under _baseTemplate. It stays null when no active
    // component was found, so tab and chest handling test it first.
    QuestInfoComponent* _questInfoComponent = nullptr;
    // Lent by address to each ResolveTemplate call, so it is a member rather than a local of
    // ResolveAndBind.
    InputBlockerProvider _refreshBlocker;
};

}  // namespace quorvex
