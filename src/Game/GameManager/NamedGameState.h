#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/IGameState.h"
#include "Game/GameManager/StateTypeName.h"

namespace quorvex {

// A state that callers reach by its class name alone, because its class stands above theirs. The
// scope registers one per such state; the caller and the state share only the context record.
struct NamedGameState {
    std::string stateName;
    std::function<std::shared_ptr<IGameState>(platform::IObjectResolver&)> create;
    // Runs the state with a default context, for callers that hand it none.
    std::function<platform::Task<>(const std::shared_ptr<IGameState>&, platform::CancellationToken)> runWithDefaultContext;
};

// Registers TState (itself registered as its own type) under its class name.
template <typename TState, typename TContext>
void RegisterNamedGameState(platform::ContainerBuilder& builder, std::string stateName = SimpleTypeNameOf<TState>()) {
    auto named = std::make_shared<NamedGameState>();
    named->stateName = std::move(stateName);
    named->create = [](platform::IObjectResolver& resolver) -> std::shared_ptr<IGameState> { return resolver.TryResolve<TState>(); };
    named->runWithDefaultContext = [](const std::shared_ptr<IGameState>& state, platform::CancellationToken token) {
        return std::dynamic_pointer_cast<IGameStateWithContext<TContext>>(state)->Run(TContext{}, std::move(token));
    };
    builder.RegisterInstance<NamedGameState>(std::move(named)).template As<NamedGameState>();
}

}  // namespace quorvex
