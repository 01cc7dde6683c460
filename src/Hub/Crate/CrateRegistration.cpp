/*
 * Tells the container how to build the crate opening state: a factory fills the Dependencies
 * struct one service at a time and moves it into a new state.
 */
#include "Hub/Crate/CrateRegistration.h"

#include <utility>

#include "Hub/Crate/GameStateCrate.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterCrateState(platform::ContainerBuilder& builder) {
    // Transient runs the factory again for each resolve, so an opening never inherits the popup
    // reference or context of an earlier one.
    builder.Register<GameStateCrate>(Lifetime::Transient, [](IObjectResolver& r) {
               using D = GameStateCrate::Dependencies;
               D d;
               d.fetchScope = r.Resolve<platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>>();
               d.globalData = r.Resolve<IDataSource<GameGlobalData>>();
               d.playerState = r.Resolve<IPlayerStateSystem>();
               d.analytics = r.Resolve<platform::IRequestHandler<GameAnalyticsRequest, GameAnalyticsResponse>>();
               d.parser = r.Resolve<IResourceParserSystem>();
               d.converter = r.Resolve<IResourceConverterSystem>();
               d.dispense = r.Resolve<platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>>();
               d.gearData = r.Resolve<IDataCollectionSource<std::string, GearData>>();
               d.gearProxy = r.Resolve<IGearProxyService>();
               d.present = r.Resolve<platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>>();
               d.rewardView = r.Resolve<IRewardViewSystem>();
               d.localization = r.Resolve<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>>();
               // Haptics and stopping a sound are the two optional services. TryResolve lets the
               // state be built without them, and the state checks both for null before use. A
               // service moved to TryResolve needs such a check at each of its uses; the player
               // state and the dispenser, for instance, are called without one.
               d.haptic = r.TryResolve<platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>>();
               d.stopSound = r.TryResolve<platform::IRequestHandler<StopSoundRequest, StopSoundResponse>>();
               d.uiRoot = r.Resolve<IUIRootService>();
               return std::make_shared<GameStateCrate>(std::move(d));
           })
        .AsSelf();
}

}  // namespace quorvex
