/*
 * Supplies the shared ground for tests of live-ops states: a scripted quests system and a world
 * that joins the live-ops engine, the popups and a real game manager. A test calls Start with its
 * state registrations, then StartCampaign, and then pushes a state through the manager. Taps and
 * back keys only send a click, so Frames must follow before the state has reacted. The fakes given
 * to a state are the same objects the test reads.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"

#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/GameManager.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/QuestEvent/IQuestsEventSystem.h"
#include "Hub/LiveOps/GameStateQuests.h"
#include "Shared/Templates/Components/Quests/QuestComponent.h"
#include "Shared/Templates/Components/Quests/QuestInfoComponent.h"
#include "Shared/Templates/Core/DynamicComponent.h"
#include "src/SellX/Popups/PopupWorld.h"
#include "src/SellX/SellXSystem/SellXWorld.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeResourceParser.h"
#include "support/IdleRootState.h"
#include "support/ResourceSystems.h"

namespace quorvex::sellxstates {

using StandInRootState = support::IdleRootState;

// The quests system as the state sees it: one daily row, spawned from the shipped row template,
// whose definition, claimable rewards and claims the test sets.
struct FakeQuests final : IQuestsEventSystem {
    // Calls in the order they came. Types are written as their integer value, so claiming type 0
    // gives "ClaimAll 0" and its chest 1 gives "ClaimChest 0 1".
    std::vector<std::string> calls;
    // Claiming does not empty this; a test that wants a type to count as paid clears it.
    std::map<QuestType, std::vector<std::string>> claimable;
    // Returned for whatever id is asked; empty plays a quest the system does not know.
    std::optional<QuestDefinition> definition;
    // Null until SetupQuests has run. The scene owns the row and Cleanup does not reset this
    // pointer, so use it while the popup is open.
    QuestComponent* row = nullptr;
    std::set<std::pair<QuestType, int32_t>> claimedChests;
    // A type without an entry reads as 0 tokens.
    std::map<QuestType, int64_t> tokens;
    // Lets a test look at the rest of the world at the moment a chest is claimed.
    std::function<void()> onClaimChest;

    void Initialize(std::shared_ptr<ISellXQuestsEvent>, std::shared_ptr<const IResourceLocatorsController>) override {
        calls.push_back("Initialize");
    }
    // Needs a template with a Dailies child that has a Rows child, since neither lookup is
    // checked. Each call adds another row and points row at the newest.
    void SetupQuests(QuestInfoComponent* questInfo) override {
        calls.push_back("SetupQuests");
        auto original = platform::ContentAssets::Current().Load<platform::GameObject>("Resources/Templates/QuestRow");
        auto* rows = questInfo->transform()->Find("Dailies")->Find("Rows");
        row = platform::Instantiate(original.Get(), rows, false)->GetComponent<QuestComponent>();
    }
    void UpdateComponents() override { calls.push_back("UpdateComponents"); }
    void UpdateAnimationComponents() override { calls.push_back("UpdateAnimationComponents"); }
    void UpdateFinishedTextComponents() override {}
    void CheckQuestRefreshes() override { calls.push_back("CheckQuestRefreshes"); }
    void CompleteQuest(const std::string&, platform::CancellationToken) override {}
    void ClaimAllQuestsOfType(QuestType type, platform::CancellationToken) override {
        calls.push_back("ClaimAll " + std::to_string(static_cast<int>(type)));
    }
    std::vector<std::string> GetAllClaimableRewards(QuestType type) override { return claimable[type]; }
    // Walks up from the clicked object to the nearest quest. A click outside the row, such as on a
    // chest or the close button, finds none and gives null.
    QuestComponent* GetQuestFromComponent(DynamicComponent* clicked) override {
        if (!row || !clicked) return nullptr;
        return clicked->gameObject()->FindInParent<QuestComponent>(true) == row ? row : nullptr;
    }
    std::optional<QuestDefinition> GetQuestDefinition(const std::string&) override { return definition; }
    bool IsChestClaimed(QuestType type, int32_t chest) override { return claimedChests.contains({type, chest}); }
    // The claim is stored before the hook runs, so inside the hook IsChestClaimed already answers
    // true for this chest.
    void ClaimChest(QuestType type, int32_t chest) override {
        calls.push_back("ClaimChest " + std::to_string(static_cast<int>(type)) + " " + std::to_string(chest));
        claimedChests.insert({type, chest});
        if (onClaimChest) onClaimChest();
    }
    void Cleanup() override { calls.push_back("Cleanup"); }
    void SetDebugFastRefresh(bool) override { calls.push_back("SetDebugFastRefresh"); }
    void SetOnQuestsRefreshedCallback(std::function<void()>) override {}
    // Waits five seconds, or less if the token is cancelled. Cancellation is swallowed, so the
    // caller sees a normal end and has to check its token itself.
    platform::Task<> WaitForQuestUpdate(platform::CancellationToken token) override {
        auto pause = platform::DelayMilliseconds(5000, platform::DelayType::Unscaled, token);
        co_await platform::SuppressCancellationThrow(std::move(pause));
    }
    // Fixed dates that do not follow the engine's clock, so moving the clock leaves the refresh
    // times where they are.
    platform::DateTime GetNextDailyRefreshTime() override { return platform::DateTime(2025, 3, 2, 0, 0, 0, 0, platform::DateTimeKind::Utc); }
    platform::DateTime GetNextWeeklyRefreshTime() override { return platform::DateTime(2025, 3, 9, 0, 0, 0, 0, platform::DateTimeKind::Utc); }
    int64_t GetQuestTokensByType(QuestType type) override { return tokens[type]; }
    bool AreAllAvailableQuestsCompleted(QuestType) override { return false; }
};

// The live-ops engine over its fakes, the popups over theirs, and a game manager whose stand-in
// root plays the hub; a test registers the state it pushes.
struct World {
    // Declared first and therefore destroyed last: the manager, the scope and the tasks below are
    // gone before the engine with its runtime.
    sellxworld::World engine;
    popupworld::World popups{false};
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<fakes::GameAnalytics> analytics = std::make_shared<fakes::GameAnalytics>();
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;

    template <typename Register>
    void Start(Register registerStates) {
        // The idle root and the test's states share one container, from which the manager resolves
        // them. Call this before the first push, as manager is null until then.
        scope = platform::Container::Build([&](platform::ContainerBuilder& builder) {
            builder.Register<StandInRootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
                       return std::make_shared<StandInRootState>();
                   })
                .AsSelf();
            registerStates(builder);
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<StandInRootState, int>(0, {});
        engine.Frame();
    }
    // Disposes the manager while the fakes still exist and runs one more frame, so work that the
    // disposal ends can finish before the members go. The check covers a test that did not call
    // Start.
    ~World() {
        if (manager) manager->Dispose();
        engine.Frame();
    }

    // A started campaign "Spring" with the given events, their templates named by the test.
    void StartCampaign(std::vector<SellX_Event> events, bool runTransitions = true) {
        engine.Apply(sellxworld::Document({sellxworld::Campaign("Spring", std::move(events))}), true);
        // Applying the document does not start the events by itself; running the transitions does.
        // Passing false keeps an event in its earlier stage.
        if (runTransitions) engine.Run(engine.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    }
    // The quests state over the popups' fakes and the given quests system.
    void RegisterQuestsState(platform::ContainerBuilder& builder, std::shared_ptr<IQuestsEventSystem> quests) {
        // The factory keeps its own share of quests but reaches the other fakes through this
        // world, so the world must outlive the scope's use of it.
        builder.Register<GameStateQuests>(platform::Lifetime::Transient, [this, quests](platform::IObjectResolver&) {
                   GameStateQuests::Dependencies d;
                   d.popupSystem = popups.popups;
                   d.sellxPopupSystem = popups.buttons;
                   d.analyticsSystem = analytics;
                   d.clickSubscriber = clicks;
                   d.templateResolver = popups.resolver;
                   d.questsEventSystem = quests;
                   d.rewardViewSystem = popups.rewards;
                   d.resourceParserSystem = std::make_shared<fakes::ResourceParser>();
                   d.resourceConverterSystem = support::ResourceTables().Converter();
                   d.localizationHandler = popups.localization;
                   d.playSoundHandler = popups.sounds;
                   d.resourceDispenser = popups.wallet;
                   return std::make_shared<GameStateQuests>(std::move(d));
               })
            .AsSelf();
    }
    // Simulates count * dt seconds: 10 frames at the default step are 0.5 s.
    void Frames(int count, double dt = 0.05) {
        for (int i = 0; i < count; ++i) engine.runtime.Step(dt);
    }
    // The template must be showing, and child is a path below its root. The click goes straight to
    // the component, and no frame is run here.
    void Tap(const std::string& assetId, const std::string& child) {
        popupworld::Child<DynamicComponent>(popups.popups->GetTemplate(assetId), child)->DispatchClick();
    }
    void BackKey() { clicks->Publish(ButtonClickedMessage{"GLOBAL", "BackButton"}); }
};

}  // namespace quorvex::sellxstates
