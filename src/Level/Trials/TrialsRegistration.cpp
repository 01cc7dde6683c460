/*
 * Registers the trials system as a singleton and the trial info popup as a transient state, each
 * through a factory that resolves its dependencies when the object is built. Both factories
 * capture the configurations by value, so the shared pointers stay alive as long as the factories
 * do.
 */
#include "Level/Trials/TrialsRegistration.h"

#include <utility>

#include "Game/GameManager/NamedGameState.h"
#include "Level/Trials/GameStateTrialsInfo.h"
#include "Level/Trials/TrialsSystem.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterTrials(platform::ContainerBuilder& builder, TrialsConfigurations configurations) {
    builder.Register<TrialsSystem>(Lifetime::Singleton, [configurations](IObjectResolver& r) {
               using D = TrialsSystem::Dependencies;
               D d;
               // The configurations come from the captured struct, the services from the resolver.
               d.playerStateSystem = r.Resolve<IPlayerStateSystem>();
               d.trialRewardConfiguration = configurations.trialRewardConfiguration;
               d.resourceParserSystem = r.Resolve<IResourceParserSystem>();
               d.resourceConverterSystem = r.Resolve<IResourceConverterSystem>();
               d.dispense = r.Resolve<D::DispenseHandler>();
               d.chapterDataSource = r.Resolve<IDataSource<ChapterData>>();
               d.chapterConfiguration = configurations.chapterConfiguration;
               // TryResolve leaves localization optional: TrialsSystem checks the handler and
               // returns empty texts without it.
               d.localization = r.TryResolve<D::LocalizationHandler>();
               d.liveMap = r.Resolve<D::LiveMapHandler>();
               return std::make_shared<TrialsSystem>(std::move(d));
           })
        .As<ITrialsSystem>();
    // Transient, because the popup keeps its click subscription, last button and screen in
    // members; a shared instance would mix two openings.
    builder.Register<GameStateTrialsInfo>(Lifetime::Transient, [configurations](IObjectResolver& r) {
               GameStateTrialsInfo::Dependencies d;
               d.buttonClickedSubscriber = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.screenSystem = r.Resolve<IScreenSystem>();
               d.trialsConfiguration = configurations.trialsConfiguration;
               d.trialRewardConfiguration = configurations.trialRewardConfiguration;
               // Optional here too; the popup's Localize checks for an empty handler.
               d.localization = r.TryResolve<GameStateTrialsInfo::Dependencies::LocalizationHandler>();
               return std::make_shared<GameStateTrialsInfo>(std::move(d));
           })
        .AsSelf();
    // The hub's trials page opens it by name.
    RegisterNamedGameState<GameStateTrialsInfo, GameStateTrialsInfo::Context>(builder);
}

}  // namespace quorvex
