/*
 * Runs one level from start to a decided result. The two play methods return a result object at
 * once and start Play detached; Play prepares the HUD, level state, player and level systems in
 * that order, since each step uses what the one before made. It then loops over passes, where
 * several waits race and PassEndsRun decides from the winner whether to go on. Outside calls steer
 * the run through member flags that those waits poll. Pausing and freezing act beside the loop and
 * do not end it.
 */
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

#include "Constants/ForgetContexts.h"
#include "DataSource/Level/LevelStateGeneratorSource.h"
#include "Data/Chapter/PickupItemsConfiguration.h"
#include "Level/Run/Player/GearSetup.h"
#include "Level/Scene/PlayerView.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Gives ShowHud a task without work to return when there is no animation to wait for.
platform::Task<> Completed() { co_return; }

int64_t UtcNowMilliseconds() { return platform::DateTime::UtcNow().ToUnixMilliseconds(); }

// A resumed level replays from the start of its saved wave, so its clock goes on from the time
// saved when the wave before was completed; it never starts below the level's threshold.
int32_t ClockStartSeconds(const LevelState& state, bool isNewLevel) {
    const int32_t threshold = state.levelRelatedData->secondsThreshold;
    if (isNewLevel) return threshold;
    // Whole seconds are kept and the value is capped before the cast, so it cannot overflow int32.
    // A saved 125900 ms gives 125; a threshold of 60 then starts the clock at 125, a threshold of
    // 180 at 180.
    const int64_t saved = std::min<int64_t>(state.levelTimeElapsed / 1000, std::numeric_limits<int32_t>::max());
    return std::max(threshold, static_cast<int32_t>(saved));
}

}  // namespace

QuorvexGameplaySystem::QuorvexGameplaySystem(Dependencies d)
    : _playerSystem(std::move(d.playerSystem)),
      _enemySystem(std::move(d.enemySystem)),
      _dropSystem(std::move(d.dropSystem)),
      _waveSystem(std::move(d.waveSystem)),
      _deviceInfoHandler(std::move(d.deviceInfoHandler)),
      _buttonClickedSubscriber(std::move(d.buttonClickedSubscriber)),
      _createHudScreen(std::move(d.createHudScreen)),
      _levelStateStorage(std::move(d.levelStateStorage)),
      _tutorialSystem(std::move(d.tutorialSystem)),
      _timerSystem(std::move(d.timerSystem)),
      _gamePausedPublisher(std::move(d.gamePausedPublisher)),
      _gameResumedPublisher(std::move(d.gameResumedPublisher)),
      _gameFrozenPublisher(std::move(d.gameFrozenPublisher)),
      _gameUnfrozenPublisher(std::move(d.gameUnfrozenPublisher)),
      _questTrackingPublisher(std::move(d.questTrackingPublisher)),
      _pickupItemsConfiguration(std::move(d.pickupItemsConfiguration)),
      _pauseAllSoundsHandler(std::move(d.pauseAllSoundsHandler)),
      _resumeAllSoundsHandler(std::move(d.resumeAllSoundsHandler)),
      _freezeService(std::move(d.freezeService)),
      _sceneSystem(std::move(d.sceneSystem)),
      _gearPresentationConfiguration(std::move(d.gearPresentationConfiguration)),
      _getAllGearsHandler(std::move(d.getAllGearsHandler)) {}

// Play does not repeat this, so the drop system's root and lists carry over from run to run until
// it is called again.
void QuorvexGameplaySystem::Initialize() { _dropSystem->Initialize(); }

std::string QuorvexGameplaySystem::AppVersion() { return _deviceInfoHandler->Invoke({}).appVersion.version; }

// The caller gets the result while it may still be Undefined and has to poll it. Play shares
// ownership, so the object stays valid even if the caller lets go.
std::shared_ptr<QuorvexGameplayResult> QuorvexGameplaySystem::PlayNewLevel(
    std::shared_ptr<PlayerRelatedData> playerRelatedData, std::shared_ptr<LevelRelatedData> levelRelatedData,
    std::shared_ptr<PowerupRelatedData> powerupRelatedData, const std::string& lastBackgroundName,
    std::vector<EquippedGearData> equippedGear, platform::CancellationToken cancellationToken) {
    auto result = std::make_shared<QuorvexGameplayResult>();
    LevelStateGeneratorSource source(std::move(playerRelatedData), std::move(levelRelatedData), std::move(powerupRelatedData),
                                     "New Game", AppVersion());
    // Captures by value, because the detached Play can hold the factory after this call has
    // returned.
    auto factory = [source, lastBackgroundName] {
        LevelState state = source.GetLevelState();
        state.backgroundBundleName = lastBackgroundName;
        return state;
    };
    TaskExtensions::ForgetQuietly(Play(result, factory, true, std::move(equippedGear), std::move(cancellationToken)),
                     ForgetContexts::GameStateQuorvex1);
    return result;
}

// Rebuilds the state from the stored parts and keeps the stored context, then runs with isNewLevel
// false, which skips the GamePlayed quest message and the store at the start.
std::shared_ptr<QuorvexGameplayResult> QuorvexGameplaySystem::PlayExistingLevel(const LevelState& storedLevelState,
                                                                                std::vector<EquippedGearData> equippedGear,
                                                                                platform::CancellationToken cancellationToken) {
    auto result = std::make_shared<QuorvexGameplayResult>();
    LevelStateGeneratorSource source(storedLevelState.playerRelatedData, storedLevelState.levelRelatedData,
                                     storedLevelState.powerupRelatedData, storedLevelState.context, AppVersion());
    // These two values are put back after generation; ClockStartSeconds needs the elapsed
    // milliseconds to continue the level's clock.
    auto factory = [source, analytics = storedLevelState.levelStartAnalyticsData,
                    elapsed = storedLevelState.levelTimeElapsed] {
        LevelState state = source.GetLevelState();
        state.levelStartAnalyticsData = analytics;
        state.levelTimeElapsed = elapsed;
        return state;
    };
    TaskExtensions::ForgetQuietly(Play(result, factory, false, std::move(equippedGear), std::move(cancellationToken)),
                     ForgetContexts::GameStateQuorvex2);
    return result;
}

// Waits until a pass has filled finalLevelState and cleared the flag. With no run in its pass loop
// nobody answers, and the wait goes on until one does or the token is cancelled.
platform::Task<> QuorvexGameplaySystem::ForceUpdateGameResult(platform::CancellationToken cancellationToken) {
    _forceGameResultUpdate = true;
    auto cleared = platform::WaitUntil([this] { return !_forceGameResultUpdate; }, cancellationToken);
    co_await cleared;
}

// The flag wakes the first wait of a pass, and EndRun then prefers this result to the real
// outcome. BeginRun clears both, so a call before a run starts has no effect on it.
void QuorvexGameplaySystem::DebugStopWithResult(LevelResult result) {
    _debugOverrideResult = result;
    _abortRequested = true;
}

// Does nothing until a level state exists. It changes the object Play works on, so later wave
// saves contain the data too.
void QuorvexGameplaySystem::SaveStartAnalyticsData(std::shared_ptr<LevelStartAnalyticsData> data) {
    if (!_currentLevel) return;
    _currentLevel->levelStartAnalyticsData = std::move(data);
    _levelStateStorage->Store(*_currentLevel);
}

std::shared_ptr<LevelStartAnalyticsData> QuorvexGameplaySystem::GetLevelStartAnalyticsData() const {
    return _currentLevel ? _currentLevel->levelStartAnalyticsData : nullptr;
}

// Leaves the result value untouched, so a caller polling for a decision receives the state but
// keeps waiting.
void QuorvexGameplaySystem::PopulateGameResult(QuorvexGameplayResult& result, std::shared_ptr<LevelState> levelState) {
    result.finalLevelState = std::move(levelState);
}

void QuorvexGameplaySystem::OnBossDefeated() {
    if (_currentLevel) _questTrackingPublisher->Publish({QuestTrackingMessage::QuestEventType::BossKilled, 1, 0});
}

// Reached from failed starts as well as from normal ends, at times before the boss subscription of
// this run was made. The movement loop is not stopped here, as it outlives runs.
void QuorvexGameplaySystem::Cleanup() {
    _clickSubscription.Dispose();
    _bossDefeatedSubscription.Dispose();
}

platform::Task<> QuorvexGameplaySystem::WaitFor(std::function<bool()> condition, platform::Phase phase,
                                                platform::CancellationToken token) {
    auto wait = platform::WaitUntil(std::move(condition), phase, token);
    co_await wait;
}

// Finishes for the quit button alone; other clicks are consumed and the wait starts over.
platform::Task<std::string> QuorvexGameplaySystem::GetScreenInput(platform::CancellationToken token) {
    while (true) {
        auto unpaused = platform::WaitWhile([this] { return _isPaused; }, platform::Phase::Update, token);
        co_await unpaused;
        // The pause flag is read again after each wait, since it can change between the condition
        // being met and this coroutine resuming.
        if (_isPaused) continue;
        // A click taken while paused is dropped here.
        _clickMessage.reset();
        auto clicked = platform::WaitUntil([this] { return _clickMessage.has_value(); }, token);
        co_await clicked;
        if (_isPaused) continue;
        // Copied first, because the reset destroys the stored message.
        const ButtonClickedMessage click = *_clickMessage;
        _clickMessage.reset();
        if (click.buttonName == QuitButtonName) co_return click.buttonName;
    }
}

// Drops the button name so the wait fits the list of plain tasks in a pass. Its completion means
// quit, which EndRun reports as CompleteLose unless a result was forced.
platform::Task<> QuorvexGameplaySystem::PlayerInput(platform::CancellationToken token) {
    auto input = GetScreenInput(token);
    co_await input;
}

// Saves the point to resume from once a wave is done. When wave 3 completes, _lastSavedWave
// becomes 3 and currentWave becomes 4, so a resumed level starts at wave 4. If the state already
// says 4, the store is skipped.
platform::Task<> QuorvexGameplaySystem::SaveOnWaveComplete(std::shared_ptr<LevelState> levelState,
                                                           platform::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    auto completed = platform::WaitUntil(
        [this] { return _waveSystem->IsWaveComplete() && _waveSystem->GetCurrentWave() != _lastSavedWave; }, token);
    co_await completed;
    // Set before the task is started again below; a wave that still reads as complete would
    // otherwise be saved twice.
    _lastSavedWave = _waveSystem->GetCurrentWave();
    _questTrackingPublisher->Publish(
        {QuestTrackingMessage::QuestEventType::SurvivalTime, _timerSystem->RoundToMinuteFromCurrentTime(), 0});
    // The level loop's wave save may have written this wave's end already, the same way: once a wave.
    if (levelState->levelRelatedData->currentWave != _lastSavedWave + 1) {
        levelState->levelRelatedData->currentWave = _lastSavedWave + 1;
        // Widened before multiplying, so a long run cannot overflow. 125 seconds are stored as
        // 125000, which ClockStartSeconds divides back.
        levelState->levelTimeElapsed = static_cast<int64_t>(_timerSystem->GetCurrentTimeInSeconds()) * 1000;
        levelState->MarkTimestamp(LevelState::TimePoint(std::chrono::milliseconds(UtcNowMilliseconds())));
        _levelStateStorage->Store(*levelState);
    }
    // The new waiter uses the same pass token, so it stops when Play cancels the pass; the next
    // pass brings its own.
    TaskExtensions::ForgetQuietly(SaveOnWaveComplete(levelState, token), ForgetContexts::QuorvexGameplaySystem4);
}

platform::Task<> QuorvexGameplaySystem::DoPlayerMovementUpdate(platform::CancellationToken token) {
    // Keeps the system alive while the loop is suspended, as the task runs detached.
    const auto self = shared_from_this();
    while (!token.IsCancellationRequested()) {
        _playerSystem->UpdatePlayerMovement();
        // Sleeps until the resume instead of updating the player each frame of the pause.
        if (_isPaused) {
            auto resumed = platform::WaitWhile([this] { return _isPaused; }, platform::Phase::Update, token);
            co_await resumed;
        }
        co_await platform::NextFrame(token);
    }
}

// A forced result comes first, then win or loss. The tutorial call follows the real outcome:
// forcing CompleteWin in an unfinished level still calls OnGameFinished.
void QuorvexGameplaySystem::EndRun(QuorvexGameplayResult& result, const std::shared_ptr<LevelState>& levelState) {
    if (!_isLevelComplete) _tutorialSystem->OnGameFinished();
    result.result = _debugOverrideResult.value_or(_isLevelComplete ? LevelResult::CompleteWin : LevelResult::CompleteLose);
    result.finalLevelState = levelState;
    Cleanup();
}

platform::Task<> QuorvexGameplaySystem::Play(std::shared_ptr<QuorvexGameplayResult> result, LevelStateFactory factory,
                                             bool isNewLevel, std::vector<EquippedGearData> equippedGear,
                                             platform::CancellationToken outerToken) {
    // The task is detached, so this reference keeps the members valid across every suspension
    // below.
    const auto self = shared_from_this();
    // Fires when the caller cancels or when the system itself is torn down.
    auto levelCts = platform::CancellationTokenSource::CreateLinkedTokenSource({outerToken, _destroyCts.Token()});
    const platform::CancellationToken levelToken = levelCts.Token();
    if (!BeginRun(*result)) co_return;
    const auto levelState = CreateLevelState(factory, isNewLevel);
    if (!SetUpPlayer(*result, levelState, equippedGear, levelToken)) co_return;
    StartLevelSystems(levelState, isNewLevel, levelToken);

    // A source of its own lets the opening be cut short without cancelling the level.
    platform::CancellationTokenSource showCts;
    auto showLinked = platform::CancellationTokenSource::CreateLinkedTokenSource({showCts.Token(), levelToken});
    const platform::CancellationToken showToken = showLinked.Token();
    platform::Task<> showTask = ShowHud(showToken);
    if (!isNewLevel) _tutorialSystem->UpdateTutorial(levelState, levelToken);

    // While this is set PauseLevel is ignored; ForcePause still works.
    _animatingUI = true;
    {
        auto endRequested = WaitFor([this] { return _endLevelRequested; }, platform::Phase::Update, showToken);
        // Cancellation is swallowed here, outside the try block. The check at the top of the loop
        // raises it again where it is caught and turned into Abort.
        auto opening = platform::SuppressCancellationThrow(
            platform::WhenAny(std::vector<platform::Task<>>{showTask, endRequested}));
        co_await opening;
        // Stops whichever side lost: the animation after an early end request, or the request wait
        // after a finished animation.
        showCts.Cancel();
    }
    _animatingUI = false;

    bool cancelled = false;
    try {
        // A stop or end request made during the opening skips the loop and goes straight to
        // EndRun.
        while (!_isLevelComplete && !_abortRequested && !_endLevelRequested) {
            levelToken.ThrowIfCancellationRequested();
            // Each pass has its own source, so its waits can be ended without touching the level
            // token.
            platform::CancellationTokenSource passSource;
            auto passLinked =
                platform::CancellationTokenSource::CreateLinkedTokenSource({levelToken, passSource.Token()});
            const platform::CancellationToken passToken = passLinked.Token();
            auto race = platform::WhenAny(PassWaits(levelState, passToken));
            const int32_t winner = co_await race;
            // The losing waits must end before the next pass adds new ones; a leftover input wait
            // would compete for the same click message.
            passSource.Cancel();
            if (PassEndsRun(winner, *result, levelState, levelToken)) break;
        }
    } catch (const platform::OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled) {
        _tutorialSystem->OnGameFinished();
        result->result = LevelResult::Abort;
        GameLogger::LogInformation("[QuorvexGameplaySystem] : Cancelled level.");
        Cleanup();
        co_return;
    }
    EndRun(*result, levelState);
}

// False means the result is already Abort and the subscription is released, so Play has only to
// return.
bool QuorvexGameplaySystem::BeginRun(QuorvexGameplayResult& result) {
    _clickSubscription =
        _buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { HandleMenuButtonClick(message); });

    _hudScreen = _createHudScreen ? _createHudScreen() : nullptr;
    if (!_hudScreen) {
        // The level flow waits for a decided result, so a run that cannot start must still give one.
        GameLogger::LogError("[QuorvexGameplaySystem] : The level HUD could not be created.");
        result.result = LevelResult::Abort;
        Cleanup();
        return false;
    }
    // A forced result belongs to one run only.
    _debugOverrideResult.reset();
    _abortRequested = false;
    _joystick = _hudScreen->GetJoystick();
    _isPaused = false;
    _endLevelRequested = false;
    return true;
}

// Calls the factory once and resets the progress of the previous run. _lastSavedWave at 0 means no
// wave saved yet, so saving relies on wave numbers above 0.
std::shared_ptr<LevelState> QuorvexGameplaySystem::CreateLevelState(const LevelStateFactory& factory, bool isNewLevel) {
    auto levelState = std::make_shared<LevelState>(factory());
    _isLevelComplete = false;
    _lastSavedWave = 0;
    levelState->levelStartTime = UtcNowMilliseconds();
    if (isNewLevel) {
        levelState->levelTimeElapsed = 0;
        _questTrackingPublisher->Publish({QuestTrackingMessage::QuestEventType::GamePlayed, 1, 0});
    }
    // Shares the object with Play instead of copying it, which lets SaveStartAnalyticsData and the
    // wave saves write to one state.
    _currentLevel = levelState;
    _levelContext = levelState->context;
    return levelState;
}

// Injects the joystick, state and HUD before Initialize, then equips the gear. False tells Play to
// stop, with the subscriptions already released.
bool QuorvexGameplaySystem::SetUpPlayer(QuorvexGameplayResult& result, const std::shared_ptr<LevelState>& levelState,
                                        const std::vector<EquippedGearData>& equippedGear,
                                        const platform::CancellationToken& levelToken) {
    const std::vector<PlayerStateGearData> ownedGears = _getAllGearsHandler->Invoke({}).gears;
    const auto weaponAssetId = GearSetup::FindWeaponAssetId(equippedGear, ownedGears);
    // Without an equipped weapon that can be matched, an empty id is passed on.
    _playerSystem->Inject(_joystick, levelState, weaponAssetId.value_or(std::string()), _hudScreen);
    _playerSystem->Initialize(_levelContext);
    if (levelToken.IsCancellationRequested()) {
        Cleanup();
        return false;
    }
    try {
        const auto playerView = _sceneSystem->GetPlayerView();
        GearSetup::SetUpGearAndStartCombat(equippedGear, ownedGears, *_gearPresentationConfiguration, *playerView,
                                           *_playerSystem, levelToken);
    } catch (const platform::Exception& error) {
        // A player without a weapon cannot fight: the run ends with a decided result instead of
        // failing unseen while the level goes on without its systems.
        GameLogger::LogError(error.Message());
        result.result = LevelResult::Abort;
        Cleanup();
        return false;
    }
    return true;
}

// Runs after the player is ready. The timer and enemy system receive the HUD of this run before
// they start, so they do not work with the one from a previous run.
void QuorvexGameplaySystem::StartLevelSystems(const std::shared_ptr<LevelState>& levelState, bool isNewLevel,
                                              const platform::CancellationToken& levelToken) {
    _timerSystem->Inject(_hudScreen);
    _timerSystem->StartTimer(ClockStartSeconds(*levelState, isNewLevel), levelToken);
    // One loop per scope: it outlives runs and ends with Dispose.
    if (!_movementLoopRunning) {
        // Set before the start, so a second run on this system does not add a second loop that
        // moves the player twice a frame.
        _movementLoopRunning = true;
        TaskExtensions::ForgetQuietly(DoPlayerMovementUpdate(_destroyCts.Token()), ForgetContexts::QuorvexGameplaySystem1);
    }
    _enemySystem->Inject(_hudScreen, levelState);
    _enemySystem->InjectBombEffectPrefab(_pickupItemsConfiguration ? _pickupItemsConfiguration->bombEffectPrefab
                                                                     : platform::ObjectRef<platform::GameObject>());
    TaskExtensions::ForgetQuietly(_enemySystem->StartEnemySpawnEventsLoop(levelToken), ForgetContexts::QuorvexGameplaySystem3);
    _bossDefeatedSubscription = _enemySystem->SubscribeOnBossDefeated([this] { OnBossDefeated(); });
    TaskExtensions::ForgetQuietly(_enemySystem->StartSwarmSpawnLoop(levelToken), ForgetContexts::QuorvexGameplaySystem6);
    // A resumed level keeps its existing save at this point; a new one has to be stored now to be
    // resumable before its first wave ends.
    if (isNewLevel) {
        levelState->MarkTimestamp(LevelState::TimePoint(std::chrono::milliseconds(UtcNowMilliseconds())));
        _levelStateStorage->Store(*levelState);
    }
}

// The returned task finishes even when showToken is cancelled. In the hidden mode the HUD is
// locked away but the joystick stays active, so the level can be played, and the opening has
// nothing to wait for.
platform::Task<> QuorvexGameplaySystem::ShowHud(const platform::CancellationToken& showToken) {
    if (_showHudInitially)
        return platform::Task<>(platform::SuppressCancellationThrow(_hudScreen->ShowAllAnimated(showToken)));
    platform::Task<> shown = Completed();
    _hudScreen->SetLockHudHidden(true);
    _hudScreen->SetHudContentVisible(false);
    if (_joystick) _joystick->SetActive(true);
    return shown;
}

// The position in this list is the contract with PassEndsRun, which switches on the winner's
// index: 0 stop, 1 end request, 2 quit, 3 forced update, 4 wave saved, 5 won, 6 lost, 7 dead but
// not lost. Insert nothing in the middle without renumbering the cases.
std::vector<platform::Task<>> QuorvexGameplaySystem::PassWaits(const std::shared_ptr<LevelState>& levelState,
                                                               const platform::CancellationToken& passToken) {
    std::vector<platform::Task<>> waits;
    waits.reserve(8);
    waits.push_back(WaitFor([this] { return _abortRequested; }, platform::Phase::Update, passToken));
    waits.push_back(WaitFor([this] { return _endLevelRequested; }, platform::Phase::Update, passToken));
    waits.push_back(PlayerInput(passToken));
    // Polled at the end of the frame, whereas the other WaitFor conditions are polled in Update.
    waits.push_back(WaitFor([this] { return _forceGameResultUpdate; }, platform::Phase::EndOfFrame, passToken));
    waits.push_back(SaveOnWaveComplete(levelState, passToken));
    waits.push_back(WaitFor([this] { return _enemySystem->IsGameWon(); }, platform::Phase::Update, passToken));
    waits.push_back(WaitFor([this] { return _playerSystem->IsGameLost(); }, platform::Phase::Update, passToken));
    // The second half keeps this apart from the lost case. While the player stays in this state a
    // following pass can finish on it again, so its handling must bear repetition.
    waits.push_back(WaitFor([this] { return _playerSystem->IsPlayerDeadLogically() && !_playerSystem->IsGameLost(); },
                            platform::Phase::Update, passToken));
    return waits;
}

// Returns true to leave the loop. Cases that end the run also settle _isLevelComplete where
// needed, which EndRun turns into win or loss.
bool QuorvexGameplaySystem::PassEndsRun(int32_t winner, QuorvexGameplayResult& result,
                                        const std::shared_ptr<LevelState>& levelState,
                                        const platform::CancellationToken& levelToken) {
    switch (winner) {
        case 1:
            // The win and the end request can come true together while the race names one winner;
            // this check keeps the win.
            if (_enemySystem->IsGameWon()) _isLevelComplete = true;
            return true;
        case 3:
            // Filled before the flag is cleared, because clearing it releases
            // ForceUpdateGameResult and its caller may read the state next.
            PopulateGameResult(result, levelState);
            _forceGameResultUpdate = false;
            return false;
        // The wave task has done its saving by now, so a new pass is all that is needed.
        case 4: return false;
        case 5: _isLevelComplete = true; return true;
        case 6: _isLevelComplete = false; return true;
        case 7:
            // Input is stopped while the death is handled, and the loop goes on until the game
            // counts as lost or another wait ends it.
            if (_joystick) {
                _joystick->StopJoystick();
                _joystick->SetActive(false);
            }
            if (_tutorialSystem->IsInputValid(std::string(), levelToken))
                _tutorialSystem->UpdateTutorial(levelState, levelToken);
            return false;
        // Covers stop and quit. _isLevelComplete is still false here, so without a forced result
        // the run ends as CompleteLose.
        default: return true;
    }
}

// Does no check of its own; both callers return early when already paused. The flag comes first,
// as the input and movement loops poll it.
void QuorvexGameplaySystem::PauseSteps() {
    _isPaused = true;
    _gamePausedPublisher->Publish({});
    _playerSystem->OnPause();
    _pauseAllSoundsHandler->Invoke({});
    if (_hudScreen) _timerSystem->StopTimer();
    platform::Runtime::Current().SetTimeScale(0);
}

void QuorvexGameplaySystem::PauseLevel() {
    if (_isPaused || _animatingUI) return;
    PauseSteps();
}

// Differs from PauseLevel in that it also pauses while the HUD is opening.
void QuorvexGameplaySystem::ForcePause() {
    if (_isPaused) return;
    PauseSteps();
}

// Shared by resume and unfreeze: the clock stays stopped during a boss fight. It runs on the
// system's own token, not on that of the run.
void QuorvexGameplaySystem::PlayTimerUnlessBossFight() {
    if (_hudScreen && !_enemySystem->IsBossFightActive()) {
        TaskExtensions::ForgetQuietly(_timerSystem->PlayTimer(_destroyCts.Token()), ForgetContexts::GameStateQuorvex5);
    }
}

// Undoes the steps of PauseSteps and restores the time scale last. There is no early return, so a
// call on a running level repeats each step.
void QuorvexGameplaySystem::ResumeLevel() {
    _isPaused = false;
    _gameResumedPublisher->Publish({});
    _playerSystem->OnResume();
    _resumeAllSoundsHandler->Invoke({});
    PlayTimerUnlessBossFight();
    platform::Runtime::Current().SetTimeScale(1);
}

// Stops the clock but leaves the time scale and _isPaused alone, so input and player movement go
// on. The check keeps a second call from publishing the message again.
void QuorvexGameplaySystem::FreezeLevel() {
    if (_freezeService->IsFrozen()) return;
    _freezeService->Freeze();
    _gameFrozenPublisher->Publish({});
    if (_hudScreen) _timerSystem->StopTimer();
}

// Does nothing unless frozen, so the clock is not started by a stray call.
void QuorvexGameplaySystem::UnfreezeLevel() {
    if (!_freezeService->IsFrozen()) return;
    _freezeService->Unfreeze();
    _gameUnfrozenPublisher->Publish({});
    PlayTimerUnlessBossFight();
}

}  // namespace quorvex
