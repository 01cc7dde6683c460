/*
 * Brings a chapter's two bundles onto the device, then loads the background scene from one of them
 * and shows it under the UI's background root. InitializeChapter runs the whole path:
 * EnsureChapterAssetsAvailable downloads behind a loading screen, and LoadChapterAsset swaps the
 * scene. _instantiatedChapterObject and _shownBundle change together, because one bundle reference
 * is held for the scene on show and ReleaseShownScene gives up both. The coroutines call
 * shared_from_this, so the object must be owned by a shared_ptr. The preload methods only queue
 * downloads and leave the shown scene alone.
 */
#include "Hub/Chapters/MetaChapterSystem.h"

#include <map>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/compat/Format.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Shared/Templates/ParallaxEffect.h"
#include "Utils/LocXFormatter.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/LongExtension.h"
#include "Utils/StringExtension.h"

namespace quorvex {

using platform::CancellationToken;
using platform::GameObject;
using platform::ObjectRef;
using platform::Task;

namespace {

constexpr const char* DownloadStarted = "chapter foreground download started";
constexpr const char* DownloadCompleted = "chapter foreground downloaded completed";

// The type behind an exception_ptr can only be told by rethrowing and catching it. Null counts as
// no caching failure.
bool IsCachingFailure(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const platform::AssetCachingException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void EnableParallaxOf(GameObject* scene) {
    if (!scene) return;
    if (auto* parallax = scene->GetComponent<ParallaxEffect>()) parallax->EnableParallax();
}

}  // namespace

MetaChapterSystem::MetaChapterSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

// The body runs before the members are destroyed, so Dispose can still reach the bundle service
// through _deps.
MetaChapterSystem::~MetaChapterSystem() { Dispose(); }

// Cuts the query, fragment, user part and port from a download address and keeps scheme, host and
// path. Text without a scheme loses only its query and fragment.
std::string MetaChapterSystem::AddressForAnalytics(const std::string& url) {
    const std::string::size_type end = url.find_first_of("?#");
    const std::string bare = url.substr(0, end);
    const std::string::size_type schemeEnd = bare.find("://");
    if (schemeEnd == std::string::npos) return bare;
    const std::string::size_type authorityStart = schemeEnd + 3;
    const std::string::size_type pathStart = bare.find('/', authorityStart);
    std::string authority = bare.substr(authorityStart, pathStart == std::string::npos ? std::string::npos : pathStart - authorityStart);
    // The authority was cut at the first slash, so an @ in the path is not touched. Searching from
    // the end removes a user part that itself contains an @.
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // A bracketed address keeps its colons; a port after it or after a name goes.
    const std::string::size_type bracket = authority.rfind(']');
    const std::string::size_type colon = authority.rfind(':');
    // In "[a:b]:80" the last colon follows the bracket, so the port goes and "[a:b]" stays; in
    // "[a:b]" alone the last colon lies inside and nothing is cut.
    if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) authority.erase(colon);
    return bare.substr(0, authorityStart) + authority + (pathStart == std::string::npos ? "" : bare.substr(pathStart));
}

Task<bool> MetaChapterSystem::InitializeChapter(int32_t chapterIndex, CancellationToken cancellationToken) {
    auto self = shared_from_this();
    // The name stays set after an earlier call, even one whose download failed; UnloadChapter
    // copes with there being no scene.
    if (!StringExtension::IsBlank(_loadedMetaBgName)) {
        GameLogger::LogInformation("[MetaChapterSystem] : Initialize chapter called with chapter already loading, unloading previous...");
        UnloadChapter();
    }
    _currentChapterIndex = chapterIndex;
    _currentChapterData = _deps.chapterData->GetData(chapterIndex);
    _loadedMetaBgName = _currentChapterData.metaBgAssetId;
    // A local copy keeps both bundle names steady across the waits below, should another call
    // replace _currentChapterData.
    const ChapterData chapter = _currentChapterData;

    std::vector<AssetsDownloadData> bundles;
    bundles.push_back(AssetsDownloadData{chapter.metaBgAssetId, AssetLocationGroup::ChapterAssets});
    bundles.push_back(AssetsDownloadData{chapter.quorvexBgAssetId, AssetLocationGroup::ChapterAssets});
    const bool available = co_await EnsureChapterAssetsAvailable(std::move(bundles), cancellationToken);
    if (!available) co_return false;
    // The returned template is not looked at: true tells of the download only, so a load cancelled
    // here still gives true, while a failed load throws.
    co_await LoadChapterAsset(chapter.metaBgAssetId, _currentChapterIndex, cancellationToken);
    EnableParallaxOf(_instantiatedChapterObject.Get());
    co_return true;
}

void MetaChapterSystem::ShowLoading(LoadingScreenRequest request) {
    if (_deps.loadingScreenHandler) _deps.loadingScreenHandler->Invoke(request);
}

void MetaChapterSystem::ReportDownload(const char* eventName, const DownloadStatus& status, std::optional<float> downloadTime) {
    if (!_deps.analyticsHandler) return;
    AnalyticsReportEventRequest report;
    report.eventName = eventName;
    report.immediate = false;
    report.properties["asset_id"] = status.location.bundleName;
    // Reported one-based: chapter index 4 is sent as 5. It comes from the member, so
    // InitializeChapter sets that before any download starts.
    report.properties["downloaded_chapter_id"] = static_cast<int32_t>(_currentChapterIndex + 1);
    report.properties["download_location"] = AddressForAnalytics(status.url);
    report.properties["package_size_bytes"] = static_cast<int64_t>(status.length);
    report.properties["package_size"] = LongExtension::ToPrettyPrintBytes(status.length);
    if (downloadTime) report.properties["download_time"] = *downloadTime;
    _deps.analyticsHandler->Invoke(report);
}

// Handles the bundles one after another. The first failure shows a dialog, requests an app reset
// and returns false without trying the rest.
Task<bool> MetaChapterSystem::EnsureChapterAssetsAvailable(std::vector<AssetsDownloadData> assets, CancellationToken token) {
    auto self = shared_from_this();
    for (const AssetsDownloadData& asset : assets) {
        std::shared_ptr<DownloadStatus> status =
            _deps.assetBundleService->PreloadInForeground(AssetBundleLocation{asset.assetId, asset.assetLocationGroup}, true);
        // No status means there is no download to wait for, so this bundle gets no report and no
        // loading screen.
        if (!status) continue;

        ReportDownload(DownloadStarted, *status, std::nullopt);
        // Looked up with operator[], so a text that was not delivered, or all of them without a
        // handler, becomes an empty string instead of an error.
        std::map<std::string, std::string> texts;
        if (_deps.localizationBatchHandler)
            texts = _deps.localizationBatchHandler
                ->Invoke(LocalizedBatchRequest{{"GENERIC.DOWNLOADING_CHAPTER", "SYSTEM.EXCEPTION", "SYSTEM.CHAPTER_DOWNLOAD_ERROR_TITLE",
                                                "SYSTEM.CHAPTER_DOWNLOAD_ERROR", "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR_TITLE",
                                                "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR", "GENERIC.RESTART"}})
                .results;
        // The status object is shared with the download, so its state and byte counts are read
        // afresh each frame.
        while (status->state != DownloadStatus::State::Complete) {
            LoadingScreenRequest show;
            show.action = LoadingScreenRequest::ScreenAction::Show;
            show.backgroundMode = LoadingScreenRequest::BackgroundMode::SetSplashImage;
            show.message = LocXFormatter::Format("GENERIC.DOWNLOADING_CHAPTER", texts["GENERIC.DOWNLOADING_CHAPTER"],
                                            LongExtension::ToPrettyPrintBytesInMegaBytes(status->downloaded),
                                            LongExtension::ToPrettyPrintBytesInMegaBytes(status->length));
            show.localize = false;
            show.showProgress = true;
            // 3000 of 12000 bytes gives 0.25. Lengths up to 1500 show no progress, which also
            // keeps a zero length out of the division.
            show.progress = status->length > 1500
                                ? static_cast<float>(static_cast<double>(status->downloaded) / static_cast<double>(status->length))
                                : 0.0f;
            show.overrideSplash = true;
            ShowLoading(std::move(show));
            co_await platform::NextFrame(token);
        }
        LoadingScreenRequest keep;
        keep.action = LoadingScreenRequest::ScreenAction::Show;
        keep.backgroundMode = LoadingScreenRequest::BackgroundMode::UseExisting;
        ShowLoading(std::move(keep));

        // Complete covers failed downloads as well; only the exception tells the two apart.
        if (status->result.exception == nullptr) {
            const float now = platform::Runtime::Current().unscaledTime();
            // The difference is a duration only if startAppTime was taken from this same unscaled
            // clock: a start at 12.0 and an end at 15.5 report 3.5.
            ReportDownload(DownloadCompleted, *status, now - status->startAppTime);
            continue;
        }
        const bool storage = IsCachingFailure(status->result.exception);
        ShowDialogRequest dialog;
        dialog.header = texts[storage ? "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR_TITLE" : "SYSTEM.CHAPTER_DOWNLOAD_ERROR_TITLE"];
        dialog.text = texts[storage ? "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR" : "SYSTEM.CHAPTER_DOWNLOAD_ERROR"];
        dialog.buttonText = texts["GENERIC.RESTART"];
        dialog.showCloseButton = false;
        dialog.cancellationToken = token;
        if (_deps.genericMessageRequestHandler) {
            ShowDialogResponse shown = _deps.genericMessageRequestHandler->Invoke(dialog);
            co_await shown.resultTask;
        }
        // The reset follows however the dialog ended, and at once when there is no dialog handler.
        if (_deps.appResetHandler) _deps.appResetHandler->Invoke(AppResetRequest{});
        co_return false;
    }
    co_return true;
}

// Loads the bundle, creates the scene and only then replaces the shown one. The bundle reference
// gained by the load is either freed on the way out or handed to _shownBundle.
Task<ObjectRef<GameObject>> MetaChapterSystem::LoadChapterAsset(std::string assetName, int32_t chapterIndex, CancellationToken cancellationToken) {
    auto self = shared_from_this();
    const AssetBundleLocation location{assetName, AssetLocationGroup::ChapterAssets};
    auto [cancelled, loaded] =
        co_await platform::SuppressCancellationThrow(_deps.assetBundleService->LoadBundle(location, cancellationToken));
    if (cancelled) co_return ObjectRef<GameObject>();
    // A returned load holds a reference, whatever it brought; only a shown scene keeps one.
    if (cancellationToken.IsCancellationRequested() || _disposed) {
        _deps.assetBundleService->FreeBundle(location);
        co_return ObjectRef<GameObject>();
    }
    if (!loaded.IsSuccess()) {
        _deps.assetBundleService->FreeBundle(location);
        // The load's own exception is preferred; the general message serves when the load brought
        // none.
        if (loaded.exception) std::rethrow_exception(loaded.exception);
        throw platform::InvalidOperationException(platform::Format("Loaded chapter {0} is null!", location.ToString()));
    }
    const std::string assetId = _deps.chapterData->GetData(chapterIndex).metaBgAssetId;
    // The path is built from the chapter's record, not from assetName, so the bundle and
    // chapterIndex passed in must belong together.
    const std::string path = platform::Format(ChapterPathFormat, assetId);  // built-in format
    ObjectRef<GameObject> chapterTemplate = loaded.value->LoadAsset<GameObject>(path);
    if (!chapterTemplate.Get()) {
        _deps.assetBundleService->FreeBundle(location);
        throw platform::InvalidOperationException(platform::Format("Loaded chapter {0} is null!", location.ToString()));
    }
    platform::Transform* root = nullptr;
    if (_deps.uiRootHandler)
        root = _deps.uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::Background}).rootTransform.Get();
    GameObject* scene = platform::Instantiate(chapterTemplate.Get(), root, false);
    scene->name = chapterTemplate->name;
    // Released only now, so a load that fails leaves the previous scene on show. If both scenes
    // use the same bundle, the new reference is already held when the old one is freed.
    ReleaseShownScene();
    _instantiatedChapterObject = scene;
    _shownBundle = location;
    EnableParallaxOf(scene);
    co_return chapterTemplate;
}

void MetaChapterSystem::PreloadChapter(int32_t chapterIndex) {
    // Indices outside the records are ignored, so a caller may ask for the chapter after the last
    // one.
    if (chapterIndex < 0 || chapterIndex >= _deps.chapterData->GetDataCollectionLength()) return;
    const ChapterData chapter = _deps.chapterData->GetData(chapterIndex);
    for (const std::string* bundle : {&chapter.metaBgAssetId, &chapter.quorvexBgAssetId}) {
        const AssetBundleLocation location{*bundle, AssetLocationGroup::ChapterAssets};
        if (!_deps.assetBundleService->IsAvailableLocally(location)) _deps.assetBundleService->Preload(location);
    }
}

void MetaChapterSystem::PreloadAllChaptersUpToCurrentChapter(int32_t chapterIndex) {
    // A negative index queues nothing, and PreloadChapter skips those past the end.
    for (int32_t index = 0; index <= chapterIndex; ++index) PreloadChapter(index);
}

// Destroys the scene before giving back the bundle it came from. Clearing both members makes a
// second call do nothing, so one reference is not freed twice.
void MetaChapterSystem::ReleaseShownScene() {
    if (GameObject* shown = _instantiatedChapterObject.Get()) platform::Object::Destroy(shown);
    _instantiatedChapterObject = ObjectRef<GameObject>();
    if (_shownBundle) _deps.assetBundleService->FreeBundle(*_shownBundle);
    _shownBundle.reset();
}

void MetaChapterSystem::UnloadChapter() {
    if (StringExtension::IsBlank(_loadedMetaBgName)) return;
    ReleaseShownScene();
}

void MetaChapterSystem::Dispose() {
    if (_disposed) return;
    // Set before the release, so that a load still waiting finds it and frees its own bundle.
    _disposed = true;
    ReleaseShownScene();
}

}  // namespace quorvex
