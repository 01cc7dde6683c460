/*
 * Builds the hub's helper objects and forwards the state's calls to them. Each helper gets a
 * struct of services filled from the state's members, plus the state itself as its host interface.
 * The service members have to be set before MakeChores runs, because the structs are filled at
 * that moment and a later assignment does not reach them. The forwarding methods in turn need
 * MakeChores to have run, since they use the helper pointers without a check.
 */
#include "Hub/State/GameStateMetagame.h"

// The hub's chores, each made on the share of the state's services it reads.
namespace quorvex {

void GameStateMetagame::MakeChores() {
    // Each cast picks the one host interface its chore sees of the state. Running this again
    // replaces the chores, and whatever the former ones held is lost with them.
    _weeklyReward =
        std::make_unique<HubWeeklyReward>(WeeklyRewardDependencies(), static_cast<IHubWeeklyRewardHost&>(*this));
    _liveOps = std::make_unique<HubLiveOps>(LiveOpsDependencies(), static_cast<IHubLiveOpsHost&>(*this));
    _levelStart = std::make_unique<HubLevelStart>(LevelStartDependencies(), static_cast<IHubLevelStartHost&>(*this));
    _firstTime = std::make_unique<HubFirstTime>(FirstTimeDependencies(), static_cast<IHubFirstTimeHost&>(*this));
    _levelRewards =
        std::make_unique<HubLevelRewards>(LevelRewardsDependencies(), static_cast<IHubLevelRewardsHost&>(*this));
    _buttonPips = std::make_unique<HubButtonPips>(ButtonPipsDependencies(), static_cast<IHubButtonPipsHost&>(*this));
    _rateUs = std::make_unique<HubRateUs>(RateUsDependencies(), static_cast<IHubRateUsHost&>(*this));
    _tutorialFlow =
        std::make_unique<HubTutorialFlow>(TutorialFlowDependencies(), static_cast<IHubTutorialFlowHost&>(*this));
}

// The parser, converter, dispenser, strings and reward view are the same members the first-time
// and level rewards get, so swapping one of them means changing all three methods.
HubWeeklyReward::Dependencies GameStateMetagame::WeeklyRewardDependencies() const {
    HubWeeklyReward::Dependencies d;
    d.leaderboardData = _leaderboardDataSource;
    d.timeSystem = _timeSystem;
    d.playerStateSystem = _playerStateSystem;
    d.playerStateRequest = _playerStateRequest;
    d.leaderboardService = _leaderboardService;
    d.analytics = _analyticsHandler;
    d.resourceParser = _resourceParserSystem;
    d.converter = _converterSystem;
    d.resourceDispenser = _resourceDispenser;
    d.localizedStrings = _localizedStringHandler;
    d.rewardView = _rewardViewSystem;
    return d;
}

// analyticsSystem is the _analyticsSystem member, not the _analyticsHandler that the weekly and
// level rewards receive as analytics.
HubLiveOps::Dependencies GameStateMetagame::LiveOpsDependencies() const {
    HubLiveOps::Dependencies d;
    d.sellXSystem = _sellXSystem;
    d.badgeSystem = _badgeSystem;
    d.playerStateSystem = _playerStateSystem;
    d.gameManager = _gameManager;
    d.analyticsSystem = _analyticsSystem;
    d.soundVolume = _setSoundVolumeReqRes;
    return d;
}

// Carries no analytics field, unlike the weekly and level rewards: reporting from this chore would
// need a new one in the struct and here.
HubFirstTime::Dependencies GameStateMetagame::FirstTimeDependencies() const {
    HubFirstTime::Dependencies d;
    d.playerStateSystem = _playerStateSystem;
    d.resourceParser = _resourceParserSystem;
    d.converter = _converterSystem;
    d.resourceDispenser = _resourceDispenser;
    d.localizedStrings = _localizedStringHandler;
    d.rewardView = _rewardViewSystem;
    return d;
}

// playerLevels is the table SetUpPlayerLevelBar reads too, so the rewards and the experience bar
// go by the same levels.
HubLevelRewards::Dependencies GameStateMetagame::LevelRewardsDependencies() const {
    HubLevelRewards::Dependencies d;
    d.playerLevels = _playerLevelConfiguration;
    d.playerInventory = _playerInventorySystem;
    d.playerStateSystem = _playerStateSystem;
    d.analytics = _analyticsHandler;
    d.resourceParser = _resourceParserSystem;
    d.converter = _converterSystem;
    d.resourceDispenser = _resourceDispenser;
    d.localizedStrings = _localizedStringHandler;
    d.rewardView = _rewardViewSystem;
    return d;
}

// extraEnergyData is the table whose row 0 also sets the play cost on the HUD and decides whether
// the energy popup opens.
HubLevelStart::Dependencies GameStateMetagame::LevelStartDependencies() const {
    HubLevelStart::Dependencies d;
    d.extraEnergyData = _extraEnergyPopUpData;
    d.playerInventory = _playerInventorySystem;
    d.playerStateSystem = _playerStateSystem;
    d.gameManager = _gameManager;
    d.gameBackground = _gameBackgroundSystem;
    d.gameScene = _gameSceneSystem;
    d.analyticsSystem = _analyticsSystem;
    d.timeSystem = _timeSystem;
    d.transitions = _transitionHandler;
    d.energyResetTimer = _energyResetTimerHandler;
    d.lastEnergyRefill = _lastEnergyRefillRequest;
    d.notifications = _notificationHandler;
    d.localizedStrings = _localizedStringHandler;
    return d;
}

// What the pages and the loop reach of the level start.
platform::Task<> GameStateMetagame::TryEnterQuorvex(platform::CancellationToken token) {
    return _levelStart->TryEnter(std::move(token));
}

// Returns the chore's task as it is. No coroutine runs here, so this method does not keep the
// state alive while the caller awaits.
platform::Task<> GameStateMetagame::EnterQuorvexAutomatically(platform::CancellationToken token) {
    return _levelStart->EnterAutomatically(std::move(token));
}

HubButtonPips::Dependencies GameStateMetagame::ButtonPipsDependencies() const {
    HubButtonPips::Dependencies d;
    d.leaderboardData = _leaderboardDataSource;
    d.playerStateSystem = _playerStateSystem;
    d.timeSystem = _timeSystem;
    d.evolveSystem = _evolveSystem;
    d.chapterConfiguration = _chapterConfiguration;
    d.patrolTimes = _patrolTimesHandler;
    d.badgeSystem = _badgeSystem;
    return d;
}

// _rateUsSystem is not handed over: the entry itself asks it whether the popup is due and resets
// its trigger afterwards.
HubRateUs::Dependencies GameStateMetagame::RateUsDependencies() const {
    HubRateUs::Dependencies d;
    d.timeRequest = _timeRequest;
    d.openClosedTimes = _playerStateOpenClosedTimesRequest;
    d.gameManager = _gameManager;
    return d;
}

// _metagameTutorialSystem is left out on purpose of lifetime: each entry resolves it again, and a
// pointer copied here would stay at the value it had when the chores were made.
HubTutorialFlow::Dependencies GameStateMetagame::TutorialFlowDependencies() const {
    HubTutorialFlow::Dependencies d;
    d.sellXSystem = _sellXSystem;
    d.resourceHudRoot = _getResourceHudRootHandler;
    d.uiRoot = _uiRootHandler;
    return d;
}

// What the pages, the live ops and the loop reach of the pips and the tutorial coordination.
void GameStateMetagame::RefreshButtonPips() {
    // Covers three pips only. Whether the leaderboard and patrol buttons are visible at all is
    // settled separately, while the screens are created.
    _buttonPips->UpdateStoreButtonExclaimerState();
    _buttonPips->UpdateEvolveButtonExclaimerState();
    _buttonPips->UpdatePatrolButtonRedPipState();
}

// Refreshes one of the pips RefreshButtonPips covers, for a caller whose change touches nothing
// else.
void GameStateMetagame::UpdateEvolveButtonExclaimerState() { _buttonPips->UpdateEvolveButtonExclaimerState(); }

void GameStateMetagame::UpdatePatrolButtonRedPipState() { _buttonPips->UpdatePatrolButtonRedPipState(); }

// Counterpart of HideBadges: ProcessGeneralInput starts one before some popups and the other after
// them, awaiting neither.
platform::Task<> GameStateMetagame::ShowBadges(platform::CancellationToken token) {
    return _buttonPips->ShowBadges(std::move(token));
}

platform::Task<> GameStateMetagame::HideBadges(platform::CancellationToken token) {
    return _buttonPips->HideBadges(std::move(token));
}

// The entry passes false at live chapter 0 and true from chapter 1 on.
void GameStateMetagame::SetMetaUiActive(bool active) { _tutorialFlow->SetMetaUiActive(active); }

// A true result makes the entry's follow-ups leave out the rate-us popup, the live-ops transitions
// and the weekly reward.
bool GameStateMetagame::HasPendingTutorials() { return _tutorialFlow->HasPendingTutorials(); }

// RunMainPageTutorial calls this right before the RookieCalendarEvent sequence, so the badge is
// dealt with before the sequence starts.
void GameStateMetagame::TryInjectCalendarEventBadgeForTutorial() {
    _tutorialFlow->TryInjectCalendarEventBadgeForTutorial();
}

}  // namespace quorvex
