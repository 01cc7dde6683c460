/*
 * Registers the bundle service and the asset service as singletons behind their interfaces. The
 * asset service is built on the bundle service, so resolving it needs both registrations.
 */
#include "AssetManagement/AssetManagementRegistration.h"

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/AssetBundleSettings.h"
#include "AssetManagement/AssetService.h"
#include "platform/Exceptions.h"

namespace quorvex {

void RegisterAssetBundleService(platform::ContainerBuilder& builder,
                                std::shared_ptr<const BackendConfiguration> backendConfiguration,
                                const std::filesystem::path& settingsFolder) {
    if (!backendConfiguration) throw platform::ArgumentNullException("backendConfiguration");
    // Read during registration, so a malformed settings file raises its exception here and not
    // when the first bundle is requested.
    auto roots = AssetBundleSettings::Load(settingsFolder);
    builder
        .Register<AssetBundleService>(
            platform::Lifetime::Singleton,
            [environment = backendConfiguration->environment, roots](platform::IObjectResolver& resolver) {
                // Create returns a unique pointer; ownership passes to a shared pointer here, the
                // form the factory returns.
                std::shared_ptr<AssetBundleService> service =
                    AssetBundleService::Create(resolver.Resolve<ITimingService>(),
                                               resolver.TryResolve<AnalyticsReportHandler>(), environment, roots);
                return service;
            })
        .As<IAssetBundleService>();
}

void RegisterAssetService(platform::ContainerBuilder& builder) {
    builder
        .Register<AssetService>(platform::Lifetime::Singleton,
                                [](platform::IObjectResolver& resolver) {
                                    return std::make_shared<AssetService>(resolver.Resolve<IAssetBundleService>(),
                                                                          resolver.Resolve<ITimingService>());
                                })
        .As<IAssetService>();
}

}  // namespace quorvex
