#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/tasks/Tasks.h"

#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/GameManager.h"
#include "Game/GameManager/GameStateBase.h"
#include "Shared/quorvex-templates-shared/Templates/Core/DynamicComponent.h"
#include "src/SellX/Popups/PopupWorld.h"
#include "src/SellX/SellXSystem/SellXWorld.h"

namespace quorvex::sellxstates {

// The hub's place at the bottom of the stack.
class StandInRootState final : public GameStateBase<int> {
protected:
    // Does not complete on its own, so the root stays beneath pushed states until the token is
    // cancelled.
    platform::Task<> OnRun(platform::CancellationToken token) override { return EndOnCancellation(platform::AsTask(platform::Never(token)), token); }
    void OnSuspend() override {}
    void OnResume() override {}
};

struct RecordingAnalytics final : IGameAnalyticsSystem {
    std::vector<std::pair<std::string, AnyMap>> events;
    void Report(const std::string& eventName, const AnyMap& properties) override { events.emplace_back(eventName, properties); }
    void UpdateSuperProperty(const std::string&, std::any) override {}
    void UpdateUserProperty(const std::string&, std::any) override {}
    // Returns the property maps of the matching events in the order they were reported, empty when
    // there was none.
    std::vector<AnyMap> Named(const std::string& name) const {
        std::vector<AnyMap> found;
        for (const auto& [eventName, properties] : events)
            if (eventName == name) found.push_back(properties);
        return found;
    }
};

// The live-ops engine over its fakes, the popups over theirs, and a game manager whose stand-in
// root plays the hub; a test registers the state it pushes.
struct World {
    sellxworld::World engine;
    popupworld::World popups{false};
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;

    template <typename Register>
    void Start(Register registerStates) {
        scope = platform::Container::Build([&](platform::ContainerBuilder& builder) {
            builder.Register<StandInRootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
                       return std::make_shared<StandInRootState>();
                   })
                .AsSelf();
            // Start itself registers nothing but the root: a state that needs clicks, analytics,
            // the engine or the popups finds them only if the test registers them here.
            registerStates(builder);
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<StandInRootState, int>(0, {});
        engine.Frame();
    }
    ~World() {
        // The manager is null if Start was not called. The extra frame after Dispose runs while
        // the members still exist, so work it resumes can still use them.
        if (manager) manager->Dispose();
        engine.Frame();
    }

    // A started campaign "Spring" with the given events, their templates named by the test.
    void StartCampaign(std::vector<SellX_Event> events, bool runTransitions = true) {
        engine.Apply(sellxworld::Document({sellxworld::Campaign("Spring", std::move(events))}), true);
        // Passing false leaves the campaign's transitions to be run by the test.
        if (runTransitions) engine.Run(engine.engine->ProcessTransitions(PopupPlacement::None, {}, nullptr, {}));
    }
    void Frames(int count, double dt = 0.05) {
        // At the default step, 20 frames make one second.
        for (int i = 0; i < count; ++i) engine.runtime.Step(dt);
    }
    void Tap(const std::string& assetId, const std::string& child) {
        popupworld::Child<DynamicComponent>(popups.popups->GetTemplate(assetId), child)->DispatchClick();
    }
    void BackKey() { clicks->Publish(ButtonClickedMessage{"GLOBAL", "BackButton"}); }
};

}  // namespace quorvex::sellxstates
