/*
 * Tells the dependency container how to build the evolve system and the popup state for a missing
 * resource. The system is one shared instance reached through its interface, while the state is
 * made anew at each resolve and asked for by its own type.
 */
#include "Game/Evolve/EvolveRegistration.h"

#include <memory>

#include "Game/Evolve/EvolveSystem.h"
#include "Game/Evolve/GameStateEvolveOutOfResource.h"
#include "Game/GameManager/NamedGameState.h"
#include "platform/Exceptions.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterEvolve(platform::ContainerBuilder& builder, platform::ObjectRef<EvolveConfiguration> configuration) {
    // The configuration is captured by value because the factory runs after this function has
    // returned, when a reference to the parameter would dangle.
    builder.Register<EvolveSystem>(Lifetime::Singleton, [configuration](IObjectResolver& r) {
               // Tested inside the factory, so a missing configuration surfaces when the system is
               // first resolved and not during registration.
               if (configuration.IsNull()) throw platform::InvalidOperationException("The evolve configuration is missing");
               return std::make_shared<EvolveSystem>(
                   configuration, r.Resolve<IPlayerStateSystem>(), r.Resolve<IPlayerInventorySystem>(),
                   r.Resolve<platform::IPublisher<QuestTrackingMessage>>(), r.Resolve<EvolveSystem::GetSmallIndexHandler>(),
                   r.Resolve<EvolveSystem::SetSmallIndexHandler>(), r.Resolve<EvolveSystem::GetBigIndexHandler>(),
                   r.Resolve<EvolveSystem::SetBigIndexHandler>());
           })
        .As<IEvolveSystem>();
    // Transient, so nothing held in one popup state carries over to the next.
    builder.Register<GameStateEvolveOutOfResource>(Lifetime::Transient, [](IObjectResolver& r) {
               return std::make_shared<GameStateEvolveOutOfResource>(
                   r.Resolve<platform::ISubscriber<ButtonClickedMessage>>(), r.Resolve<IScreenSystem>(),
                   r.Resolve<GameStateEvolveOutOfResource::UIRootHandler>(), r.Resolve<GameStateEvolveOutOfResource::ReportHandler>(),
                   r.Resolve<GameStateEvolveOutOfResource::LocalizationHandler>());
           })
        .AsSelf();
    // The hub's evolve page opens it by name, as it does its other popups.
    RegisterNamedGameState<GameStateEvolveOutOfResource, GameStateEvolveOutOfResource::Context>(builder);
}

}  // namespace quorvex
