/*
 * Fetches the first-load bundles one after another and keeps the loading screen up to date while
 * each one runs. TryDownloadInitialAssets checks the connection and joins the two item lists;
 * CheckAssets then starts each download, polls its status once a frame and stops at the first
 * failure. A failure leads to a dialog, then to an app reset and a false result.
 */
#include "App/Startup/InitialAssetsDownloadSystem.h"
#include "Utils/LocXFormatter.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/tasks/Waits.h"
#include "platform/web/InternetCheck.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

constexpr double BytesPerMegabyte = 1048576.0;

// The type behind an exception_ptr can only be told by rethrowing it, so the catch clauses do the
// sorting. Null counts as no caching failure.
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

}  // namespace

// Both sizes are shown in megabytes with one decimal: 1572864 of 10485760 bytes gives "1.5" and
// "10.0".
std::string InitialAssetsDownloadSystem::ProgressMessage(const std::string& format, int64_t downloaded, int64_t length) {
    const std::string down = platform::Format("{0:0.0}", static_cast<double>(downloaded) / BytesPerMegabyte);
    const std::string total = platform::Format("{0:0.0}", static_cast<double>(length) / BytesPerMegabyte);
    return LocXFormatter::Format("GENERIC.DOWNLOADING_INITIAL_ASSETS", format, down, total);
}

// A fraction, not a percentage: 5242880 of 20971520 bytes gives 0.25. Lengths up to 1500, zero
// included, report 0, which also keeps the division away from a zero length.
float InitialAssetsDownloadSystem::ProgressOf(int64_t downloaded, int64_t length) {
    if (length <= 1500) return 0;
    return static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(length));
}

Task<bool> InitialAssetsDownloadSystem::TryDownloadInitialAssets(CancellationToken cancellationToken) {
    // Named, not a temporary of the await: g++ 12 destroys such temporaries twice.
    auto check = platform::InternetCheck::OffMainThread([remoteConfig = _deps.remoteConfig] { return remoteConfig->HasInternet(); });
    const bool connected = co_await check;
    if (!connected) co_return true;
    // A copy, so that adding the enemies leaves the configured lists unchanged for another call.
    std::vector<AssetsDownloadData> items = _deps.firstLoadItems.gearItems;
    items.insert(items.end(), _deps.firstLoadItems.enemies.begin(), _deps.firstLoadItems.enemies.end());
    auto checked = CheckAssets(std::move(items), std::move(cancellationToken));
    co_return co_await checked;
}

Task<bool> InitialAssetsDownloadSystem::CheckAssets(std::vector<AssetsDownloadData> items, CancellationToken token) {
    for (const auto& item : items) {
        AssetBundleLocation location{item.assetId, item.assetLocationGroup};
        std::shared_ptr<DownloadStatus> status = _deps.assetBundleService->PreloadInForeground(location, true);
        // No status means there is no download to follow for this item.
        if (!status) continue;

        // Asked for only once a download exists, and in one batch with the error texts, so a
        // failure needs no further lookup.
        auto texts = _deps.localization
                         ->Invoke(LocalizedBatchRequest{{"GENERIC.DOWNLOADING_INITIAL_ASSETS", "SYSTEM.EXCEPTION",
                                                         "SYSTEM.CHAPTER_DOWNLOAD_ERROR_TITLE", "SYSTEM.CHAPTER_DOWNLOAD_ERROR",
                                                         "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR_TITLE",
                                                         "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR", "GENERIC.RESTART"}})
                         .results;
        // Complete covers failed downloads too; the exception in the result tells them apart after
        // the loop.
        while (status->state != DownloadStatus::State::Complete) {
            LoadingScreenRequest show;
            show.action = LoadingScreenRequest::ScreenAction::Show;
            show.backgroundMode = LoadingScreenRequest::BackgroundMode::UseExisting;
            show.message = ProgressMessage(texts["GENERIC.DOWNLOADING_INITIAL_ASSETS"], status->downloaded, status->length);
            // The message is already localized and has its numbers filled in.
            show.localize = false;
            show.showProgress = false;
            show.progress = ProgressOf(status->downloaded, status->length);
            show.overrideSplash = true;
            _deps.loadingScreen->Invoke(show);
            co_await platform::NextFrame(token);
        }
        // Runs after success and failure alike: the loading screen stays, but the progress goes
        // back to 0 and the splash is no longer overridden before the next item or the dialog.
        LoadingScreenRequest keep;
        keep.action = LoadingScreenRequest::ScreenAction::Show;
        keep.backgroundMode = LoadingScreenRequest::BackgroundMode::UseExisting;
        keep.showProgress = false;
        keep.progress = 0;
        keep.overrideSplash = false;
        _deps.loadingScreen->Invoke(keep);
        if (status->result.exception == nullptr) continue;

        // A caching failure gets the storage texts; every other failure gets the general download
        // error.
        const bool storage = IsCachingFailure(status->result.exception);
        ShowDialogRequest dialog;
        dialog.header = texts[storage ? "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR_TITLE" : "SYSTEM.CHAPTER_DOWNLOAD_ERROR_TITLE"];
        dialog.text = texts[storage ? "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR" : "SYSTEM.CHAPTER_DOWNLOAD_ERROR"];
        dialog.buttonText = texts["GENERIC.RESTART"];
        dialog.showCloseButton = false;
        dialog.cancellationToken = token;
        auto shown = _deps.dialog->Invoke(dialog);
        // The reset waits for the dialog's result, so the player can read the reason before the
        // app restarts.
        co_await shown.resultTask;
        _deps.appReset->Invoke({});
        co_return false;
    }
    co_return true;
}

}  // namespace quorvex
