#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kits/remoteconfig/IRemoteConfigService.h"
#include "platform/messaging/IRequestHandler.h"

#include "AssetManagement/IAssetBundleService.h"
#include "Data/Assets/AssetsDownloadData.h"
#include "App/Startup/IInitialAssetsDownloadSystem.h"
#include "Messages/App/Dialog.h"
#include "Messages/App/LoadingScreen.h"
#include "Messages/App/Localization.h"
#include "Messages/App/Reset.h"

namespace quorvex {

// The bundles a new player needs before the first level.
struct FirstLoadItems {
    std::vector<AssetsDownloadData> gearItems;
    std::vector<AssetsDownloadData> enemies;
};

// Downloads the first-load bundles in the foreground with the progress on the loading screen; a
// failed download shows a dialog whose only button restarts the app.
class InitialAssetsDownloadSystem final : public IInitialAssetsDownloadSystem {
public:
    struct Dependencies {
        FirstLoadItems firstLoadItems;
        std::shared_ptr<IAssetBundleService> assetBundleService;
        std::shared_ptr<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>> localization;
        std::shared_ptr<platform::IRequestHandler<LoadingScreenRequest, LoadingScreenResponse>> loadingScreen;
        std::shared_ptr<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>> dialog;
        std::shared_ptr<platform::IRequestHandler<AppResetRequest, AppResetResponse>> appReset;
        std::shared_ptr<platform::IRemoteConfigService> remoteConfig;
    };

    explicit InitialAssetsDownloadSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

    platform::Task<bool> TryDownloadInitialAssets(platform::CancellationToken cancellationToken) override;

    // The loading screen's text while a download runs.
    static std::string ProgressMessage(const std::string& format, int64_t downloaded, int64_t length);
    static float ProgressOf(int64_t downloaded, int64_t length);

private:
    platform::Task<bool> CheckAssets(std::vector<AssetsDownloadData> items, platform::CancellationToken token);

    Dependencies _deps;
};

}  // namespace quorvex
