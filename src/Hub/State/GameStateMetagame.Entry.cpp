/*
 * Runs the hub's entry, from creating its scope to the last popup. RunEntry drives it: it resolves
 * the scope's services, loads the chapter, builds the screens while the loading screen hides, and
 * then awaits the level rewards, the first-time steps and the follow-ups in turn.
 * ResolveHubServices has to precede whatever uses the tutorial, chapter or screen systems, and
 * SetUpEntryUi whatever uses the screens. EntryFlags carries the tutorial and chapter state read
 * during UI setup into the later steps. The token is checked again after most awaits, because the
 * hub can be cancelled while the entry is suspended.
 */
#include "Hub/State/GameStateMetagame.h"

#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/di/ScopeComponent.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/WhenAll.h"

#include "Constants/AudioNames.h"
#include "Constants/ForgetContexts.h"
#include "Contracts/IGameSceneSystem.h"
#include "Data/Gear/GearType.h"
#include "Data/PlayerRecords/PlayerProfileConfiguration.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/PlayerLevelConfiguration.h"
#include "Game/TimeSystem/TimeWatcher.h"
#include "Hub/Chapters/IMetaChapterSystem.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "Hub/View/MetaLocatorsController.h"
#include "Profiling/ITimingService.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// A diagnostics sample, closed when its stretch ends, thrown out of or not.
class TraceScope {
public:
    // Without a timing service the sample stays null and Close does nothing, so callers need no
    // check of their own.
    TraceScope(const std::shared_ptr<ITimingService>& timing, const char* name)
        : _sample(timing ? timing->Trace(GameStateMetagame::TraceCategory, name) : nullptr) {}
    ~TraceScope() { Close(); }
    // Copying is off because two scopes sharing one sample would each dispose it.
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
    // Dropping the pointer makes a second call do nothing. SetUpEntryUi relies on that: it closes
    // its scope early and the destructor calls Close again.
    void Close() {
        if (_sample) _sample->Dispose();
        _sample.reset();
    }

private:
    std::shared_ptr<ITimingSample> _sample;
};


}  // namespace

// Also answers false before ResolveHubServices has set the tutorial system, so a false does not
// prove that the step is still open.
bool GameStateMetagame::IsTutorialStepCompleted(TutorialType tutorialType) const {
    return _metagameTutorialSystem && _metagameTutorialSystem->IsTutorialCompleted(tutorialType);
}

// Loads the chapter the player has selected, which can differ from the live chapter that the
// feature gates read. A false result makes RunEntry clean up and stop.
Task<bool> GameStateMetagame::LoadCurrentChapter(CancellationToken token) {
    return _metaChapterSystem->InitializeChapter(_playerStateSystem->GetCurrentSelectedChapter(), std::move(token));
}

// The entry; false when it ended the hub itself (Cleanup or the exit steps have run).
Task<bool> GameStateMetagame::RunEntry(CancellationToken token) {
    // Held in the coroutine frame so that the state outlives each await below, even if its owner
    // lets go of it meanwhile.
    auto self = shared_from_this();
    // Reset for each entry, so that a flag set by an earlier stay does not count for this one.
    _exitStepsRun = false;
    if (_onEntered) _onEntered(context());
    token.ThrowIfCancellationRequested();

    if (_audioSystem) _audioSystem->PlayMusicTrack(AudioNames::BGM_METAGAME);
    if (_gameSceneSystem) _gameSceneSystem->DisableQuorvexCamera();
    RepairCharacterEquipTutorial();
    // Started but not awaited: the entry goes on while the background loads, and the token lets a
    // cancelled hub reach the load.
    if (_gameBackgroundSystem)
        TaskExtensions::ForgetQuietly(
            _gameBackgroundSystem->LoadAndInstantiateBackgroundIfNeeded(_playerStateSystem->GetCurrentSelectedChapter(), token),
            ForgetContexts::GameStateMetagame18);
    token.ThrowIfCancellationRequested();

    // The new scope is a child of _currentScope. A missing scope or container counts as an error
    // and throws, whereas a chapter that fails to load ends the entry with false.
    CreateScopeResponse created = _scopeCreator->Invoke(CreateScopeRequest{_currentScope, HubScopeName, {}, {}});
    platform::ScopeComponent* hubScope = created.childScope.Get();
    if (!hubScope || !hubScope->container()) throw platform::InvalidOperationException("The hub scope was not created");
    ResolveHubServices(*hubScope);

    TryRemoveBananaFromInventory();
    _rateUs->ShowRecoveryFlow();
    token.ThrowIfCancellationRequested();

    bool chapterLoaded = false;
    {
        TraceScope initChapter(_timingService, "Init Chapter");
        chapterLoaded = co_await LoadCurrentChapter(token);
    }
    if (!chapterLoaded) {
        // None of the entry's screens exist yet. The other early return comes after SetUpEntryUi
        // and goes through RunExitSteps instead.
        Cleanup();
        co_return false;
    }
    token.ThrowIfCancellationRequested();

    LoadingScreenRequest hide;
    hide.action = LoadingScreenRequest::ScreenAction::Hide;
    hide.backgroundMode = LoadingScreenRequest::BackgroundMode::UseExisting;
    hide.cancellationToken = token;
    // The hide is requested before the UI is built and awaited only afterwards, so building the
    // screens does not have to wait for the animation. Without a loading screen handler a
    // completed task takes its place.
    Task<> loadingHidden = _loadingScreen ? _loadingScreen->Invoke(hide).ScreenTask : Task<>::Completed();

    const EntryFlags flags = SetUpEntryUi(token);

    bool hideCancelled = false;
    {
        TraceScope loadingAnimTiming(_timingService, "Loading Screen Animation");
        // Turns a cancellation into a true result instead of an exception, which lets the entry
        // run the exit steps and return false. The token checks elsewhere in this method leave by
        // exception.
        hideCancelled = co_await platform::SuppressCancellationThrow(std::move(loadingHidden));
    }
    if (hideCancelled) {
        RunExitSteps();
        co_return false;
    }
    token.ThrowIfCancellationRequested();

    // Applies while at least one of the three match tutorials is open. With the first and second
    // done and the third not, the inner test is false, its negation true, and the FtueFade
    // transition is hidden; with all three done the step is skipped.
    if (context().isFromQuorvex && !(_playerStateSystem->GetFirstMatchTutorialCompleted() &&
                                     _playerStateSystem->GetSecondMatchTutorialCompleted() &&
                                     _playerStateSystem->GetThirdMatchTutorialCompleted())) {
        if (_transitionHandler)
            co_await _transitionHandler->Invoke(TransitionScreenRequest{TransitionAction::Hide, TransitionType::FtueFade}).transitionTask;
        token.ThrowIfCancellationRequested();
    }

    // Live chapter 0 is the stretch before the hub tutorial: the curtain, the button animation and
    // the animated HUD are all left out for it.
    const bool isPreTutorial = _playerStateSystem->GetCurrentLiveChapter() == 0;
    if (!isPreTutorial && _vanScreen.Get()) _vanScreen->PlayCurtainIntroAnimation(token);
    const int32_t selected = _playerStateSystem->GetCurrentSelectedChapter();
    const int32_t chapterCount = _chapterData ? _chapterData->GetDataCollectionLength() : 0;
    // Preloads up to two chapters after the selected one. With 10 chapters and 8 selected, 9 is
    // below 10 and is preloaded, while 10 is not and is skipped. A missing chapter table counts as
    // length 0.
    for (int32_t offset : {1, 2})
        if (selected + offset < chapterCount) _metaChapterSystem->PreloadChapter(selected + offset);
    if (!isPreTutorial) _bottomHudScreen->PlayMetaButtonPressOnAwake();
    SetUpPlayerLevelBar();
    if (_sellXSystem) _sellXSystem->ProcessLifecycle(false);

    if (isPreTutorial) {
        // ShowSequence takes _showUiTask in either case, so a completed task stands for nothing to
        // wait for.
        _showUiTask = Task<>::Completed();
    } else {
        std::vector<Task<>> shows;
        shows.push_back(_hudScreen->ShowAllAnimated(token));
        if (flags.isWelcomeToMetaTutorialCompleted && _badgeSystem) shows.push_back(_badgeSystem->ShowAllAnimated(token));
        // Coming from elsewhere than a match, this method does not await the task. Suppressing the
        // cancellation keeps a hub left during the animation from leaving an exception in it.
        _showUiTask = Task<>(platform::SuppressCancellationThrow(platform::WhenAll(std::move(shows))));
    }
    // Otherwise the show task runs on beside the rest of the entry.
    if (context().isFromQuorvex) co_await _levelRewards->ShowSequence(_showUiTask, token);
    token.ThrowIfCancellationRequested();

    co_await _levelRewards->WaitForPlayerXpGain(token);
    co_await _firstTime->RunAtEntry(token);
    token.ThrowIfCancellationRequested();

    co_await RunEntryFollowUps(flags, token);
    token.ThrowIfCancellationRequested();
    co_return true;
}

// The hub scope's services the entry and the hub's loop use.
void GameStateMetagame::ResolveHubServices(platform::ScopeComponent& hubScope) {
    // Both flags start afresh, as they may still hold values from an earlier stay in the hub.
    _isSellXProcessingBlocked = false;
    _isUIVisible = true;
    {
        TraceScope resolve(_timingService, "Resolve Container");
        const std::shared_ptr<platform::Container>& hub = hubScope.container();
        _metagameScreenSystem = hub->Resolve<IScreenSystem>();
        _metaGameViewSystem = hub->Resolve<IMetaGameViewSystem>();
        _rateUsSystem = hub->Resolve<IRateUsSystem>();
        _metaChapterSystem = hub->Resolve<IMetaChapterSystem>();
        _metagameTutorialSystem = hub->Resolve<IMetagameTutorialSystem>();
        // Hands over a bare pointer, so the view system has to be resolved before this call and
        // ownership stays with _metaGameViewSystem.
        _metagameTutorialSystem->Initialize(_metaGameViewSystem.get());
        // The one optional service here: TryResolve allows for a scope without this handler, and
        // SwapTutorialWeapon checks for null before it equips anything.
        _updateEquippedGearHandler =
            hub->TryResolve<platform::IRequestHandler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>>();
    }
    TimeWatcher::Instance()->StopAllTimers(TimeWatcher::TIMER_META);
    TimeWatcher::Instance()->LogContainerTime(true);
}

// The hub's screens, its bottom buttons as far as the tutorial has come, and the subscriptions the
// hub's loop answers; what the rest of the entry goes by.
GameStateMetagame::EntryFlags GameStateMetagame::SetUpEntryUi(CancellationToken token) {
    TraceScope createUi(_timingService, "Create UI");
    const int32_t liveChapter = _playerStateSystem->GetCurrentLiveChapter();
    // Done before the screens are created, so that they are built on the gear left after the swap.
    if (liveChapter >= 1) SwapTutorialWeapon();
    CreateAndSetupMainScreens(token);
    if (liveChapter == 0) SetMetaUiActive(false);
    TaskExtensions::Forget(DetectPlayerCountryInBackground(token), ForgetContexts::GameStateMetagame19);
    if (liveChapter != 0) {
        SetMetaUiActive(true);
        ActivateVisuals(MainScreenTo::ToMeta);
    } else {
        SetMetaUiActive(false);
    }
    // Needs both screens to exist, hence its place after CreateAndSetupMainScreens.
    _metagameTutorialSystem->InjectMetagameHudScreens(_resourceHudScreen.Get(), _bottomHudScreen.Get());

    // A snapshot: the follow-ups go by these values even if a tutorial run in between completes a
    // step.
    EntryFlags flags;
    flags.isWelcomeToMetaTutorialCompleted = IsTutorialStepCompleted(TutorialType::WelcomeToMeta);
    flags.isStoreTutorialCompleted = IsTutorialStepCompleted(TutorialType::BuySilverCrate);
    flags.currentLiveChapter = _playerStateSystem->GetCurrentLiveChapter();
    // The unlock is announced and played only as the page is enabled: a locked Trials button has
    // deactivated the object its unlock animation plays on, which would never finish.
    flags.shouldUnlockTrials = context().fromQuorvexWithWin && context().shouldUnlockTrialsNow && flags.currentLiveChapter > 2;

    PlayerStateGetCurrentLiveMapAndChapterResponse liveMap;
    if (_liveMapAndChapterHandler) liveMap = _liveMapAndChapterHandler->Invoke(PlayerStateGetCurrentLiveMapAndChapterRequest{});
    // Both numbers count from one. Map 1 chapter 2 fails, map 1 chapter 3 passes, and map 2
    // chapter 1 passes on the map alone. Without a handler the response's default values are
    // tested.
    flags.hasReachedChapterAfterOneTwo =
        liveMap.mapNumberOneBased > 1 || (liveMap.mapNumberOneBased == 1 && liveMap.chapterNumberInMapOneBased > 2);
    // Either condition is enough, so a player who has done the tap tutorial keeps the page
    // whatever the live map says.
    _evolvePage->SetUnlocked(flags.hasReachedChapterAfterOneTwo || IsTutorialStepCompleted(TutorialType::EvolveComponentTap));
    // With tutorials switched off the steps would read as open for good. Forcing the flags lets
    // the badges show, opens Store and Evolve, and keeps the follow-ups from playing the store's
    // unlock.
    if (!_metagameTutorialSystem->IsTutorialEnabled()) {
        flags.isWelcomeToMetaTutorialCompleted = true;
        flags.isStoreTutorialCompleted = true;
        _evolvePage->SetUnlocked(true);
    }
    // Comes after the block above because it reads the flags and the Evolve page's lock as they
    // finally stand.
    _bottomHudScreen->SetupBottomHudButtons(flags.isWelcomeToMetaTutorialCompleted, flags.isStoreTutorialCompleted,
                                            flags.currentLiveChapter > 2, flags.shouldUnlockTrials, _evolvePage->isUnlocked());

    TaskExtensions::ForgetQuietly(_levelStart->WaitForEnergyRefill(token), ForgetContexts::GameStateMetagame1);
    // The handler captures a bare this, so the subscription must not outlast the state. Each entry
    // replaces the one kept from before.
    if (_buttonSubscriber)
        _clickSubscription = _buttonSubscriber->Subscribe([this](const ButtonClickedMessage& message) { HandleMenuButtonClick(message); });
    _navigation->ResetSwipeSubscribed();
    // With the hub tutorial off its steps are never stored, so swipes work from the start.
    if (IsTutorialStepCompleted(TutorialType::StoreScreen) || !_metagameTutorialSystem->IsTutorialEnabled()) _navigation->AttachSwipeHandler();
    // The old source is disposed before emplace destroys it, and each entry then begins with a
    // source that has not been cancelled.
    if (_interruptionCancellationTokenSource) _interruptionCancellationTokenSource->Dispose();
    _interruptionCancellationTokenSource.emplace();

    // Closed ahead of the end of the scope, so that the sample leaves out the timer calls below.
    createUi.Close();
    TimeWatcher::Instance()->StopAllTimers(TimeWatcher::TIMER_META);
    TimeWatcher::Instance()->LogContainerTime(true);
    return flags;
}

// After the hub is shown: the features the tutorial unlocks, its main page, the popups a level's
// end brings, then the live-ops transitions and the leaderboard's rewards.
Task<> GameStateMetagame::RunEntryFollowUps(EntryFlags flags, CancellationToken token) {
    // Read once, before the tutorials below can run. A tutorial completed during this pass
    // therefore still holds back the popup and the live-ops part at the end.
    const bool hasPendingTutorials = HasPendingTutorials();
    if (hasPendingTutorials) {
        if (_sellXSystem) _sellXSystem->ProcessLifecycle(false);
        // Stands in for ProcessTransitions, which runs at the end only when no tutorial is
        // pending, so a pass never uses both.
        co_await _liveOps->ProcessTransitionsEmpty(token);
    }

    // Goes by the stored BuySilverCrate step and not by a one-time mark, so the unlock plays again
    // on later entries until that step is complete.
    if (!flags.isStoreTutorialCompleted && flags.currentLiveChapter >= 1)
        co_await UnlockFeature(SelectedBottomHudComponent::Store, token);
    // The step is asked for afresh here, since the flags hold only the welcome and store
    // tutorials.
    if (flags.hasReachedChapterAfterOneTwo && !IsTutorialStepCompleted(TutorialType::EvolveComponentTap))
        co_await UnlockFeature(SelectedBottomHudComponent::Evolve, token);
    if (flags.shouldUnlockTrials) co_await UnlockFeature(SelectedBottomHudComponent::Trials, token);
    token.ThrowIfCancellationRequested();

    co_await RunMainPageTutorial(token);
    token.ThrowIfCancellationRequested();

    if (context().fromQuorvexWithWin && _rateUsSystem->ShouldTriggerFlow() && !hasPendingTutorials) {
        co_await _rateUs->DisplayPopup(_resourceHudScreen.Get(), "rate us chapter complete", token);
        // Reached only when the popup has ended normally. A cancellation thrown out of it leaves
        // the trigger as it was.
        _rateUsSystem->SetExternalTriggerFlow(false);
        token.ThrowIfCancellationRequested();
    }
    // A player back from a trial is taken to Trials only now, after the main page's tutorial and
    // the rate-us popup have had their turn.
    if (context().fromTrial) {
        co_await SwitchToScreen(ActiveScreen::Trials, token);
        token.ThrowIfCancellationRequested();
    }
    // A tutorial switched off stores no step, and its pointer would never be taken down.
    if (context().fromQuorvexWithWin && _metagameTutorialSystem->IsTutorialEnabled() && flags.currentLiveChapter > 0 &&
        _playerStateSystem->GetCurrentLiveChapter() == 1 &&
        !IsTutorialStepCompleted(TutorialType::LeaderboardTutorial) &&
        !_tutorialFlow->HasPendingTutorialsInOtherStates() && !_metagameTutorialSystem->isLeaderboardTutorialActive()) {
        // Limited to live chapter 1 after a won match, and held back while another state has a
        // tutorial pending or this one is already active, so it is not started twice.
        co_await _metagameTutorialSystem->ShowLeaderboardTutorial(token);
        token.ThrowIfCancellationRequested();
    }
    if (_sellXSystem) _sellXSystem->ProcessLifecycle(false);
    if (!hasPendingTutorials) {
        // Awaited one after the other, so the weekly reward check begins only when the transitions
        // have finished.
        co_await _liveOps->ProcessTransitions(token);
        co_await _weeklyReward->CheckAndDistribute(token);
    }
}

// Picks one of three courses, and none below live chapter 1. WelcomeToMeta runs even if other
// states have tutorials pending; another main page tutorial runs only if they have none; otherwise
// the hub navigates to the pending one. RookieCalendarEvent at chapter 2 thus plays here when
// nothing waits elsewhere, and gives way to the navigation when something does. The last course is
// also taken when no tutorial is left at all.
Task<> GameStateMetagame::RunMainPageTutorial(CancellationToken token) {
    auto self = shared_from_this();
    const int32_t currentLiveChapter = _playerStateSystem->GetCurrentLiveChapter();
    IMetagameTutorialSystem::MetaTutorial tutorial = _metagameTutorialSystem->FetchCurrentMetaTutorial();
    const bool other = _tutorialFlow->HasPendingTutorialsInOtherStates();
    if (tutorial.tutorialType == TutorialType::WelcomeToMeta && currentLiveChapter >= 1) {
        if (tutorial.sequence) co_await tutorial.sequence(token);
    } else if (tutorial.hasTutorial && !other) {
        if (currentLiveChapter >= 1) {
            if (tutorial.tutorialType == TutorialType::RookieCalendarEvent) TryInjectCalendarEventBadgeForTutorial();
            if (tutorial.sequence) co_await tutorial.sequence(token);
        }
    } else if (currentLiveChapter >= 1) {
        co_await _tutorialFlow->NavigateToStateWithPendingTutorial(token);
    }
}

// Announces the unlock first and plays the bar's animation after it. The bar is looked up only
// after the first await, because the screen may be gone by then, and the animation is skipped in
// that case.
Task<> GameStateMetagame::UnlockFeature(SelectedBottomHudComponent component, CancellationToken token) {
    auto self = shared_from_this();
    if (_pushFeatureUnlock) co_await _pushFeatureUnlock(component, token);
    if (BottomHudScreen* bar = _bottomHudScreen.Get()) co_await bar->PlayUnlockAnimation(component, token);
}

// Treats the three equip steps as one unit: once step one is done, two and three must be as well,
// or all are reset and the tutorial starts over. Done, done, open resets all three; three done, or
// step one open, changes nothing. It asks through request handlers because the entry calls it
// before the hub scope's tutorial system is resolved.
void GameStateMetagame::RepairCharacterEquipTutorial() {
    if (!_getIsTutorialCompletedHandler || !_resetTutorialCompletedHandler) return;
    auto completed = [this](TutorialType type) { return _getIsTutorialCompletedHandler->Invoke(GetIsTutorialCompletedRequest{type}).isCompleted; };
    const bool one = completed(TutorialType::CharacterEquipStepOne);
    const bool two = completed(TutorialType::CharacterEquipStepTwo);
    const bool three = completed(TutorialType::CharacterEquipStepThree);
    if (!one || (two && three)) return;
    for (TutorialType step : {TutorialType::CharacterEquipStepOne, TutorialType::CharacterEquipStepTwo, TutorialType::CharacterEquipStepThree})
        _resetTutorialCompletedHandler->Invoke(ResetTutorialCompletedRequest{step});
}

// Takes the tutorial weapon away only if the player owns another weapon to hold instead. Owning
// the tutorial weapon, weapon A and weapon B, the player gets A, the first match in the list;
// owning only the tutorial weapon, nothing changes.
void GameStateMetagame::SwapTutorialWeapon() {
    bool ownsTutorialWeapon = false;
    const PlayerStateGearData* candidate = nullptr;
    // Kept in a named local because candidate points into it and is read after the loop.
    const std::vector<PlayerStateGearData> owned = _playerStateSystem->GetGearData();
    for (const PlayerStateGearData& gear : owned) {
        if (gear.gearAssetId == TutorialWeaponAssetId) ownsTutorialWeapon = true;
        else if (!candidate && gear.gearType == "Weapon") candidate = &gear;
    }
    if (!ownsTutorialWeapon || !candidate) return;
    // The replacement is equipped before the removal, so that the weapon being removed is no
    // longer the equipped one.
    if (_updateEquippedGearHandler)
        _updateEquippedGearHandler->Invoke(PlayerStateUpdateEquippedGearRequest{GearType::Weapon, candidate->id});
    _playerStateSystem->RemoveBananaGunData(TutorialWeaponAssetId);
    if (_gearAssetsSystem) {
        _gearAssetsSystem->RemoveGearFromOwnedGearAssets(TutorialWeaponAssetId);
        _gearAssetsSystem->UpdateGearDictionaries();
    }
}

// Creates the HUD, the resource HUD, the bottom bar and the van screen in that order and stores
// each in its member, which the rest of the entry reads. The root handlers are optional: without
// one for the resource HUD or the bottom bar, that screen keeps the parent it was created with.
void GameStateMetagame::CreateAndSetupMainScreens(CancellationToken token) {
    platform::Transform* metaVisuals = nullptr;
    if (_uiRootHandler) metaVisuals = _uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::MetaVisuals}).rootTransform.Get();

    MetagameHudScreen* hud = _metagameScreenSystem->CreateScreen<MetagameHudScreen>();
    _hudScreen = hud;
    // The length is tested first because row 0 is read without a further check. With no row, or
    // with extra energy disabled, the cost text is left alone.
    if (_extraEnergyPopUpData && _extraEnergyPopUpData->GetDataCollectionLength() > 0) {
        const ExtraEnergyPopUpData energy = _extraEnergyPopUpData->GetData(0);
        if (energy.IsExtraEnergyEnabled) hud->SetPlayEnergyCostText(energy.PlayGameEnergyCost);
    }
    hud->transform()->SetParent(metaVisuals, false);
    TaskExtensions::ForgetQuietly(hud->ShowAllAnimated(token), ForgetContexts::GameStateMetagame15);

    MetagameResourceHudScreen* resources = _metagameScreenSystem->CreateScreen<MetagameResourceHudScreen>();
    _resourceHudScreen = resources;
    if (_getResourceHudRootHandler)
        resources->transform()->SetParent(_getResourceHudRootHandler->Invoke(GetResourceHudRootRequest{}).resourceHudRoot.Get(), false);
    resources->StretchScreen();
    resources->Inject(_currencySubscriber, _localizationChangedSubscriber, _resourceFormattingHandler, _currencyRequestHandler);
    resources->ShowAllImmediate();
    resources->LoadPlayerProfileFromIds(_playerStateSystem->GetProfilePictureId(), _playerStateSystem->GetProfileFrameId(),
                                        _playerProfileConfiguration.get());
    _buttonPips->UpdateLeaderboardButtonVisibility();
    _buttonPips->UpdatePatrolButtonVisibility();

    BottomHudScreen* bar = _metagameScreenSystem->CreateScreen<BottomHudScreen>();
    _bottomHudScreen = bar;
    if (_getBottomHudRootHandler)
        bar->transform()->SetParent(_getBottomHudRootHandler->Invoke(GetBottomHudRootRequest{}).bottomHudRoot.Get(), false);
    MenuScreen::StretchScreen(bar->_rectTransform.Get());
    bar->ShowImmediate();
    // Waits until the HUD, the resource HUD and the bottom bar are all assigned, so that the pips'
    // buttons exist.
    RefreshButtonPips();

    _vanScreen = _metagameScreenSystem->CreateScreen<VanScreen>();
    _resourceLocatorsController = _metaGameViewSystem->GetLocatorsController();
}

// A level without a following entry in the table is the top level: the bar shows full.
void GameStateMetagame::SetUpPlayerLevelBar() {
    MetagameResourceHudScreen* resources = _resourceHudScreen.Get();
    if (!resources) return;
    const int32_t level = _playerStateSystem->GetPlayerLevel();
    const int32_t progress = _playerStateSystem->GetPlayerLevelProgress();
    PlayerLevelData next;
    const PlayerLevelConfiguration* table = _playerLevelConfiguration.Get();
    // The amount needed is stored with the level being reached. At level 4 with progress 30, entry
    // 5 is looked up, and an XpRequired of 100 shows as 30 of 100.
    if (table && table->levels.TryGetValue(level + 1, next)) {
        resources->SetProgressBarLevel(progress, static_cast<int32_t>(next.XpRequired));
    } else {
        // Progress 250 gives 250 of 250. Progress 0 gives 1 of 1, since 0 of 0 has no ratio to
        // fill the bar by.
        const int32_t full = progress > 0 ? progress : 1;
        resources->SetProgressBarLevel(full, full);
    }
    resources->UpdatePlayerLevel(level);
}

}  // namespace quorvex
