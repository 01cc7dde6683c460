/*
 * Runs the hub's Meta page: its leave and enter transitions, its button presses, and the tutorial
 * step that may follow the leaderboard. ProcessInput picks a branch by button name, pushes the
 * matching game state and waits for the push task, so follow-up work runs once that task has
 * completed. The page's coroutines take HubLifetime before they first wait, because they go on
 * using the injected services and both hosts afterwards. OpenChaptersMap also owns the chapter
 * bundles it loads and frees them itself.
 */
#include "Hub/State/HubMetaPage.h"

#include <exception>
#include <utility>
#include <vector>

#include "AssetManagement/IAssetBundleService.h"
#include "Constants/ForgetContexts.h"
#include "Constants/GameStateNames.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Hub/Chapters/ChaptersMapDependencies.h"
#include "Hub/Chapters/IMetaChapterSystem.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/State/HubPopupContexts.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "UI/Busy/IBusySpinnerSystem.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

using BundleLoad = Task<Result<platform::ObjectRef<platform::AssetBundle>>>;

struct ChapterBundle {
    AssetBundleLocation location;
    BundleLoad load;
};

}  // namespace

HubMetaPage::HubMetaPage(Dependencies dependencies, IHubPageHost& host, IHubMetaPageHost& metaHost)
    : _deps(std::move(dependencies)), _host(host), _metaHost(metaHost) {}

// Nothing is awaited here: the curtain outro is started and a completed task handed back, so
// leaving the page does not wait for the curtain. The outline is switched off just for a move to
// Evolve.
Task<> HubMetaPage::PrepareForOutroAnimation(ActiveScreen nextScreen, CancellationToken token) {
    VanScreen* van = _host.vanScreen();
    if (nextScreen == ActiveScreen::Evolve && van) van->SetOutlineActiveState(false);
    if (_deps.badgeSystem) _deps.badgeSystem->HideAllImmediate();
    if (van) van->PlayCurtainOutroAnimation(token);
    return Task<>::Completed();
}

Task<> HubMetaPage::PrepareForIntroAnimation(CancellationToken token) {
    auto hub = _host.HubLifetime();
    _host.ActivateVisuals(MainScreenTo::ToMeta);
    // The badge animation is started and not awaited, so the curtain and a pending tutorial need
    // not wait for it.
    if (_deps.badgeSystem)
        TaskExtensions::ForgetQuietly(_deps.badgeSystem->ShowAllAnimated(token), ForgetContexts::GameStateMetagame16);
    if (VanScreen* van = _host.vanScreen()) {
        van->SetOutlineActiveState(true);
        van->PlayCurtainIntroAnimation(token);
    }
    _metaHost.UpdateEvolveButtonExclaimerState();
    _metaHost.UpdatePatrolButtonRedPipState();
    // The local shared pointer keeps the tutorial system alive while its sequence is awaited
    // below.
    const std::shared_ptr<IMetagameTutorialSystem> tutorials = _host.metagameTutorialSystem();
    if (!tutorials) co_return;
    IMetagameTutorialSystem::MetaTutorial tutorial = tutorials->FetchCurrentMetaTutorial();
    if (!tutorial.hasTutorial) co_return;
    // The calendar badge is injected before the badges are shown, so that the immediate show can
    // include it before the sequence starts.
    if (tutorial.tutorialType == TutorialType::RookieCalendarEvent) {
        _metaHost.TryInjectCalendarEventBadgeForTutorial();
        if (_deps.badgeSystem) _deps.badgeSystem->ShowAllImmediate();
    }
    if (tutorial.sequence) co_await tutorial.sequence(token);
}

Task<bool> HubMetaPage::ProcessInput(std::string inputButtonName, CancellationToken token) {
    auto hub = _host.HubLifetime();
    if (inputButtonName == "MetaPlayButton") {
        co_await _metaHost.TryEnterQuorvex(token);
    } else if (inputButtonName == "ChaptersButton") {
        co_await OpenChaptersMap(token);
    } else if (inputButtonName == "SecretsButton") {
        Task<> popup = _deps.gameManager->EnqueuePushStateByName(GameStateNames::SECRETS, token);
        co_await popup;
    } else if (inputButtonName == "LeaderboardButton") {
        // A missing data source counts as a disabled leaderboard, and the short circuit keeps
        // GetData from being called on null. The flag is read from entry 0.
        const bool enabled =
            _deps.leaderboardDataSource && _deps.leaderboardDataSource->GetData(0).isLeaderboardEnabled;
        if (enabled) {
            GameStateLeaderboardContext leaderboard;
            leaderboard.showGlobalTab = true;
            // No code yet: the detection has not answered.
            if (!_metaHost.cachedCountryCode().empty()) leaderboard.countryCode = _metaHost.cachedCountryCode();
            const std::shared_ptr<IMetagameTutorialSystem> tutorials = _host.metagameTutorialSystem();
            // Read before the push, because the tutorial type may have moved on by the time the
            // leaderboard's task completes.
            leaderboard.showInfoWindow = tutorials && tutorials->currentTutorialType() == TutorialType::LeaderboardTutorial;
            Task<> popup =
                _deps.gameManager->EnqueuePushStateByName(GameStateNames::LEADERBOARD, std::move(leaderboard), token);
            co_await popup;
            co_await CheckForRookieCalendarTutorialAfterLeaderboard(token);
        }
    }
    co_return false;
}

// Each load that returned holds one reference.
Task<> HubMetaPage::OpenChaptersMap(CancellationToken token) {
    auto hub = _host.HubLifetime();
    std::vector<ChapterBundle> bundles;
    const auto& chapterData = _deps.chapterData;
    const auto& assetBundleService = _deps.assetBundleService;
    // Without chapter data the count is 0, the loop below is skipped and the map opens with no
    // bundles loaded.
    const int32_t chapters = chapterData ? chapterData->GetDataCollectionLength() : 0;
    for (int32_t index = 0; index < chapters && assetBundleService; ++index) {
        AssetBundleLocation location{chapterData->GetData(index).metaBgAssetId, AssetLocationGroup::ChapterAssets};
        if (!assetBundleService->IsAvailableLocally(location)) continue;
        // The loads are started in this loop and awaited in a later one, so one chapter does not
        // have to finish before the next begins.
        BundleLoad load = assetBundleService->LoadBundle(location, token);
        bundles.push_back(ChapterBundle{std::move(location), std::move(load)});
    }
    // Frees by task status, not by the Result inside: a load that returned an error result is
    // freed too, while one that threw or was cancelled is not. With three loads ending succeeded,
    // cancelled, succeeded, FreeBundle runs twice.
    auto release = [&assetBundleService, &bundles] {
        for (const ChapterBundle& bundle : bundles)
            if (bundle.load.Status() == platform::TaskStatus::Succeeded) assetBundleService->FreeBundle(bundle.location);
        bundles.clear();
    };

    // Keeping the exception lets the spinner and bundle cleanup be written once for success and
    // failure; it is rethrown after both.
    std::exception_ptr failure;
    const auto& spinner = _deps.busySpinnerSystem;
    bool spinning = false;
    try {
        if (spinner) spinner->Show();
        // Set after Show has returned, so a Show that throws is not answered by a Hide in the
        // cleanup.
        spinning = true;
        // The results are not read: a scene that failed to load does not keep the map shut.
        for (const ChapterBundle& bundle : bundles) co_await bundle.load;
        // Cleared before Hide, so a Hide that throws is not called a second time below.
        spinning = false;
        if (spinner) spinner->Hide();
        if (VanScreen* van = _host.vanScreen()) van->Hide();
        TaskExtensions::ForgetQuietly(_metaHost.HideBadges(token), ForgetContexts::GameStateMetagame22);

        const HubReferences references = _host.CurrentHubReferences();
        GameStateChaptersMapContext map;
        map.resourceHudScreen = references.resourceHudScreen;
        map.hudScreen = references.hudScreen;
        map.bottomHudScreen = references.bottomHudScreen;
        map.metaChapterSystem = _metaHost.metaChapterSystem();
        map.source = "Metagame";
        Task<> popup = _deps.gameManager->EnqueuePushStateByName(GameStateNames::CHAPTERS_MAP, std::move(map), token);
        // Waiting here keeps the bundles loaded until the push task completes; release comes after
        // it.
        co_await popup;
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled or failed load does not leave the spinner over the hub.
    if (spinning && spinner) spinner->Hide();
    // Must come before the rethrow, which leaves the coroutine and would skip it.
    release();
    if (failure) std::rethrow_exception(failure);

    if (VanScreen* van = _host.vanScreen()) van->Show();
    TaskExtensions::ForgetQuietly(_metaHost.ShowBadges(token), ForgetContexts::GameStateMetagame23);
}

// The caller's token is left unnamed because the tutorial at the end runs on a token that cannot
// be cancelled.
Task<> HubMetaPage::CheckForRookieCalendarTutorialAfterLeaderboard(CancellationToken) {
    const std::shared_ptr<IMetagameTutorialSystem> tutorials = _host.metagameTutorialSystem();
    if (!tutorials || !tutorials->IsTutorialEnabled()) co_return;
    auto hub = _host.HubLifetime();
    // The leaderboard tap ended the step without storing it; the transition it began would keep
    // the hub to that one button for good.
    if (tutorials->isLeaderboardTutorialActive() && tutorials->currentTutorialType() != TutorialType::LeaderboardTutorial) {
        // The step is reported completed before the transition is closed and before the check
        // below asks whether it is completed.
        if (_deps.setIsTutorialCompletedHandler)
            _deps.setIsTutorialCompletedHandler->Invoke(
                SetIsTutorialCompletedRequest{TutorialType::LeaderboardTutorial});
        tutorials->CompleteLeaderboardTutorialTransition();
    }
    // The calendar tutorial needs the leaderboard step completed, its own step still open and live
    // chapter 1. With the first two met, chapter 1 goes on and chapter 2 returns here.
    if (!_host.IsTutorialStepCompleted(TutorialType::LeaderboardTutorial) ||
        _host.IsTutorialStepCompleted(TutorialType::RookieCalendarEvent) ||
        _deps.playerStateSystem->GetCurrentLiveChapter() != 1)
        co_return;
    _metaHost.TryInjectCalendarEventBadgeForTutorial();
    if (_deps.badgeSystem) _deps.badgeSystem->ShowAllImmediate();
    co_await tutorials->ShowRookieCalendarEventTutorial(CancellationToken::None());
}

}  // namespace quorvex
