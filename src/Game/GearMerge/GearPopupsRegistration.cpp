/*
 * Tells the container how to build the merge popup and the gear info popup. Each factory fills a
 * dependency struct from the resolver, adds the configurations handed in at registration, and
 * moves the struct into a new popup state. Nothing is resolved while registering; that happens
 * when a popup is requested, with the resolver passed in at that moment.
 */
#include "Game/GearMerge/GearPopupsRegistration.h"

#include <utility>

#include "Game/GearMerge/GameStateGearInfo.h"
#include "Game/GearMerge/GameStateMergeGear.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

namespace {

// Callers name the handler through the popup's own Dependencies aliases, so changing an alias
// there also changes which type is resolved here.
template <typename Handler>
std::shared_ptr<Handler> HandlerOf(IObjectResolver& r) {
    return r.Resolve<Handler>();
}

}  // namespace

void RegisterGearPopups(platform::ContainerBuilder& builder, std::shared_ptr<const GearLevelsConfiguration> gearLevelsConfiguration,
                        std::shared_ptr<const GearAbilityConfiguration> gearAbilityConfiguration, HubPopupLauncherFactory popups) {
    // The configuration and the launcher factory are captured by value because the lambda runs
    // long after this function has returned. Transient lifetime runs it for every request, so two
    // popups never share a dependency struct.
    builder.Register<GameStateMergeGear>(Lifetime::Transient, [gearLevelsConfiguration, popups](IObjectResolver& r) {
               using D = GameStateMergeGear::Dependencies;
               D d;
               d.buttonClickedSubscriber = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.report = HandlerOf<D::ReportHandler>(r);
               d.gearAssets = r.Resolve<IGearAssetsSystem>();
               d.localization = HandlerOf<D::LocalizationHandler>(r);
               d.addGear = HandlerOf<D::AddGearHandler>(r);
               d.removeGear = HandlerOf<D::RemoveGearHandler>(r);
               d.equippedId = HandlerOf<D::EquippedIdHandler>(r);
               d.playerState = r.Resolve<IPlayerStateSystem>();
               // The configuration comes from the capture and not from the resolver, so every
               // merge popup reads the same shared object.
               d.gearLevelsConfiguration = gearLevelsConfiguration;
               d.sound = HandlerOf<D::SoundHandler>(r);
               d.extraEnergyData = r.Resolve<IDataSource<ExtraEnergyPopUpData>>();
               d.gearDataSource = r.Resolve<IDataCollectionSource<std::string, GearData>>();
               d.questTracking = r.Resolve<platform::IPublisher<QuestTrackingMessage>>();
               d.uiCamera = HandlerOf<D::UICameraHandler>(r);
               d.uiRoot = HandlerOf<D::UIRootHandler>(r);
               // Calling an empty std::function would throw, hence the test. Without a factory the
               // launcher keeps its empty pushes, and opening one of them completes without
               // showing anything.
               if (popups) d.popups = popups(r);
               return std::make_shared<GameStateMergeGear>(std::move(d));
           })
        .AsSelf();
    // Works like the registration above but also captures the ability configuration. The two lists
    // of dependencies are separate, so a new dependency of one popup has to be added in its own
    // factory.
    builder.Register<GameStateGearInfo>(Lifetime::Transient, [gearLevelsConfiguration, gearAbilityConfiguration, popups](IObjectResolver& r) {
               using D = GameStateGearInfo::Dependencies;
               D d;
               d.buttonClickedSubscriber = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.report = HandlerOf<D::ReportHandler>(r);
               d.gearDataSource = r.Resolve<IDataCollectionSource<std::string, GearData>>();
               d.localization = HandlerOf<D::LocalizationHandler>(r);
               d.extraEnergyData = r.Resolve<IDataSource<ExtraEnergyPopUpData>>();
               d.resources = HandlerOf<D::ResourcesHandler>(r);
               d.duplicates = HandlerOf<D::DuplicatesHandler>(r);
               d.format = HandlerOf<D::FormatHandler>(r);
               d.screenSystem = r.Resolve<IScreenSystem>();
               d.gearLevelsConfiguration = gearLevelsConfiguration;
               d.gearAbilityConfiguration = gearAbilityConfiguration;
               d.inventory = r.Resolve<IPlayerInventorySystem>();
               d.playerState = r.Resolve<IPlayerStateSystem>();
               d.characterStats = r.Resolve<ICharacterStatsSystem>();
               d.rewardViews = r.Resolve<IRewardViewSystem>();
               d.dispenser = r.Resolve<IResourceDispenserSystem>();
               d.questTracking = r.Resolve<platform::IPublisher<QuestTrackingMessage>>();
               // The launcher is made with the same resolver as the popup, so both draw on one
               // scope.
               if (popups) d.popups = popups(r);
               return std::make_shared<GameStateGearInfo>(std::move(d));
           })
        .AsSelf();
}

}  // namespace quorvex
