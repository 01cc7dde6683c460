/*
 * Supplies the hub's pages and navigation with what they need and gives the rest of the hub one
 * checked way to reach a page. Each builder copies a chosen set of handles out of the services
 * into a fresh Dependencies value and changes nothing in the hub. Page then finds the built page
 * by its ActiveScreen value, and the small methods at the end serve as the hub's side of calls
 * about text, lifetime and the chosen trial.
 */
#include "Hub/State/GameStateMetagame.h"

#include <string>
#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

// Each page is built from its own share of what the game scope handed the hub, and reads nothing else.
HubStorePage::Dependencies GameStateMetagame::StorePageDependencies(const GameStateMetagameServices& services) {
    // Fields are assigned by name, with no check for null: a service absent from the hub is passed
    // on as it is. A page that needs another service must have it added both to its Dependencies
    // type and here.
    HubStorePage::Dependencies d;
    d.gameManager = services._gameManager;
    d.gameScreenSystem = services._gameScreenSystem;
    d.storeSystem = services._storeSystem;
    d.playerStateSystem = services._playerStateSystem;
    d.playerInventorySystem = services._playerInventorySystem;
    d.timeSystem = services._timeSystem;
    d.globalData = services._globalData;
    d.remoteConfigService = services._remoteConfigService;
    d.uiRootHandler = services._uiRootHandler;
    d.cameraRequestHandler = services._cameraRequestHandler;
    d.localizedStringHandler = services._localizedStringHandler;
    d.hapticFeedbackHandler = services._hapticFeedbackHandler;
    d.soundHandler = services._soundHandler;
    d.analyticsHandler = services._analyticsHandler;
    d.resourcePresentHandler = services._resourcePresentHandler;
    return d;
}

HubCharacterPage::Dependencies GameStateMetagame::CharacterPageDependencies(const GameStateMetagameServices& services) {
    HubCharacterPage::Dependencies d;
    d.gameManager = services._gameManager;
    d.gameScreenSystem = services._gameScreenSystem;
    d.characterSystem = services._characterSystem;
    d.gearAssetsSystem = services._gearAssetsSystem;
    d.gearDataSource = services._gearDataSource;
    d.localizedStringHandler = services._localizedStringHandler;
    d.rewardGearComponentPrefab = services._rewardGearComponentPrefab;
    return d;
}

HubEvolvePage::Dependencies GameStateMetagame::EvolvePageDependencies(const GameStateMetagameServices& services) {
    HubEvolvePage::Dependencies d;
    d.gameManager = services._gameManager;
    d.gameScreenSystem = services._gameScreenSystem;
    d.evolveSystem = services._evolveSystem;
    d.playerStateSystem = services._playerStateSystem;
    d.liveMapAndChapterHandler = services._liveMapAndChapterHandler;
    d.resourceFormattingHandler = services._resourceFormattingHandler;
    d.tooltipHandler = services._tooltipHandler;
    d.analyticsHandler = services._analyticsHandler;
    return d;
}

HubTrialsPage::Dependencies GameStateMetagame::TrialsPageDependencies(const GameStateMetagameServices& services) {
    HubTrialsPage::Dependencies d;
    d.gameManager = services._gameManager;
    d.gameScreenSystem = services._gameScreenSystem;
    d.trialsSystem = services._trialsSystem;
    d.playerStateSystem = services._playerStateSystem;
    d.rewardViewSystem = services._rewardViewSystem;
    d.chapterData = services._chapterData;
    d.localizedStringHandler = services._localizedStringHandler;
    return d;
}

HubMetaPage::Dependencies GameStateMetagame::MetaPageDependencies(const GameStateMetagameServices& services) {
    HubMetaPage::Dependencies d;
    d.gameManager = services._gameManager;
    d.playerStateSystem = services._playerStateSystem;
    d.badgeSystem = services._badgeSystem;
    d.busySpinnerSystem = services._busySpinnerSystem;
    d.assetBundleService = services._assetBundleService;
    d.chapterData = services._chapterData;
    d.leaderboardDataSource = services._leaderboardDataSource;
    d.setIsTutorialCompletedHandler = services._setIsTutorialCompletedHandler;
    return d;
}

HubNavigation::Dependencies GameStateMetagame::NavigationDependencies(const GameStateMetagameServices& services) {
    // Navigation gets no page objects through this value, just the services it reads.
    HubNavigation::Dependencies d;
    d.playerStateSystem = services._playerStateSystem;
    d.gearAssetsSystem = services._gearAssetsSystem;
    d.swipeDetectionController = services._swipeDetectionController;
    d.uiRootHandler = services._uiRootHandler;
    return d;
}

// The value of ActiveScreen doubles as the index into _pages, so the order of the enum and the
// order in which the pages are stored must change together.
IHubPage& GameStateMetagame::Page(ActiveScreen screen) const {
    const auto index = static_cast<size_t>(screen);
    // The cast to size_t turns a negative value into a very large one, so the single upper bound
    // test catches both ends: -1 fails it just as an index equal to the size does. An empty slot,
    // for a page not yet built, throws as well instead of being dereferenced.
    if (index >= _pages.size() || !_pages[index]) throw platform::ArgumentOutOfRangeException("_activeScreen");
    return *_pages[index];
}

bool GameStateMetagame::IsEvolveLocked() { return _evolvePage->IsLocked(); }

std::string GameStateMetagame::LocalizeHubText(const std::string& key) const {
    // Without a handler the key itself is returned, so the caller gets the raw key as its text.
    return _localizedStringHandler ? _localizedStringHandler->Invoke(LocalizedStringRequest(key)).localizedText : key;
}

void GameStateMetagame::RefreshTrialsContent() { _trialsPage->RefreshContent(); }

// The holder gets ownership without learning the hub's type: while it keeps this pointer the hub
// is not destroyed. The hub must already be owned by a shared pointer when this is called.
std::shared_ptr<void> GameStateMetagame::HubLifetime() { return shared_from_this(); }

// The level start reads the chosen trial from the context.
Task<> GameStateMetagame::EnterChosenTrial(TrialData trialData, CancellationToken token) {
    mutableContext().trialData = std::move(trialData);
    // The parameter was moved from on the line above, so the trial has to be read back from the
    // context. Swapping the two lines would pass on whatever trial the context held before.
    return _levelStart->EnterTrial(context().trialData, std::move(token));
}

}  // namespace quorvex
