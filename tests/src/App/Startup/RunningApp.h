#pragma once

// The app as the headless runner boots it: the root scope with the game and level scope templates,
// the app states, "GameScope", and "QuorvexScope" once a level runs. Built in the constructor, torn
// down with it. A test that drives it fails when the app enters its error state, as the runner
// stops there with a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/UnobservedExceptions.h"
#include "platform/web/InternetProbe.h"

#include "App/AppManager.h"
#include "App/Boot/AppScope.h"
#include "App/Boot/GameBoot.h"
#include "App/Scopes/QuorvexScope.h"
#include "App/Scopes/GameScope.h"
#include "Hub/State/GameStateMetagame.h"
#include "Messages/App/ChildScopes.h"
#include "support/RealTimeSteps.h"
#include "support/RepoContent.h"


namespace quorvex::testing {

class RunningApp {
public:
    static constexpr const char* AppVersionText = "1.0.0";

    // configure may change the device's services before the app boots.
    RunningApp(const std::filesystem::path& data, const std::filesystem::path& cache,
               const std::function<void(AppScopeConfiguration&)>& configure = {}, bool lockstepWorkers = false)
        : _runtime([&] {
              platform::RuntimeOptions runtime;
              runtime.lockstepWorkers = lockstepWorkers;
              runtime.persistentDataFolder = data;
              runtime.temporaryCacheFolder = cache;
              runtime.packageDataFolder = support::RepoContentFolder();
              runtime.device.version = AppVersionText;
              runtime.exitFunction = [](int) {};
              return runtime;
          }()) {
        auto probe = std::make_shared<platform::InternetProbe>(platform::InternetProbeSettings{"", false});
        auto remoteConfig = platform::RemoteConfigService::Create(
            std::make_shared<platform::EmbeddedRemoteConfigProvider>(support::RepoContentFolder() / "remoteconfig", probe));
        _boot = std::make_unique<GameBoot>(data, cache, remoteConfig, probe);
        GameScopeConfiguration& gameConfig = _boot->game();
        gameConfig.onGameStateEntered = [this](const std::string& state) { gameStates.push_back(state); };
        gameConfig.onHubEntered = [this](const GameStateMetagameContext& context) {
            hubEntries.push_back(context);
            if (onHubEntered) onHubEntered(context);
        };
        gameConfig.onHubLoopPass = [this](int64_t pass) { hubLoopPasses = pass; };
        AppScopeConfiguration& device = _boot->device();
        device.quit = [](int) {};
        if (configure) configure(device);
        device.onAppStateEntered = [this, observer = device.onAppStateEntered](AppManager::AppState state) {
            if (state == AppManager::AppState::Error) ++errorStates;
            if (observer) observer(state);
        };
        _device = _boot->Provide();
        app = BootThroughBootScene(_runtime);
    }
    ~RunningApp() {
        auto manager = app->container() ? app->container()->TryResolve<AppManager>() : nullptr;
        if (errorStates > 0) {
            const auto failure = manager ? manager->LastFailure() : nullptr;
            ADD_FAILURE() << "the app entered its error state" << (failure ? ": " + failure->Message() : std::string());
        }
        if (manager) manager->Dispose();
        platform::UnobservedExceptions::Reset();
    }

    // The live documents parse on a worker thread, so on a busy machine many frames can pass.
    bool RunUntilGameState(const std::string& state, int maxFrames = 20000) {
        return _runtime.RunUntil([&] { return !gameStates.empty() && gameStates.back() == state; }, maxFrames);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) { return _runtime.RunUntil(done, maxFrames); }
    // The game time of maxFrames, then frames that carry no game time while work on other threads
    // (the writer, the thread pool) lands on the machine's clock, however busy the machine.
    bool RunUntilSettled(const std::function<bool()>& done, int maxFrames,
                         std::chrono::milliseconds settle = std::chrono::seconds(10)) {
        return _runtime.RunUntil(done, maxFrames) || testsupport::StepUntil(_runtime, done, settle, 0.0);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _runtime.Step();
    }

    std::shared_ptr<platform::Container> Root() { return app->container(); }
    // The live child scope of that name, or null.
    std::shared_ptr<platform::Container> Scope(const std::string& name) {
        auto fetch = Root()->Resolve<platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>>();
        try {
            auto fetched = fetch->Invoke({name});
            return fetched.scope ? fetched.scope->container() : nullptr;
        } catch (const platform::KeyNotFoundException&) {
            return nullptr;
        }
    }
    std::shared_ptr<platform::Container> Game() { return Scope(GameScope::ScopeName); }
    std::shared_ptr<platform::Container> Level() { return Scope(QuorvexScope::ScopeName); }

    std::vector<std::string> gameStates;
    // Runs inside the hub state, which the hub's own screens would keep open.
    std::function<void(const GameStateMetagameContext&)> onHubEntered;
    std::vector<GameStateMetagameContext> hubEntries;
    int64_t hubLoopPasses = 0;
    // Times the app entered its error state.
    int errorStates = 0;
    AppScope* app = nullptr;

private:
    platform::Runtime _runtime;
    std::unique_ptr<GameBoot> _boot;
    platform::Subscription _device;
};

}  // namespace quorvex::testing
