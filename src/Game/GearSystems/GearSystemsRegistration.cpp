#include "Game/GearSystems/GearSystemsRegistration.h"

#include <memory>

#include "Game/GearSystems/GearAssetsSystem.h"
#include "Game/GearSystems/GearProxyService.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterGearSystems(platform::ContainerBuilder& builder) {
    builder.Register<GearProxyService>(Lifetime::Singleton, [](IObjectResolver&) { return std::make_shared<GearProxyService>(); })
        .As<IGearProxyService>();
    builder.Register<GearAssetsSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<GearAssetsSystem>(r.Resolve<IPlayerStateSystem>(), r.Resolve<IAssetBundleService>(),
                                                         r.Resolve<GearAssetsSystem::GearDataSource>(),
                                                         r.Resolve<IGameAnalyticsSystem>(), r.Resolve<IBusySpinnerSystem>(),
                                                         r.Resolve<IGearProxyService>(), r.Resolve<IAssetService>());
           })
        .As<GearAssetsSystem, IGearAssetsSystem,
            platform::IRequestHandler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>>()
        // Built with the scope, so that the proxy's slots are filled before anyone calls them.
        .Eager();
}

}  // namespace quorvex
