/*
 * Turns typed requests for game states into the untyped GameStateRequest that the manager works
 * with. Each public template builds a request through one of the Make functions and hands it to a
 * virtual Core method, so only this layer knows the state and context types. A request carries two
 * closures: create fetches the state from the container, and run casts it back to its context type
 * and starts it. States whose class the caller cannot see are found through their NamedGameState
 * entry instead.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/IGameState.h"
#include "Game/GameManager/NamedGameState.h"
#include "Game/GameManager/StateTypeName.h"

namespace quorvex {

// One state class with its context, erased so that the manager's core is not a template.
struct GameStateRequest {
    // Bare class name; it becomes the breadcrumb and is what hierarchy queries compare with.
    std::string stateName;
    std::string contextName;
    // Used for the log line written when the state starts.
    std::string contextText;
    // Called once the request reaches the manager; a null result is turned into an exception
    // there.
    std::function<std::shared_ptr<IGameState>(platform::IObjectResolver&)> create;
    // Expects the object that create returned. It holds its own copy of the context.
    std::function<platform::Task<>(const std::shared_ptr<IGameState>&, platform::CancellationToken)> run;
};

// The game layer's stack of states. Requests name the state class and its context type; a state
// whose context type differs from the requested one does not compile.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    // Starts a run with TState at the bottom of the stack. The task ends when the run does, not
    // when this first state does, because a switch may have replaced it.
    template <typename TState, typename TContext>
    platform::Task<> StartWithState(TContext ctx, platform::CancellationToken cancellationToken) {
        return StartWithStateCore(MakeRequest<TState, TContext>(std::move(ctx)), std::move(cancellationToken));
    }
    // Puts TState above the current state. The task ends with the pushed state, so awaiting it
    // means waiting until that state has been left.
    template <typename TState, typename TContext>
    platform::Task<> EnqueuePushState(TContext ctx, platform::CancellationToken cancellationToken = {}) {
        return EnqueuePushStateCore(MakeRequest<TState, TContext>(std::move(ctx)), std::move(cancellationToken));
    }
    // Replaces the whole stack by TState. There is no task to await, and a state that calls this
    // is itself cancelled by the switch.
    template <typename TState, typename TContext>
    void EnqueueSwitchState(TContext ctx) {
        EnqueueSwitchStateCore(MakeRequest<TState, TContext>(std::move(ctx)));
    }

    // The same for a state registered under its name (NamedGameState), whose class the caller
    // cannot see; a state that does not run with TContext fails when the manager starts it.
    template <typename TContext>
    platform::Task<> EnqueuePushStateByName(std::string stateName, TContext ctx, platform::CancellationToken cancellationToken = {}) {
        return EnqueuePushStateCore(MakeNamedRequest<TContext>(std::move(stateName), std::move(ctx)), std::move(cancellationToken));
    }
    // With the state's own default context.
    platform::Task<> EnqueuePushStateByName(std::string stateName, platform::CancellationToken cancellationToken = {}) {
        return EnqueuePushStateCore(MakeNamedDefaultRequest(std::move(stateName)), std::move(cancellationToken));
    }
    template <typename TContext>
    void EnqueueSwitchStateByName(std::string stateName, TContext ctx) {
        EnqueueSwitchStateCore(MakeNamedRequest<TContext>(std::move(stateName), std::move(ctx)));
    }

    virtual std::string GetBreadcrumbs() const = 0;
    virtual std::string GetCurrentState() const = 0;

    // Compares bare class names only, so two classes of the same name in different namespaces
    // count as the same state.
    template <typename TStateType>
    bool IsCurrentOriginatingFromState() const {
        return IsCurrentOriginatingFromStateByName(SimpleTypeNameOf<TStateType>());
    }
    virtual bool IsCurrentOriginatingFromStateByName(const std::string& stateName) const = 0;

protected:
    virtual platform::Task<> StartWithStateCore(GameStateRequest request, platform::CancellationToken token) = 0;
    virtual platform::Task<> EnqueuePushStateCore(GameStateRequest request, platform::CancellationToken token) = 0;
    virtual void EnqueueSwitchStateCore(GameStateRequest request) = 0;

    template <typename TState, typename TContext>
    static GameStateRequest MakeRequest(TContext ctx) {
        // Catches a wrong pairing of state and context at compile time; the requests by name have
        // to leave that to the cast in run.
        static_assert(std::is_base_of_v<IGameStateWithContext<TContext>, TState>,
                      "The state does not run with the requested context type");
        GameStateRequest request;
        request.stateName = SimpleTypeNameOf<TState>();
        request.contextName = SimpleTypeNameOf<TContext>();
        request.contextText = ContextText(ctx);
        request.create = [](platform::IObjectResolver& resolver) -> std::shared_ptr<IGameState> {
            return resolver.TryResolve<TState>();
        };
        request.run = [ctx = std::move(ctx)](const std::shared_ptr<IGameState>& state,
                                             platform::CancellationToken token) {
            // IGameState is a virtual base of IGameStateWithContext, and a static cast cannot go
            // down from a virtual base, so the cast has to be dynamic.
            auto typed = std::dynamic_pointer_cast<IGameStateWithContext<TContext>>(state);
            if (!typed) throw platform::InvalidOperationException("Cannot enter state since current state is not IStateEnter");
            // The lambda is not mutable, so ctx is copied into the state here and the request
            // keeps its own.
            return typed->Run(ctx, std::move(token));
        };
        return request;
    }

    // "No state registered under the name X" when the scope chain has none of that name.
    static std::function<std::shared_ptr<IGameState>(platform::IObjectResolver&)> NamedCreate(const std::string& stateName) {
        // The name is looked up when the manager creates the state, with the manager's resolver.
        // An unknown name therefore throws out of the enqueue call.
        return [stateName](platform::IObjectResolver& resolver) -> std::shared_ptr<IGameState> {
            return FindNamed(resolver, stateName).create(resolver);
        };
    }
    static NamedGameState FindNamed(platform::IObjectResolver& resolver, const std::string& stateName) {
        // The first entry with the name wins if several are registered.
        for (const auto& named : resolver.ResolveAll<NamedGameState>())
            if (named && named->stateName == stateName) return *named;
        throw platform::InvalidOperationException("No state registered under the name " + stateName);
    }

    template <typename TContext>
    static GameStateRequest MakeNamedRequest(std::string stateName, TContext ctx) {
        GameStateRequest request;
        request.stateName = stateName;
        request.contextName = SimpleTypeNameOf<TContext>();
        request.contextText = ContextText(ctx);
        request.create = NamedCreate(stateName);
        request.run = [ctx = std::move(ctx)](const std::shared_ptr<IGameState>& state, platform::CancellationToken token) {
            auto typed = std::dynamic_pointer_cast<IGameStateWithContext<TContext>>(state);
            // Thrown when the state is activated, not when it is requested; RunState catches it
            // and passes it on through the completion, so whoever awaits the push sees it.
            if (!typed) throw platform::InvalidOperationException("Cannot enter state since current state is not IStateEnter");
            return typed->Run(ctx, std::move(token));
        };
        return request;
    }
    static GameStateRequest MakeNamedDefaultRequest(std::string stateName) {
        GameStateRequest request;
        request.stateName = stateName;
        // The context type is not known here, so fixed texts stand in the log for its name and
        // value.
        request.contextName = "Context";
        request.contextText = "default";
        // The entry found when the state is created also runs it.
        auto found = std::make_shared<NamedGameState>();
        request.create = [stateName, found](platform::IObjectResolver& resolver) -> std::shared_ptr<IGameState> {
            *found = FindNamed(resolver, stateName);
            // Fills the shared entry that run reads, so create has to be called before run; an
            // entry that is still empty has no function to call. The entry is held by shared
            // pointer because copies of the request must see the same one.
            return found->create(resolver);
        };
        request.run = [found](const std::shared_ptr<IGameState>& state, platform::CancellationToken token) {
            return found->runWithDefaultContext(state, std::move(token));
        };
        return request;
    }

private:
    template <typename TContext>
    static std::string ContextText(const TContext& ctx) {
        // A context with a ToString method is logged by its value, others by their type name.
        if constexpr (requires { ctx.ToString(); }) return std::string(ctx.ToString());
        else return platform::TypeNameOf<TContext>();
    }
};

}  // namespace quorvex
