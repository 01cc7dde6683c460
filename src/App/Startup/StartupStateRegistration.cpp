/*
 * Tells the container how to build the three start-up states. RegisterStartupStates itself
 * resolves nothing: each lambda runs when a state is wanted, collects its services and message
 * handlers from the resolver it is given into a Dependencies value, and hands that to the new
 * state. The lifetime is transient, so two requests give two states, each with its own
 * Dependencies. The internet probe and the save path do not come from the container but from the
 * caller.
 */
#include "App/Startup/StartupStateRegistration.h"

#include "platform/di/IObjectResolver.h"
#include "platform/messaging/HandlerOf.h"

#include "App/Startup/GameStateChooseFileSave.h"
#include "App/Startup/GameStateMetaOrResume.h"
#include "App/Startup/GameStateNoInternet.h"
#include "App/Startup/IInitialAssetsDownloadSystem.h"
#include "Contracts/IDeviceIdentificationService.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IStartupProfile.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"

namespace quorvex {

using platform::HandlerOf;
using platform::IObjectResolver;
using platform::Lifetime;

void RegisterStartupStates(platform::ContainerBuilder& builder, std::shared_ptr<platform::IInternetProbe> internet,
                           std::filesystem::path downloadedSaveFile) {
    // The probe and the path are captured by value because the factory outlives this call. The
    // states built share one probe, while each receives its own copy of the path.
    builder.Register<GameStateMetaOrResume>(Lifetime::Transient, [internet, downloadedSaveFile](IObjectResolver& r) {
               GameStateMetaOrResume::Dependencies deps;
               deps.gameManager = r.Resolve<IGameManager>();
               deps.levelStateStorage = r.Resolve<IStateStorage<LevelState>>();
               deps.reportEvent = HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
               deps.setProperty = HandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r);
               deps.resourceConverter = r.Resolve<IResourceConverterSystem>();
               deps.sellXSystem = r.Resolve<ISellXSystem>();
               deps.profile = r.Resolve<IStartupProfile>();
               deps.initialAssetsDownload = r.Resolve<IInitialAssetsDownloadSystem>();
               deps.gearAssets = r.Resolve<IGearAssetsSystem>();
               deps.socialLogin = r.Resolve<ISocialLoginSystem>();
               deps.tutorialFeature = HandlerOf<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse>(r);
               deps.updateEquippedGear = HandlerOf<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>(r);
               deps.updateReviveTimes = HandlerOf<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>(r);
               deps.getState = HandlerOf<PlayerStateGetStateRequest, PlayerStateGetStateResponse>(r);
               deps.addGearData = HandlerOf<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>(r);
               deps.internet = internet;
               // Read while the state is being built: only the version is kept, not the service
               // that supplied it.
               deps.appVersion = r.Resolve<IDeviceIdentificationService>()->GetVersion().version;
               // Copied, not moved, since the factory can run again and must still hold the path
               // for the next state.
               deps.downloadedSaveFile = downloadedSaveFile;
               return std::make_shared<GameStateMetaOrResume>(std::move(deps));
           })
        .AsSelf();
    builder.Register<GameStateNoInternet>(Lifetime::Transient, [](IObjectResolver& r) {
               // The values are matched to Dependencies by position, so a new dependency has to be
               // added at the same place here and in the struct.
               return std::make_shared<GameStateNoInternet>(GameStateNoInternet::Dependencies{
                   StartupScreens::Resolve(r), r.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                   HandlerOf<HapticServiceActivateRequest, HapticServiceActivateResponse>(r),
                   HandlerOf<AppResetRequest, AppResetResponse>(r)});
           })
        .AsSelf();
    builder.Register<GameStateChooseFileSave>(Lifetime::Transient, [](IObjectResolver& r) {
               // Also filled by position. Like the no-internet factory, this one captures nothing
               // and takes all it needs from the resolver, including a fresh StartupScreens
               // bundle.
               return std::make_shared<GameStateChooseFileSave>(GameStateChooseFileSave::Dependencies{
                   StartupScreens::Resolve(r), r.Resolve<platform::ISubscriber<ButtonClickedMessage>>(),
                   HandlerOf<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r),
                   HandlerOf<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>(r),
                   HandlerOf<HapticServiceActivateRequest, HapticServiceActivateResponse>(r),
                   HandlerOf<AppResetRequest, AppResetResponse>(r), HandlerOf<LoadingScreenRequest, LoadingScreenResponse>(r),
                   r.Resolve<ISocialLoginSystem>(), r.Resolve<IStartupProfile>()});
           })
        .AsSelf();
}

}  // namespace quorvex
