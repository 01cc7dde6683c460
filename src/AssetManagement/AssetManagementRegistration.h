#pragma once

#include <filesystem>
#include <memory>

#include "DataSource/Remote/BackendConfiguration.h"
#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// Registers AssetBundleService as the scope's single IAssetBundleService. It is built at its
// first resolve from the scope's ITimingService, the analytics handler of
// AnalyticsReportEventRequest when one is registered, the configuration's environment, and the
// remote roots of AssetBundles.json in settingsFolder. The settings are read here, so a bad file
// fails the registration rather than the first resolve.
void RegisterAssetBundleService(platform::ContainerBuilder& builder,
                                std::shared_ptr<const BackendConfiguration> backendConfiguration,
                                const std::filesystem::path& settingsFolder);

// Registers AssetService as the scope's single IAssetService over the IAssetBundleService and
// ITimingService of the scope.
void RegisterAssetService(platform::ContainerBuilder& builder);

}  // namespace quorvex
