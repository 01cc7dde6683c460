/*
 * Runs one level from entry to the switch back to the hub. The constructor splits one large
 * dependency set into parts for the entry, the loop, the controls and the exit, and the phases
 * share a single run object that holds the level's systems, subscriptions and result. OnRun awaits
 * the entry, then the exit, which plays the loop, runs the completion, tears the level down and
 * queues the hub state. The overlay pushes built here let these phases open other game states
 * through plain function objects without knowing the state types.
 */
#include "Level/State/GameStateQuorvex.h"

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Contracts/IGameSceneSystem.h"
#include "Data/Level/LevelRelatedData.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/TimeSystem/TimeWatcher.h"
#include "Hub/Secrets/GameStateSecretFound.h"
#include "Hub/State/GameStateMetagame.h"
#include "Hub/Terms/GameStateTermsAndPrivacy.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/Rewards/LevelRewards.h"
#include "Level/Screens/Comics/GameStateDeathComic.h"
#include "Level/Screens/Comics/GameStateIntroCutscene.h"
#include "Level/Screens/Comics/GameStateWinComic.h"
#include "Level/Screens/Comics/GameStateWinComic4.h"
#include "Level/Screens/States/GameStateLevelDefeat.h"
#include "Level/Screens/States/GameStateLevelWin.h"
#include "Level/State/QuorvexLevelControls.h"
#include "Level/State/QuorvexLevelEntry.h"
#include "Level/State/QuorvexLevelLoop.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// The completion's screens as the game's overlay states over the level.
class StateCompletionOverlays final : public IQuorvexCompletionOverlays {
public:
    // Only a weak reference is kept, so the overlays don't prolong the manager's life.
    explicit StateCompletionOverlays(std::weak_ptr<IGameManager> manager) : _manager(std::move(manager)) {}

    // The completion's values are the windows' own contexts.
    Task<> ShowLevelWin(LevelWinValues values, CancellationToken token) override {
        // The task is handed back without being awaited here, so the caller decides when to wait
        // for the window.
        return Manager().EnqueuePushState<GameStateLevelWin>(std::move(values), std::move(token));
    }
    Task<> ShowLevelDefeat(LevelDefeatValues values, CancellationToken token) override {
        return Manager().EnqueuePushState<GameStateLevelDefeat>(std::move(values), std::move(token));
    }
    Task<> ShowWinComic(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<TransitionScreenHandler> transitionHandler,
                        CancellationToken token) override {
        return Manager().EnqueuePushState<GameStateWinComic>(ComicStateContext{std::move(screenSystem), std::move(transitionHandler)},
                                                             std::move(token));
    }
    Task<> ShowWinComic4(std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<TransitionScreenHandler> transitionHandler,
                         CancellationToken token) override {
        return Manager().EnqueuePushState<GameStateWinComic4>(ComicStateContext{std::move(screenSystem), std::move(transitionHandler)},
                                                              std::move(token));
    }

private:
    // The lock is released on return, so the reference is good only while another owner holds the
    // manager. It is meant for immediate use within one expression and not for storing.
    IGameManager& Manager() const {
        auto live = _manager.lock();
        if (!live) throw platform::InvalidOperationException("The game manager is gone");
        return *live;
    }
    std::weak_ptr<IGameManager> _manager;
};

// The completion over the services the game scope gave and the systems of the level that ended.
Task<PostGameData> RunCompletion(QuorvexLevelCompletion::Services services, std::shared_ptr<IQuorvexCompletionOverlays> stateOverlays,
                                 platform::ObjectRef<ChapterConfiguration> chapterConfiguration, GameStateQuorvex& state,
                                 CancellationToken token) {
    const GameStateQuorvex::LevelSystems& systems = state.levelSystems();
    // The services arrived by value, so filling in this level's systems changes only this copy.
    // The shared set stays without level systems, and the next level starts from it afresh.
    services.enemySystem = systems.enemySystem;
    services.playerSystem = systems.playerSystem;
    services.waveSystem = systems.waveSystem;
    services.powerupSystem = systems.playerPowerupSystem;
    // Overlays supplied with the services take precedence over the state-pushing ones.
    if (!services.overlays) services.overlays = std::move(stateOverlays);
    // Rewards supplied from outside are kept. Otherwise they are built for this level alone, and
    // with no chapter configuration they stay null.
    if (!services.levelRewards && !chapterConfiguration.IsNull()) {
        auto* scope = state.levelScope();
        // The timer lives in the level scope, so this has to run before Cleanup disposes that
        // scope. With no scope or container the rewards are built with a null timer.
        auto timer = scope && scope->container() ? scope->container()->TryResolve<ITimerSystem>() : nullptr;
        services.levelRewards =
            std::make_shared<LevelRewards>(chapterConfiguration, systems.waveSystem, timer, services.currentLevelHandler);
    }
    QuorvexLevelCompletion::Inputs inputs;
    inputs.isTutorialFlow = state.context().isTutorialFlow;
    inputs.isDebugRun = state.context().runMode == QuorvexRunMode::Debug;
    inputs.currentChapter = state.context().currentChapter;
    inputs.liveChapterAtLevelStart = state.liveChapterAtLevelStart();
    inputs.gameplaySystem = systems.gameplaySystem;
    inputs.screenSystem = systems.screenSystem;
    inputs.transitionHandler = state.transitionScreen();
    // The local pointer sits in this coroutine's frame and keeps the completion object alive until
    // its flow has finished.
    auto completion = std::make_shared<QuorvexLevelCompletion>(std::move(services), std::move(inputs));
    co_return co_await completion->DoGameCompletedFlow(state.context().isTrial, state.gameResult(), std::move(token));
}

}  // namespace

// Builds the function objects through which the level opens overlays. Each one carries its own
// copy of what it needs, so the result can be stored and called long after this method has
// returned.
GameStateQuorvex::OverlayPushes GameStateQuorvex::StateOverlayPushes(
    std::shared_ptr<IGameManager> gameManager, std::shared_ptr<QuorvexLevelCompletion::Services> completionServices,
    platform::ObjectRef<ChapterConfiguration> chapterConfiguration) {
    OverlayPushes pushes;
    // The manager owns the states and outlives them; a push holds it only weakly.
    std::weak_ptr<IGameManager> manager = gameManager;
    // The state type appears only as a template parameter and not in the arguments, so it can't be
    // deduced; the wrappers below name it through operator(). The context type follows from the
    // argument.
    const auto push = [manager]<typename TState, typename TContext>(TContext context, CancellationToken token) -> Task<> {
        auto live = manager.lock();
        // This lambda is a plain function that returns a task, not a coroutine, so the exception
        // leaves the call itself and not a later await.
        if (!live) throw platform::InvalidOperationException("The game manager is gone");
        return live->EnqueuePushState<TState>(std::move(context), std::move(token));
    };
    pushes.powerupSelection = [push](GameStatePowerUpSelectionContext context, CancellationToken token) {
        return push.template operator()<GameStatePowerUpSelection>(std::move(context), std::move(token));
    };
    pushes.luckyChest = [push](GameStateLuckyChestContext context, CancellationToken token) {
        return push.template operator()<GameStateLuckyChest>(std::move(context), std::move(token));
    };
    pushes.deathComic = [push](ComicStateContext context, CancellationToken token) {
        return push.template operator()<GameStateDeathComic>(std::move(context), std::move(token));
    };
    pushes.introCutscene = [push](CancellationToken token) {
        return push.template operator()<GameStateIntroCutscene>(GameStateIntroCutsceneContext{}, std::move(token));
    };
    pushes.termsAndPrivacy = [push](CancellationToken token) {
        return push.template operator()<GameStateTermsAndPrivacy>(GameStateTermsAndPrivacyContext{}, std::move(token));
    };
    // Callers pass just the number; the wrapper puts it into the context the state expects.
    pushes.secretFound = [push](int32_t secretId, CancellationToken token) {
        return push.template operator()<GameStateSecretFound>(GameStateSecretFoundContext{secretId}, std::move(token));
    };
    auto stateOverlays = std::make_shared<StateCompletionOverlays>(manager);
    // This lambda is a coroutine, so its captures stay in the function object and are not copied
    // into the coroutine frame. That object must therefore outlive the task; the state keeps it in
    // _exit.completion while RunExit awaits it. The state is taken by reference and must last as
    // long.
    pushes.completion = [completionServices, stateOverlays, chapterConfiguration](GameStateQuorvex& state,
                                                                                 CancellationToken token) -> Task<PostGameData> {
        if (!completionServices) throw platform::InvalidOperationException("The level has no completion services");
        co_return co_await RunCompletion(*completionServices, stateOverlays, chapterConfiguration, state, std::move(token));
    };
    return pushes;
}

// Copies instead of moving, because the other parts are cut from the same set; playerStateSystem,
// for one, goes into all four. Cleanup and RunExit call most of these members unchecked, so they
// must be supplied. Only completion and removeOverrider are tested for being empty before use.
GameStateQuorvex::ExitDependencies GameStateQuorvex::ExitPart(const Dependencies& d) {
    ExitDependencies exit;
    exit.gameManager = d.gameManager;
    exit.completion = d.overlays.completion;
    exit.disposeScope = d.disposeScope;
    exit.removeOverrider = d.removeOverrider;
    exit.setHeartbeatMode = d.setHeartbeatMode;
    exit.transitionScreen = d.transitionScreen;
    exit.audioSystem = d.audioSystem;
    exit.badgeSystem = d.badgeSystem;
    exit.gameAnalyticsSystem = d.gameAnalyticsSystem;
    exit.playerStateSystem = d.playerStateSystem;
    exit.gameSceneSystem = d.gameSceneSystem;
    return exit;
}

// The controls get the power-up selection push alone out of the overlay set.
QuorvexLevelControls::Dependencies GameStateQuorvex::ControlsPart(const Dependencies& d) {
    QuorvexLevelControls::Dependencies controls;
    controls.playerStateSystem = d.playerStateSystem;
    controls.powerupSelection = d.overlays.powerupSelection;
    controls.getSecrets = d.getSecrets;
    return controls;
}

// Assigned member by member: a field added to the entry's dependencies keeps its default value
// until it is copied here as well.
QuorvexLevelEntry::Dependencies GameStateQuorvex::EntryPart(const Dependencies& d) {
    QuorvexLevelEntry::Dependencies entry;
    entry.gameManager = d.gameManager;
    entry.termsAndPrivacy = d.overlays.termsAndPrivacy;
    entry.introCutscene = d.overlays.introCutscene;
    entry.currentScope = d.currentScope;
    entry.createScope = d.createScope;
    entry.loadingScreen = d.loadingScreen;
    entry.transitionScreen = d.transitionScreen;
    entry.localizedString = d.localizedString;
    entry.getEquippedGearId = d.getEquippedGearId;
    entry.getRandomGear = d.getRandomGear;
    entry.updateEquippedGear = d.updateEquippedGear;
    entry.getEvolveUnlockedBigSkill = d.getEvolveUnlockedBigSkill;
    entry.buttonClickedSubscriber = d.buttonClickedSubscriber;
    entry.appLifetimeSubscriber = d.appLifetimeSubscriber;
    entry.audioSystem = d.audioSystem;
    entry.timingService = d.timingService;
    entry.sellXSystem = d.sellXSystem;
    entry.badgeSystem = d.badgeSystem;
    entry.gameAnalyticsSystem = d.gameAnalyticsSystem;
    entry.playerStateSystem = d.playerStateSystem;
    entry.gameSceneSystem = d.gameSceneSystem;
    entry.gearAssetsSystem = d.gearAssetsSystem;
    entry.adConsentSystemRequests = d.adConsentSystemRequests;
    entry.adMediationKit = d.adMediationKit;
    entry.weaponSystemConfiguration = d.weaponSystemConfiguration;
    entry.trialsConfiguration = d.trialsConfiguration;
    return entry;
}

// The overlays that open during play go here, while the terms and intro pushes belong to the
// entry.
QuorvexLevelLoop::Dependencies GameStateQuorvex::LoopPart(const Dependencies& d) {
    QuorvexLevelLoop::Dependencies loop;
    loop.gameManager = d.gameManager;
    loop.secretFound = d.overlays.secretFound;
    loop.luckyChest = d.overlays.luckyChest;
    loop.deathComic = d.overlays.deathComic;
    loop.analyticsSetProperty = d.analyticsSetProperty;
    loop.transitionScreen = d.transitionScreen;
    loop.getReviveTimes = d.getReviveTimes;
    loop.updateReviveTimes = d.updateReviveTimes;
    loop.globalDataSource = d.globalDataSource;
    loop.playerInventorySystem = d.playerInventorySystem;
    loop.adSystemRequests = d.adSystemRequests;
    loop.gameAnalyticsSystem = d.gameAnalyticsSystem;
    loop.playerStateSystem = d.playerStateSystem;
    loop.levelStateStorage = d.levelStateStorage;
    return loop;
}

// Members are initialised in the order the class declares them, not the order written here. _run
// is declared before _controls, which receives it; swapping the declarations would hand the
// controls an empty pointer. The phases come later, in CreatePhases.
GameStateQuorvex::GameStateQuorvex(Dependencies dependencies)
    : _exit(ExitPart(dependencies)), _entryDependencies(EntryPart(dependencies)),
      _loopDependencies(LoopPart(dependencies)), _run(std::make_shared<QuorvexLevelRun>()),
      _controls(std::make_shared<QuorvexLevelControls>(ControlsPart(dependencies), _run)) {}

GameStateQuorvex::~GameStateQuorvex() = default;

// Before CreatePhases there is no loop, and the answer is then false.
bool GameStateQuorvex::isHeartbeatWarningActive() const { return _loop && _loop->isHeartbeatWarningActive(); }

// The order is fixed: the exit dereferences the _loop that the entry step creates and reads the
// systems from the shared run.
Task<> GameStateQuorvex::OnRun(CancellationToken token) {
    co_await RunEntry(token);
    co_await RunExit(token);
}

// The loop's listeners start during the entry; they reach the loop only while it lives.
void GameStateQuorvex::CreatePhases() {
    // The loop comes first because the listeners capture it, and the entry comes last because it
    // takes the listeners over.
    _loop = std::make_shared<QuorvexLevelLoop>(_loopDependencies, _run, _controls, context().isTrial);
    // A strong capture would keep the loop alive for as long as anything holds a listener. With
    // the weak one, an event that arrives after the loop is gone is dropped.
    std::weak_ptr<QuorvexLevelLoop> loop = _loop;
    QuorvexLevelEntry::Listeners listeners;
    listeners.onButtonClicked = [loop](const ButtonClickedMessage& message) {
        if (auto live = loop.lock()) live->HandleMenuButtonClick(message);
    };
    listeners.onPlayerHealthChanged = [loop](float currentHealth, float maxHealth) {
        if (auto live = loop.lock()) live->OnPlayerHealthChanged(currentHealth, maxHealth);
    };
    listeners.onAppLifetimeEvent = [loop](const AppLifetimeEventMessage& message) {
        if (auto live = loop.lock()) live->OnAppLifetimeEvent(message);
    };
    listeners.checkInitialHealth = [loop] {
        if (auto live = loop.lock()) live->CheckInitialHealthForHeartbeatWarning();
    };
    _entry = std::make_shared<QuorvexLevelEntry>(_entryDependencies, _run, _controls, context(), std::move(listeners));
}

Task<> GameStateQuorvex::RunEntry(CancellationToken token) {
    // Holds the state across the wait. shared_from_this needs a shared_ptr that already owns the
    // state, so it can't be run as a stack object.
    auto self = shared_from_this();
    CreatePhases();
    co_await _entry->Run(token);
}

Task<> GameStateQuorvex::RunExit(CancellationToken token) {
    // Cancellation is absorbed here so that control still reaches Cleanup below; letting it
    // through would leave the scope, the sound and the subscriptions in place.
    co_await platform::SuppressCancellationThrow(_loop->PlayGame(_run->gameResult, token));

    // Keeps its default values if the completion is absent, skipped or cancelled, and those
    // defaults then feed the hub context.
    PostGameData postGameData;
    if (!token.IsCancellationRequested() && _exit.completion) {
        // Must come before Cleanup, since the completion works on the level's systems and resolves
        // the timer from the level scope.
        auto [cancelled, data] = co_await platform::SuppressCancellationThrow(_exit.completion(*this, token));
        if (!cancelled) postGameData = std::move(data);
    }
    std::shared_ptr<LevelState> finalLevel = _run->gameResult ? _run->gameResult->finalLevelState : nullptr;
    // A run that ended without a result, or with one that has no final level, falls back to the
    // gameplay system's current level. It has to be read now, as Cleanup disposes that system.
    if (!finalLevel && _run->systems.gameplaySystem) finalLevel = _run->systems.gameplaySystem->GetCurrentLevelState();
    // After a trial the selected chapter is set from the final level's chapterCached. This also
    // happens when the token was cancelled, provided a final level was found.
    if (context().isTrial && finalLevel)
        _exit.playerStateSystem->SetCurrentSelectedChapter(finalLevel->levelRelatedData->chapterCached);
    _exit.gameAnalyticsSystem->ResendIdentify(true);
    Cleanup(postGameData.isChapterCompleted);
    TimeWatcher::Instance()->StartTimer(TimeWatcher::TIMER_QUORVEX);
    // A cancelled run stops here: the level is torn down and the timer started, but the time scale
    // is left alone and no hub state is queued.
    if (token.IsCancellationRequested()) co_return;
    if (_exit.removeOverrider) _exit.removeOverrider->Invoke(RemoveOverriderRequest{});
    // 1.0f is normal speed, so the hub doesn't inherit a pause or slow motion from the level.
    if (auto* runtime = platform::Runtime::TryCurrent()) runtime->SetTimeScale(1.0f);
    GameStateMetagameContext hub;
    hub.isFromQuorvex = true;
    hub.fromQuorvexWithWin = postGameData.isChapterCompleted;
    // Moves out just this member; isChapterCompleted is untouched and is read again below.
    hub.postGameResourcesData = std::move(postGameData.postGameResourcesData);
    hub.fromTrial = context().isTrial;
    // Cleanup disposes what the run refers to but leaves the run object itself, so the chapter
    // noted there is still readable.
    hub.shouldUnlockTrialsNow = QuorvexLevelCompletion::UnlocksTrialsNow(context().isTrial, postGameData.isChapterCompleted,
                                                                          context().currentChapter, _run->liveChapterAtLevelStart);
    _exit.gameManager->EnqueueSwitchState<GameStateMetagame>(std::move(hub));
}

void GameStateQuorvex::Cleanup(bool) {
    // Makes the teardown run once; the flag is set before any step, so a nested call returns at
    // once too.
    if (_cleanedUp) return;
    _cleanedUp = true;
    // Clicks are cut off first, so that no menu button reaches the loop during the teardown.
    _run->clickSubscription.Dispose();
    _run->onPausedDisposable.Dispose();
    // The loop's own warning is stopped before the mode is switched off below, so the loop isn't
    // left running one after that request.
    if (_loop) _loop->StopHeartbeatWarning();
    _exit.setHeartbeatMode->Invoke(SetHeartbeatModeRequest{false, 1.0f, 1.0f});
    _run->healthSubscription.Dispose();
    // Disposes the scope by its name. The run still holds pointers to the background and gameplay
    // systems, which are used after this point.
    _exit.disposeScope->Invoke(DisposeScopeRequest{ScopeName, false});
    // The track is stopped before its soundbank is unloaded.
    _exit.audioSystem->StopMusicTrack();
    _exit.audioSystem->UnloadSoundbank(SoundbankName);
    if (_run->systems.gameBackgroundSystem) _run->systems.gameBackgroundSystem->HideBackground();
    _exit.badgeSystem->HideAllImmediate();
    // The background and gameplay systems are tested because a run cut short during the entry may
    // not have them yet.
    if (_run->systems.gameplaySystem) _run->systems.gameplaySystem->Dispose();
    _exit.gameSceneSystem->StopMapUpdate();
}

}  // namespace quorvex
