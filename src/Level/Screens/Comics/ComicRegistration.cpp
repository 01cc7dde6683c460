/*
 * Tells the container how to build the comic states and the intro cutscene. RegisterComicStates
 * adds one factory per state, and the two win comics share a template because their constructors
 * take the same arguments. The factories capture nothing and look up their handlers when a state
 * is resolved, not when it is registered.
 */
#include "Level/Screens/Comics/ComicRegistration.h"

#include <memory>

#include "Level/Screens/Comics/GameStateDeathComic.h"
#include "Level/Screens/Comics/GameStateIntroCutscene.h"
#include "Level/Screens/Comics/GameStateWinComic.h"
#include "Level/Screens/Comics/GameStateWinComic4.h"
#include "platform/di/IObjectResolver.h"

namespace quorvex {

namespace {

// TState must declare the three handler aliases used here and have a constructor taking them in
// this order: interface root, sound volume, heartbeat mode.
template <typename TState>
void RegisterWinComic(platform::ContainerBuilder& builder) {
    builder
        .Register<TState>(platform::Lifetime::Transient,
                          [](platform::IObjectResolver& resolver) {
                              // The handler types are read from the state itself, so changing an
                              // alias there changes what is resolved here.
                              return std::make_shared<TState>(resolver.Resolve<typename TState::UIRootHandler>(),
                                                              resolver.Resolve<typename TState::SoundVolumeHandler>(),
                                                              resolver.Resolve<typename TState::HeartbeatModeHandler>());
                          })
        .AsSelf();
}

}  // namespace

void RegisterComicStates(platform::ContainerBuilder& builder) {
    // Registered by hand because this constructor takes two handlers, without the heartbeat one
    // the template passes.
    builder
        .Register<GameStateDeathComic>(platform::Lifetime::Transient,
                                       [](platform::IObjectResolver& resolver) {
                                           return std::make_shared<GameStateDeathComic>(
                                               resolver.Resolve<GameStateDeathComic::UIRootHandler>(),
                                               resolver.Resolve<GameStateDeathComic::SoundVolumeHandler>());
                                       })
        .AsSelf();
    RegisterWinComic<GameStateWinComic>(builder);
    RegisterWinComic<GameStateWinComic4>(builder);
    builder
        .Register<GameStateIntroCutscene>(platform::Lifetime::Transient,
                                          [](platform::IObjectResolver& resolver) {
                                              // Analytics is the one dependency asked for with
                                              // TryResolve, so the cutscene can be built in a
                                              // scope that does not provide it. The others are
                                              // required.
                                              return std::make_shared<GameStateIntroCutscene>(
                                                  resolver.Resolve<IPlayerStateSystem>(), resolver.Resolve<IScreenSystem>(),
                                                  resolver.TryResolve<GameStateIntroCutscene::AnalyticsHandler>(),
                                                  resolver.Resolve<GameStateIntroCutscene::UIRootHandler>(),
                                                  resolver.Resolve<GameStateIntroCutscene::SoundVolumeHandler>());
                                          })
        .AsSelf();
}

}  // namespace quorvex
