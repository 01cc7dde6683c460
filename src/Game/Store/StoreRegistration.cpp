/*
 * Tells the container how to build the store system: a factory resolves each dependency from the
 * container, adds the localization table given at registration, and hands the whole set to the
 * constructor. Consumers get the result through IStoreSystem.
 */
#include "Game/Store/StoreRegistration.h"

#include <utility>

#include "platform/messaging/HandlerOf.h"

#include "Game/Store/StoreSystem.h"

namespace quorvex {

using platform::HandlerOf;
using platform::IObjectResolver;
using platform::Lifetime;

void RegisterStoreSystem(platform::ContainerBuilder& builder, ResourcesLocalizationConfiguration resourcesLocalization) {
    // The table is captured by value because the factory runs after this function has returned,
    // when the parameter no longer exists.
    builder.Register<StoreSystem>(Lifetime::Singleton, [resourcesLocalization](IObjectResolver& r) {
               // The dependencies are filled in by field name, so adding one needs a new field and
               // a line here but no change to a long constructor call.
               StoreSystem::Dependencies d;
               d.busySpinner = r.Resolve<IBusySpinnerSystem>();
               d.gameAnalytics = r.Resolve<IGameAnalyticsSystem>();
               d.rewardView = r.Resolve<IRewardViewSystem>();
               d.playerState = r.Resolve<IPlayerStateSystem>();
               d.converter = r.Resolve<IResourceConverterSystem>();
               d.parser = r.Resolve<IResourceParserSystem>();
               // HandlerOf fetches the handler for one request and response pair, where Resolve
               // names an interface directly.
               d.localization = HandlerOf<LocalizedStringRequest, LocalizedStringResponse>(r);
               d.dispense = HandlerOf<ResourceDispenseRequest, ResourceDispenseResponse>(r);
               d.globalData = r.Resolve<IDataSource<GameGlobalData>>();
               d.questTracking = r.Resolve<platform::IPublisher<QuestTrackingMessage>>();
               d.timeSystem = r.Resolve<ITimeSystem>();
               d.analytics = HandlerOf<GameAnalyticsRequest, GameAnalyticsResponse>(r);
               d.ads = r.Resolve<IAdSystemRequests>();
               d.bundles = r.Resolve<IAssetBundleService>();
               d.gearData = r.Resolve<IDataCollectionSource<std::string, GearData>>();
               d.distributions = r.Resolve<IDataCollectionSource<std::string, RandomRewardDistributionData>>();
               d.notifications = HandlerOf<LocalNotificationOSRequest, LocalNotificationOSResponse>(r);
               d.inventory = r.Resolve<IPlayerInventorySystem>();
               d.format = HandlerOf<ResourceFormatRequest, ResourceFormatResponse>(r);
               // This is a copy, since captures of a lambda that is not mutable are const.
               d.resourcesLocalization = resourcesLocalization;
               d.random = r.Resolve<IRandomSource>();
               return std::make_shared<StoreSystem>(std::move(d));
           })
        .As<IStoreSystem>();
}

}  // namespace quorvex
