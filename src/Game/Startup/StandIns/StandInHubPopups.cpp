/*
 * Registers a game state that finishes as soon as it runs. RegisterPopup wraps it in a
 * NamedGameState entry holding the name, a factory and a way to run it with a default context, so
 * code that knows only the name can open it.
 */
#include "Game/Startup/StandIns/StandInHubPopups.h"

#include <memory>
#include <string>
#include <utility>

#include "Constants/GameStateNames.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/GameManager/NamedGameState.h"
#include "Game/Metagame/HubPopupContexts.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

template <typename TContext>
class StandInHubPopup final : public GameStateBase<TContext> {
public:
    explicit StandInHubPopup(std::string name) : _name(std::move(name)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken) override {
        GameLogger::LogInformation("[" + _name + "] Not built yet: closed at once");
        return platform::Task<>::Completed();
    }
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::string _name;
};

template <typename TContext>
void RegisterPopup(platform::ContainerBuilder& builder, const char* stateName) {
    auto named = std::make_shared<NamedGameState>();
    named->stateName = stateName;
    // The name is copied into a string owned by the factory, so it does not rely on the caller's
    // pointer. Each call makes a new state.
    named->create = [name = std::string(stateName)](platform::IObjectResolver&) -> std::shared_ptr<IGameState> {
        return std::make_shared<StandInHubPopup<TContext>>(name);
    };
    named->runWithDefaultContext = [](const std::shared_ptr<IGameState>& state, platform::CancellationToken token) {
        // The cast gives null for a state that does not take TContext, so pass only states made by
        // this same entry's create.
        return std::dynamic_pointer_cast<IGameStateWithContext<TContext>>(state)->Run(TContext{}, std::move(token));
    };
    builder.RegisterInstance<NamedGameState>(std::move(named)).As<NamedGameState>();
}

}  // namespace

void StandInHubPopups::Register(platform::ContainerBuilder& builder) {
    RegisterPopup<GameStateExtraEnergyContext>(builder, GameStateNames::EXTRA_ENERGY);
}

}  // namespace quorvex
