/*
 * Reports chapters as ready at once without loading an asset, but does start real bundle preloads.
 * PreloadAllChaptersUpToCurrentChapter goes through PreloadChapter, which checks its services and
 * the index before PreloadIfMissing touches the bundle service.
 */
#include "Metagame/StandIns/StandInMetaChapterSystem.h"

namespace quorvex {

platform::Task<bool> StandInMetaChapterSystem::InitializeChapter(int32_t, platform::CancellationToken) {
    return platform::Task<bool>::FromResult(true);
}

platform::Task<platform::ObjectRef<platform::GameObject>> StandInMetaChapterSystem::LoadChapterAsset(
    std::string, int32_t, platform::CancellationToken) {
    // The task is already complete and yields an empty reference, so callers must handle a missing
    // object.
    return platform::Task<platform::ObjectRef<platform::GameObject>>::FromResult({});
}

void StandInMetaChapterSystem::PreloadChapter(int32_t chapterIndex) {
    if (!_chapterData || !_assetBundleService) return;
    // With 5 chapters, indexes 0 to 4 pass, while -1 and 5 return silently.
    if (chapterIndex < 0 || chapterIndex >= _chapterData->GetDataCollectionLength()) return;
    const ChapterData chapter = _chapterData->GetData(chapterIndex);
    PreloadIfMissing(chapter.metaBgAssetId);
    PreloadIfMissing(chapter.quorvexBgAssetId);
}

void StandInMetaChapterSystem::PreloadAllChaptersUpToCurrentChapter(int32_t chapterIndex) {
    // The given chapter is included: 3 preloads chapters 0, 1, 2 and 3. A negative index preloads
    // nothing.
    for (int32_t index = 0; index <= chapterIndex; ++index) PreloadChapter(index);
}

// Uses _assetBundleService unchecked, so call it after the null check in PreloadChapter.
void StandInMetaChapterSystem::PreloadIfMissing(const std::string& bundleName) {
    const AssetBundleLocation location{bundleName, AssetLocationGroup::ChapterAssets};
    if (!_assetBundleService->IsAvailableLocally(location)) _assetBundleService->Preload(location);
}

}  // namespace quorvex
