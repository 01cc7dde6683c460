#pragma once

#include <memory>
#include <string>

#include "AssetManagement/IAssetBundleService.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataSource.h"
#include "Metagame/ChapterSystem/IMetaChapterSystem.h"

namespace quorvex {

// Stands in for the chapter scenes until they are built: a chapter initialises at once with no
// scene behind the Meta page. The background downloads of the chapters to come are real, so the
// developer option that jumps to a chapter still fetches what it needs.
class StandInMetaChapterSystem final : public IMetaChapterSystem {
public:
    // Either may be absent: nothing is then preloaded.
    StandInMetaChapterSystem(std::shared_ptr<IDataSource<ChapterData>> chapterData,
                             std::shared_ptr<IAssetBundleService> assetBundleService)
        : _chapterData(std::move(chapterData)), _assetBundleService(std::move(assetBundleService)) {}

    platform::Task<bool> InitializeChapter(int32_t chapterIndex, platform::CancellationToken cancellationToken) override;
    platform::Task<platform::ObjectRef<platform::GameObject>> LoadChapterAsset(
        std::string assetName, int32_t chapterIndex, platform::CancellationToken cancellationToken) override;
    // A chapter outside the data is skipped.
    void PreloadChapter(int32_t chapterIndex) override;
    void PreloadAllChaptersUpToCurrentChapter(int32_t chapterIndex) override;

private:
    void PreloadIfMissing(const std::string& bundleName);

    std::shared_ptr<IDataSource<ChapterData>> _chapterData;
    std::shared_ptr<IAssetBundleService> _assetBundleService;
};

}  // namespace quorvex
