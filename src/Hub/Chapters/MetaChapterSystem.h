#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetManagement/IAssetBundleService.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataSource.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Dialog.h"
#include "Messages/App/LoadingScreen.h"
#include "Messages/App/Localization.h"
#include "Messages/App/Reset.h"
#include "Messages/UI/Root.h"
#include "Hub/Chapters/IMetaChapterSystem.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// The hub scene of the selected chapter: both of its bundles are made present (downloaded behind
// the loading screen when they are not), the scene is shown under the background root, swapped on
// request, and the chapters to come are queued for background download.
class MetaChapterSystem final : public IMetaChapterSystem, public std::enable_shared_from_this<MetaChapterSystem> {
public:
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    struct Dependencies {
        std::shared_ptr<IDataSource<ChapterData>> chapterData;
        Handler<LoadingScreenRequest, LoadingScreenResponse> loadingScreenHandler;
        Handler<ShowDialogRequest, ShowDialogResponse> genericMessageRequestHandler;
        Handler<AppResetRequest, AppResetResponse> appResetHandler;
        Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> analyticsHandler;
        Handler<LocalizedBatchRequest, LocalizedBatchResponse> localizationBatchHandler;
        Handler<UIRootRequest, UIRootResponse> uiRootHandler;
        std::shared_ptr<IAssetBundleService> assetBundleService;
    };

    static constexpr const char* ChapterPathFormat = "Assets/Export/Chapters/Meta/{0}.prefab";

    explicit MetaChapterSystem(Dependencies dependencies);
    ~MetaChapterSystem() override;

    platform::Task<bool> InitializeChapter(int32_t chapterIndex, platform::CancellationToken cancellationToken) override;
    platform::Task<platform::ObjectRef<platform::GameObject>> LoadChapterAsset(
        std::string assetName, int32_t chapterIndex, platform::CancellationToken cancellationToken) override;
    // A chapter outside the data is skipped.
    void PreloadChapter(int32_t chapterIndex) override;
    void PreloadAllChaptersUpToCurrentChapter(int32_t chapterIndex) override;
    void Dispose();

    int32_t currentChapterIndex() const { return _currentChapterIndex; }
    const platform::ObjectRef<platform::GameObject>& instantiatedChapterObject() const { return _instantiatedChapterObject; }

    // The address as analytics may see it: scheme, host and path, without credentials, port,
    // query or fragment (a signed address carries its token in the query).
    static std::string AddressForAnalytics(const std::string& url);

private:
    struct AssetsDownloadData {
        std::string assetId;
        AssetLocationGroup assetLocationGroup = AssetLocationGroup::ChapterAssets;
    };

    platform::Task<bool> EnsureChapterAssetsAvailable(std::vector<AssetsDownloadData> assets, platform::CancellationToken token);
    void ReportDownload(const char* eventName, const DownloadStatus& status, std::optional<float> downloadTime);
    void ShowLoading(LoadingScreenRequest request);
    void UnloadChapter();
    // Destroys the shown scene and gives back the bundle reference it was loaded with.
    void ReleaseShownScene();

    Dependencies _deps;
    std::string _loadedMetaBgName;
    ChapterData _currentChapterData;
    int32_t _currentChapterIndex = 0;
    platform::ObjectRef<platform::GameObject> _instantiatedChapterObject;
    // The bundle the shown scene came from; each shown scene holds one reference of it.
    std::optional<AssetBundleLocation> _shownBundle;
    bool _disposed = false;
};

}  // namespace quorvex
