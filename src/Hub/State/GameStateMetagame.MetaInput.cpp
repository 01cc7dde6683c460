/*
 * Turns a press on the Meta page into the matching hub action, in several cases a popup pushed
 * through the game manager and awaited until it is done. The chapters map takes the longest path:
 * bundles found on the device are loaded, the van and badges are hidden, the map is pushed, and
 * then the bundles are freed and the van and badges return. The coroutines hold a shared pointer
 * to the hub so that it outlives their waits.
 */
#include "Hub/State/GameStateMetagame.h"

#include <exception>
#include <vector>

#include "AssetManagement/IAssetBundleService.h"
#include "Constants/ForgetContexts.h"
#include "Constants/GameStateNames.h"
#include "Hub/Chapters/ChaptersMapDependencies.h"
#include "Game/GameManager/IGameManager.h"
#include "Hub/State/HubPopupContexts.h"
#include "Hub/Chapters/IMetaChapterSystem.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

using BundleLoad = Task<Result<platform::ObjectRef<platform::AssetBundle>>>;

// The location stays beside its load because freeing a bundle takes the location, while the load's
// status tells whether there is a reference to give back.
struct ChapterBundle {
    AssetBundleLocation location;
    BundleLoad load;
};

}  // namespace

// An unknown name matches no branch and does nothing. The result is false for every button, so it
// does not tell the caller whether the name was handled.
Task<bool> GameStateMetagame::ProcessMetaInput(std::string inputButtonName, CancellationToken token) {
    auto self = shared_from_this();
    if (inputButtonName == "MetaPlayButton") {
        co_await TryEnterQuorvex(token);
    } else if (inputButtonName == "ChaptersButton") {
        co_await OpenChaptersMap(token);
    } else if (inputButtonName == "SecretsButton") {
        Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::SECRETS, token);
        co_await popup;
    } else if (inputButtonName == "LeaderboardButton") {
        // Without a data source the leaderboard counts as switched off, and the press is then
        // ignored.
        const bool enabled = _leaderboardDataSource && _leaderboardDataSource->GetData(0).isLeaderboardEnabled;
        if (enabled) {
            GameStateLeaderboardContext leaderboard;
            leaderboard.showGlobalTab = true;
            // No code yet: the detection has not answered.
            if (!_cachedCountryCode.empty()) leaderboard.countryCode = _cachedCountryCode;
            leaderboard.showInfoWindow =
                _metagameTutorialSystem && _metagameTutorialSystem->currentTutorialType() == TutorialType::LeaderboardTutorial;
            Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::LEADERBOARD, std::move(leaderboard), token);
            co_await popup;
            co_await CheckForRookieCalendarTutorialAfterLeaderboard(token);
        }
    }
    co_return false;
}

// The chapter scenes already on the device are loaded while the map opens and given back when it
// closes, however it closes: each load that returned holds one reference.
Task<> GameStateMetagame::OpenChaptersMap(CancellationToken token) {
    auto self = shared_from_this();
    std::vector<ChapterBundle> bundles;
    const int32_t chapters = _chapterData ? _chapterData->GetDataCollectionLength() : 0;
    // A missing service ends the loop before its first pass, so the list stays empty and release
    // has nothing to free through the null pointer.
    for (int32_t index = 0; index < chapters && _assetBundleService; ++index) {
        AssetBundleLocation location{_chapterData->GetData(index).metaBgAssetId, AssetLocationGroup::ChapterAssets};
        if (!_assetBundleService->IsAvailableLocally(location)) continue;
        // Each load is requested before the first one is awaited further down, so no request has
        // to wait for an earlier bundle to finish.
        BundleLoad load = _assetBundleService->LoadBundle(location, token);
        bundles.push_back(ChapterBundle{std::move(location), std::move(load)});
    }
    // Loads that failed or were cancelled took no reference and are skipped. With three chapters,
    // two of them on the device and one of those failing to load, a single bundle is freed.
    auto release = [this, &bundles] {
        for (const ChapterBundle& bundle : bundles)
            if (bundle.load.Status() == platform::TaskStatus::Succeeded) _assetBundleService->FreeBundle(bundle.location);
        bundles.clear();
    };

    // The exception is held back so that success and failure both pass through the one release
    // call below before it is thrown on to the caller.
    std::exception_ptr failure;
    try {
        if (_busySpinnerSystem) _busySpinnerSystem->Show();
        // The results are not read: a scene that failed to load does not keep the map shut.
        for (const ChapterBundle& bundle : bundles) co_await bundle.load;
        if (_busySpinnerSystem) _busySpinnerSystem->Hide();
        if (VanScreen* van = _vanScreen.Get()) van->Hide();
        TaskExtensions::ForgetQuietly(HideBadges(token), ForgetContexts::GameStateMetagame22);

        const HubReferences references = CurrentHubReferences();
        GameStateChaptersMapContext map;
        map.resourceHudScreen = references.resourceHudScreen;
        map.hudScreen = references.hudScreen;
        map.bottomHudScreen = references.bottomHudScreen;
        map.metaChapterSystem = _metaChapterSystem;
        map.resourceLocatorsController = references.resourceLocatorsController;
        map.source = "Metagame";
        Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::CHAPTERS_MAP, std::move(map), token);
        co_await popup;
    } catch (...) {
        failure = std::current_exception();
    }
    release();
    if (failure) std::rethrow_exception(failure);

    if (VanScreen* van = _vanScreen.Get()) van->Show();
    TaskExtensions::ForgetQuietly(ShowBadges(token), ForgetContexts::GameStateMetagame23);
}

}  // namespace quorvex
