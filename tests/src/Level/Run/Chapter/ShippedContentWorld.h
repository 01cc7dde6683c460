/*
 * Sets up the runtime, bundle service and enemy registry that load the repository's own content in
 * tests, and leaves disposing to the fixtures, registry first and bundles second.
 */
#pragma once

#include <memory>

#include "platform/runtime/Runtime.h"
#include "platform/tasks/CancellationToken.h"

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "Level/Enemies/System/EnemyTemplateRegistry.h"
#include "../../Enemies/System/EnemySystemFakes.h"
#include "support/FakeTimingService.h"
#include "support/RepoContent.h"

namespace quorvex::shipped_test {

// The repository's content as the game ships it: built-in bundles only, no cache, no remote.
struct ShippedContentWorld {
    // The lambda is called on the spot so that the options, with the content folder, are ready
    // when the runtime is constructed.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        return options;
    }()};
    std::shared_ptr<AssetBundleService> bundles = std::make_shared<AssetBundleService>(
        std::make_shared<support::FakeTimingService>(), std::make_shared<BuiltinAssetBundleProvider>(),
        std::make_shared<enemysys_test::BrokenCache>(), std::make_shared<enemysys_test::NoRemote>());
    // Declared before the registry, whose initialiser takes a token from it.
    platform::CancellationTokenSource system;
    std::shared_ptr<EnemyTemplateRegistry> registry =
        std::make_shared<EnemyTemplateRegistry>(bundles, std::make_shared<support::FakeTimingService>(), system.Token());
};

}  // namespace quorvex::shipped_test
