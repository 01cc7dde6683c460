/*
 * Registers the state store and the engine as singletons behind their interfaces. The lambdas run
 * when the container builds the objects, and building the engine resolves the store through
 * ISellXStateSystem.
 */
#include "SellX/SellXSystem/SellXRegistration.h"

#include "Contracts/IDeviceIdentificationService.h"
#include "DataSource/SellX/SellXStateSystem.h"
#include "SellX/SellXSystem/SellXSystem.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;

void RegisterSellX(platform::ContainerBuilder& builder, const std::filesystem::path& persistentDataFolder) {
    // The folder is captured by value because the lambda can run after the reference parameter has
    // gone out of scope.
    builder.Register<SellXStateSystem>(Lifetime::Singleton, [persistentDataFolder](IObjectResolver& r) {
               return std::make_shared<SellXStateSystem>(r.Resolve<ISellXStorage>(), r.TryResolve<SellXAnalyticsHandler>(),
                                                         persistentDataFolder);
           })
        .As<ISellXStateSystem>();
    builder.Register<SellXSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               SellXSystem::Dependencies d;
               d.sellXStateSystem = r.Resolve<ISellXStateSystem>();
               // Only the raw pointer is kept, so the subscriber must stay alive elsewhere for as
               // long as the engine uses it. The same goes for the resource trigger subscriber
               // below.
               d.sellXConfigAppliedSubscriber = r.Resolve<platform::ISubscriber<SellXConfigAppliedMessage>>().get();
               d.timeHandler = r.Resolve<SellXTimeHandler>();
               // TryResolve marks the services the engine can do without, and their users test for
               // null; those fetched with Resolve are required.
               d.analyticsHandler = r.TryResolve<SellXAnalyticsHandler>();
               d.resourceTriggerConsumedSubscriber = r.Resolve<platform::ISubscriber<ResourceTriggerConsumedMessage>>().get();
               d.liveChapterHandler = r.Resolve<SellXChapterWonTrigger::LiveChapterHandler>();
               d.lifetimePublisher = r.Resolve<SellXLifetimePublisher>();
               d.assetService = r.Resolve<IAssetService>();
               d.badgeSystem = r.TryResolve<IBadgeSystem>();
               d.proxyService = r.TryResolve<ISellXProxyService>();
               // Without a device service appVersion keeps its default value.
               if (auto device = r.TryResolve<IDeviceIdentificationService>()) d.appVersion = device->GetVersion().version;
               return std::make_shared<SellXSystem>(std::move(d));
           })
        .As<ISellXSystem>();
}

}  // namespace quorvex
