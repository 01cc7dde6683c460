/*
 * Runs the main loop of a level: it waits for the first of several gameplay conditions, handles
 * it, then starts waiting again until a result exists or the token is cancelled. PlayGame drives
 * this through RaceWaits, which returns the index of the winning wait, and RunBranch, which maps
 * that index to a handler. Handlers that open an overlay pause the level, await the pushed state
 * and then resume, so nothing else is raced while one is open. The FTUE flags, the trial flag and
 * the set of already triggered secrets change what a handler does. Health changes and app lifetime
 * events arrive outside the loop, and the heartbeat warning runs as a separate task with its own
 * cancellation source.
 */
#include <exception>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

#include "Constants/GameStateNames.h"
#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/Powerups/PowerupRelatedData.h"
#include "Data/ResourceType.h"
#include "Game/Enemies/IEnemyIntroSystem.h"
#include "Game/Enemies/IEnemySystem.h"
#include "Game/Enemies/IWaveSystem.h"
#include "Game/Level/Gameplay/QuorvexGameplaySystem.h"
#include "Game/Level/IPlayerCollectingSystem.h"
#include "Game/Level/IPlayerSystem.h"
#include "Game/LevelScreens/Hud/QuorvexHudScreen.h"
#include "Game/LevelScreens/Level/GameStateQuorvex.h"
#include "Game/LevelScreens/States/GameStateEnemyIntro.h"
#include "Game/LevelScreens/States/GameStateHeartbeatWarning.h"
#include "Game/LevelScreens/States/GameStatePause.h"
#include "Game/LevelScreens/States/GameStateRaidsLockedPowerupChoice.h"
#include "Game/LevelScreens/States/GameStateRevive.h"
#include "Game/Player/IPlayerInventorySystem.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/Player/IPlayerWallet.h"
#include "Game/Powerups/IPlayerPowerupSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// The values are positions in the vector built by RaceWaits, because the winner comes back as an
// index. Adding or moving a wait means changing the push order there and the switch in RunBranch
// together.
enum Wait : int32_t {
    GameResult = 0,
    Input = 1,
    WaveCompletion = 2,
    PowerupSelectionRecovery = 3,
    LuckyChestInteraction = 4,
    PlayerDeathAnimationEnd = 5,
    ReRollPowerupSelectionScreen = 6,
    EnemyIntroduction = 7,
    SecretTriggers = 8,
};

// These ids go into _triggeredSecrets and to the secret-found overlay. The quit secret is raised
// only from TryEndLevel, while the other two can also be raised during play by
// CheckSecretConditions.
constexpr int32_t QuitSecret = 1;
constexpr int32_t ChestsSecret = 3;
constexpr int32_t HealthPacksSecret = 4;

// One per-frame wait of the race; the condition is polled in the update phase.
Task<> PollUntil(std::function<bool()> condition, CancellationToken token) {
    // The condition is taken by value so the suspended coroutine owns the lambda and its captures
    // for as long as it polls.
    auto wait = platform::WaitUntil(std::move(condition), platform::Phase::Update, std::move(token));
    co_await wait;
}

}  // namespace

Task<> GameStateQuorvex::PlayGame(std::shared_ptr<QuorvexGameplayResult> gameResult, CancellationToken token) {
    AnalyticsSetPropertyRequest played;
    played.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    played.properties["has_played_gameplay"] = std::string("True");
    _deps.analyticsSetProperty->Invoke(played);

    // Race and handler strictly alternate: while a handler is awaited, no condition is polled. One
    // that becomes true in the meantime is seen by the next race only if it still holds then.
    while (!token.IsCancellationRequested()) {
        const int32_t winner = co_await RaceWaits(gameResult, token);
        // A negative winner means the race was cancelled. A GameResult win needs no handler, since
        // the result has already been set by the time its wait completes.
        if (winner < 0 || winner == GameResult) break;
        co_await RunBranch(winner, token);
    }
}

Task<int32_t> GameStateQuorvex::RaceWaits(std::shared_ptr<QuorvexGameplayResult> gameResult, CancellationToken token) {
    // The losing waits need a token of their own, so that they can be stopped after each round
    // without cancelling the caller's token. Linking still lets the caller's cancellation end the
    // whole race.
    auto pass = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    const CancellationToken passToken = pass.Token();
    // A tap stored while the previous branch ran is not acted on.
    _lastButtonEvent.reset();
    auto systems = _systems;
    std::vector<Task<>> waits;
    // A null result counts as finished, so PlayGame leaves at once instead of waiting on something
    // that can never change.
    waits.push_back(PollUntil([gameResult] { return !gameResult || gameResult->result != LevelResult::Undefined; }, passToken));
    waits.push_back(PollUntil([this] { return _lastButtonEvent.has_value(); }, passToken));
    // A player who is logically dead blocks wave completion, so clearing the last enemy while
    // dying leads to the death branch and not to the next wave.
    waits.push_back(PollUntil(
        [systems] { return systems.waveSystem->IsWaveComplete() && !systems.playerSystem->IsPlayerDeadLogically(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.playerPowerupSystem->HasRecoveryFlow(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.playerCollectingSystem->HadPlayerInteractedWithLuckyChest(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.playerSystem->DidPlayerDeathAnimationFinish(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.playerPowerupSystem->ShouldReRollPowerupSelectionScreen(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.enemyIntroSystem->IsReadyForIntroNewEnemy(); }, passToken));
    // This optional wait must stay last. In a trial it is left out, and the indices 0 to 7 of the
    // other waits keep their meaning.
    if (!context().isTrial) {
        waits.push_back(PollUntil(
            [this] {
                auto secret = CheckSecretConditions();
                // The wait yields only a bool, so the id is handed to HandleSecret through this
                // member.
                if (secret) _lastTriggeredSecretId = *secret;
                return secret.has_value();
            },
            passToken));
    }
    // Cancellation comes back as a flag instead of an exception, which lets the cleanup below run
    // on that path as well.
    auto [cancelled, winner] = co_await platform::SuppressCancellationThrow(platform::WhenAny(std::move(waits)));
    // Without this cancel, the losing polls of every round would keep running each frame beside
    // those of the next round.
    pass.Cancel();
    pass.Dispose();
    co_return cancelled ? -1 : winner;
}

Task<> GameStateQuorvex::RunBranch(int32_t winner, CancellationToken token) {
    switch (winner) {
        case Input: co_await HandleInput(token); break;
        case WaveCompletion: co_await HandleWaveCompleted(token); break;
        case PowerupSelectionRecovery: co_await HandlePowerupRecovery(token); break;
        case LuckyChestInteraction: co_await HandleLuckyChest(token); break;
        case PlayerDeathAnimationEnd: co_await HandleDeathAnimationEnded(token); break;
        case ReRollPowerupSelectionScreen: co_await HandleReRoll(token); break;
        case EnemyIntroduction: co_await HandleEnemyIntroduction(token); break;
        case SecretTriggers: co_await HandleSecret(token); break;
        default: break;
    }
}

Task<> GameStateQuorvex::HandleInput(CancellationToken token) {
    if (!_lastButtonEvent) co_return;
    // A copy is taken because the stored event can be replaced by a new tap while the handler is
    // suspended.
    const ButtonClickedMessage tap = *_lastButtonEvent;
    co_await ProcessUserInput(tap.screenName, tap.buttonName, token);
}

Task<bool> GameStateQuorvex::ProcessUserInput(std::string, std::string buttonName, CancellationToken token) {
    if (buttonName == "CloseButton") co_return true;
    if (buttonName == "QuorvexPauseButton" || buttonName == "BackButton") co_await EnqueuePauseState(token);
    co_return false;
}

// Pauses the level for as long as the pause state is open. A normal close restores joystick and
// level, while a quit request goes on to TryEndLevel without resuming first.
Task<> GameStateQuorvex::EnqueuePauseState(CancellationToken token) {
    _systems.gameplaySystem->PauseLevel();
    SuspendJoystick();
    GameStatePauseContext pause;
    pause.gameplayScreenSystem = _systems.screenSystem;
    // The context is moved into the push below, so the shared quit flag has to be picked up
    // beforehand to be readable afterwards.
    auto quit = pause.wasQuitRequested;
    co_await _deps.gameManager->EnqueuePushState<GameStatePause>(std::move(pause), token);
    if (!*quit) {
        ReactivateJoystick();
        _systems.gameplaySystem->ResumeLevel();
        co_return;
    }
    co_await TryEndLevel(token);
}

// Shows the secrets still due when the player quits, then ends the level. Trials skip the secrets
// and go straight to the ending.
Task<> GameStateQuorvex::TryEndLevel(CancellationToken token) {
    if (!context().isTrial) {
        auto level = _systems.gameplaySystem->GetCurrentLevelState();
        // The counts are strict limits: 49 chests do not qualify and 50 do, and in the same way 15
        // health packs are needed. CheckSecretConditions repeats both numbers, so change them
        // together.
        const bool chests = level && level->playerRelatedData->chestsCollectedThisRun > 49;
        const bool healthPacks = level && level->playerRelatedData->healthPacksCollectedThisRun > 14;
        // The quit secret holds unconditionally, so the first quit of a non-trial run shows it. Up
        // to three overlays can follow one another here, each awaited before the next.
        for (auto [secret, holds] : {std::pair{QuitSecret, true}, std::pair{ChestsSecret, chests}, std::pair{HealthPacksSecret, healthPacks}}) {
            if (!holds || _triggeredSecrets.count(secret)) continue;
            // Marked before the overlay is awaited, so the secret counts as triggered even if the
            // push does not complete.
            _triggeredSecrets.insert(secret);
            _systems.gameplaySystem->PauseLevel();
            co_await PushSecretFound(secret, token);
            _systems.gameplaySystem->ResumeLevel();
        }
    }
    // The result is updated and awaited before the level is ended.
    co_await _systems.gameplaySystem->ForceUpdateGameResult(token);
    _systems.gameplaySystem->EndLevel();
}

Task<> GameStateQuorvex::PushSecretFound(int32_t secretId, CancellationToken token) {
    if (!_deps.overlays.secretFound) throw platform::InvalidOperationException("The level cannot show the secret-found overlay");
    co_await _deps.overlays.secretFound(secretId, token);
}

// Saves progress, then either declares the win or starts the next wave, and finally offers a
// power-up if the finished wave earns one. While ftue.first is unset, it returns after starting
// the wave and offers nothing.
Task<> GameStateQuorvex::HandleWaveCompleted(CancellationToken token) {
    const FtueFlags ftue = ReadFtueFlags();
    if (!ftue.first) {
        if (auto* hud = Hud()) {
            hud->SetHudContentVisible(false);
            if (auto joystick = hud->GetJoystick()) joystick->SetActive(true);
        }
    }
    const int32_t wave = _systems.waveSystem->GetCurrentWave();
    // The mode is named after the wave about to start: finishing wave 2 switches on wave 3 mode,
    // and finishing wave 4 switches on wave 5 mode. HandleDeathAnimationEnded switches them off
    // again.
    if (!ftue.first && wave == 2) {
        SetPlayerInvincible(false);
        SetWave3Mode(true);
    }
    if (wave == 4 && !ftue.second) {
        SetPlayerInvincible(false);
        SetWave5Mode(true);
    }
    if (auto level = _systems.gameplaySystem->GetCurrentLevelState()) {
        // The next wave is stored before the win check. After the last of 10 waves the saved value
        // is therefore 11, and code reading it must accept a number above the total.
        level->levelRelatedData->currentWave = wave + 1;
        level->MarkTimestamp(LevelState::TimePoint(std::chrono::milliseconds(platform::DateTime::UtcNow().ToUnixMilliseconds())));
        _deps.levelStateStorage->Store(*level);
    }
    // With 10 waves in total, finishing wave 9 gives 10 < 10, which is false, so wave 10 starts.
    // Finishing wave 10 gives 10 < 11 and the game is won.
    if (_systems.waveSystem->GetTotalWaves() < wave + 1) {
        _systems.enemySystem->SetGameWon(true);
        _systems.gameplaySystem->EndLevel();
        co_return;
    }
    co_await _systems.enemySystem->StartChapterWave(wave + 1, token);
    if (!ftue.first) co_return;

    // The wave number is read again after StartChapterWave, not taken from the local above, so it
    // relies on the wave system having already moved on to the new wave.
    const int32_t completed = _systems.waveSystem->GetCurrentWave() - 1;
    const bool unrewardable = _systems.waveSystem->IsWaveUnrewardable(completed);
    const bool offer = context().isTrial ? ShouldShowPowerupThisTrialWave(completed) : true;
    // An unrewardable wave ends here for trials and normal runs alike, before either the selection
    // or the locked-choice notice can appear.
    if (unrewardable) co_return;
    if (offer) {
        BeginOverlay();
        co_await PushPowerupSelection(false, _systems.playerPowerupSystem->IsButtonReRollActive(), token);
        RefreshHudAfterPowerupChoice();
        ResumeLevelAndJoystick();
        co_return;
    }
    co_await ShowRaidsLockedPowerupChoice(token);
}

Task<> GameStateQuorvex::ShowRaidsLockedPowerupChoice(CancellationToken token) {
    GameStateRaidsLockedPowerupChoiceContext notice{_systems.screenSystem};
    co_await _deps.gameManager->EnqueuePushState<GameStateRaidsLockedPowerupChoice>(std::move(notice), token);
}

// Pairs with ResumeLevelAndJoystick, which undoes both steps in reverse order. Each handler calls
// that itself once its overlay has closed.
void GameStateQuorvex::BeginOverlay() {
    SuspendJoystick();
    _systems.gameplaySystem->PauseLevel();
}

Task<> GameStateQuorvex::PushPowerupSelection(bool isRecoveryFlow, bool shouldShowReRollButton, CancellationToken token) {
    if (!_deps.overlays.powerupSelection)
        throw platform::InvalidOperationException("The level cannot show the power-up selection overlay");
    GameStatePowerUpSelectionContext selection{_systems.screenSystem, isRecoveryFlow, shouldShowReRollButton};
    co_await _deps.overlays.powerupSelection(std::move(selection), token);
}

void GameStateQuorvex::RefreshHudAfterPowerupChoice() {
    auto* hud = Hud();
    auto level = _systems.gameplaySystem->GetCurrentLevelState();
    if (hud && level) {
        if (auto bar = hud->GetWaveProgressBar()) bar->SetTierText(std::to_string(level->playerRelatedData->playerCurrentTier));
    }
    // The progress reset is passed the HUD screen, so it is skipped when there is none.
    if (hud) _systems.waveSystem->ResetWaveProgress(_systems.gameplaySystem->GetHudScreen());
}

void GameStateQuorvex::ResumeLevelAndJoystick() {
    _systems.gameplaySystem->ResumeLevel();
    ReactivateJoystick();
}

Task<> GameStateQuorvex::HandlePowerupRecovery(CancellationToken token) {
    if (!ReadFtueFlags().first) {
        if (auto* hud = Hud()) {
            hud->SetHudContentVisible(false);
            if (auto joystick = hud->GetJoystick()) joystick->SetActive(true);
        }
        co_return;
    }
    auto gameplay = _systems.gameplaySystem;
    // BeginOverlay pauses the level straight away, so a recovered selection first waits until the
    // gameplay system accepts a pause.
    if (!gameplay->CanPause()) {
        auto canPause = platform::WaitUntil([gameplay] { return gameplay->CanPause(); }, platform::Phase::Update, token);
        co_await canPause;
    }
    BeginOverlay();
    // The first argument marks this as a recovery, unlike the selection after a wave, which passes
    // false.
    co_await PushPowerupSelection(true, _systems.playerPowerupSystem->IsButtonReRollActive(), token);
    RefreshHudAfterPowerupChoice();
    ResumeLevelAndJoystick();
}

Task<> GameStateQuorvex::HandleLuckyChest(CancellationToken token) {
    // Checked before BeginOverlay, so a missing overlay throws while the level is still running
    // and the joystick is still active.
    if (!_deps.overlays.luckyChest) throw platform::InvalidOperationException("The level cannot show the lucky-chest overlay");
    BeginOverlay();
    GameStateLuckyChestContext chest{_systems.screenSystem};
    co_await _deps.overlays.luckyChest(std::move(chest), token);
    // The race polls this system for a chest interaction, so the reset has to happen before the
    // handler returns. Otherwise the same chest could win the next round again.
    _systems.playerCollectingSystem->ResetLuckyChest();
    ResumeLevelAndJoystick();
}

// Only sets the flag on the player system. It does not stop the loop, which ends when the gameplay
// result changes or the token is cancelled.
void GameStateQuorvex::MarkGameLost() { _systems.playerSystem->SetGameLost(true); }

// Leaves the tutorial modes first, then decides between losing and offering a revive. Every check
// that rules out a revive marks the game lost and returns, so the revive state is pushed only when
// all of them pass.
Task<> GameStateQuorvex::HandleDeathAnimationEnded(CancellationToken token) {
    const FtueFlags ftue = ReadFtueFlags();
    if (ftue.first) {
        if (!ftue.second) {
            SetPlayerInvincible(false);
            SetWave5Mode(false);
        }
    } else {
        // A death before ftue.first is set also shows the comic. The level is resumed after it,
        // and the revive checks below still apply.
        SetPlayerInvincible(false);
        SetWave3Mode(false);
        if (auto* hud = Hud()) hud->SetHudVisible(true);
        if (!_deps.overlays.deathComic) throw platform::InvalidOperationException("The level cannot show the death comic");
        BeginOverlay();
        ComicStateContext comic{_systems.screenSystem, _deps.transitionScreen};
        co_await _deps.overlays.deathComic(std::move(comic), token);
        _deps.gameAnalyticsSystem->Report("has_seen_comic", AnyMap{{"comic_name", std::string("ftue_death_comic")}});
        ResumeLevelAndJoystick();
    }

    // Chapter 0 offers no revive, so a death there is final.
    if (_deps.playerStateSystem->GetCurrentLiveChapter() == 0) {
        MarkGameLost();
        co_return;
    }
    // The game scope resolves these optionally: without them no revive can be offered and no ad is ready.
    if (!_deps.globalDataSource || !_deps.getReviveTimes) {
        MarkGameLost();
        co_return;
    }
    const GameGlobalData global = _deps.globalDataSource->GetData(0);
    if (!global.isReviveFeatureEnabled) {
        MarkGameLost();
        co_return;
    }
    const int32_t revivesLeft = _deps.getReviveTimes->Invoke(PlayerStateGetReviveTimesRequest{}).reviveTimes;
    if (revivesLeft < 1) {
        MarkGameLost();
        co_return;
    }
    // Without an inventory system or wallet the balance counts as 0, which leaves a ready ad as
    // the way to revive unless no tokens are required.
    auto wallet = _deps.playerInventorySystem ? _deps.playerInventorySystem->GetWallet(ResourceType::ReviveTokens) : nullptr;
    const int64_t balance = wallet ? wallet->GetTotalAmount() : 0;
    const bool adReady = _deps.adSystemRequests &&
                         static_cast<platform::IRequestHandler<IsRewardAdAvailableRequest, IsRewardAdAvailableResponse>&>(*_deps.adSystemRequests)
                               .Invoke(IsRewardAdAvailableRequest{})
                               .IsAvailable;
    // One means of payment is enough. With 3 tokens required and a balance of 2, the revive is
    // still offered if an ad is ready; with no ad, the game is lost.
    if (!adReady && balance < global.reviveTokensRequired) {
        MarkGameLost();
        co_return;
    }

    GameStateReviveContext revive;
    revive.gameplayScreenSystem = _systems.screenSystem;
    revive.reviveTokenBalance = static_cast<int32_t>(balance);
    revive.reviveTokenRequired = global.reviveTokensRequired;
    // The result object is shared with the revive state. The pointer is taken before the context
    // is moved away, so the player's choice can be read after the push returns.
    auto result = revive.result;
    BeginOverlay();
    co_await _deps.gameManager->EnqueuePushState<GameStateRevive>(std::move(revive), token);
    if (result->didPlayerRevive) {
        _systems.playerSystem->RevivePlayer(static_cast<float>(ReviveHealthPercent));
        _systems.enemySystem->KillAllEnemies(false);
        // Stores the count read before the overlay opened, less one: with 2 revives left, 1 is
        // written. Ad and token revives both use one up.
        _deps.updateReviveTimes->Invoke(PlayerStateUpdateReviveTimesRequest{revivesLeft - 1});
        // Tokens are spent only after the player has really revived and only if no ad was used. A
        // transaction that returns no handle is not completed.
        if (!result->didUseAd && wallet) {
            const int64_t required = global.reviveTokensRequired;
            if (auto handle = wallet->BeginTransaction(TransactionDetailsHelper::Spend(required, required, ReviveSpendSource)))
                handle->Complete();
        }
        _systems.playerSystem->SetWeaponState(true);
        ResumeLevelAndJoystick();
    } else if (result->didPlayerRefuseRevive) {
        // A refused revive keeps the level paused and the joystick suspended, since the game is
        // now lost.
        MarkGameLost();
        _systems.playerSystem->SetWeaponState(false);
    }
}

Task<> GameStateQuorvex::HandleReRoll(CancellationToken token) {
    _systems.gameplaySystem->PauseLevel();
    // The saved offer is the one being re-rolled: emptied, the choice draws a fresh one. Pushed as a
    // recovery, the choice leaves the tier where the re-rolled one put it.
    if (auto level = _systems.gameplaySystem->GetCurrentLevelState()) level->powerupRelatedData->presentedPowerupIDList.clear();
    co_await PushPowerupSelection(true, false, token);
    _systems.gameplaySystem->ResumeLevel();
    // Clears the request that the re-roll wait polls. It comes last, after the new selection has
    // closed and before the next race begins.
    _systems.playerPowerupSystem->HandleReRollPowerupSelectionScreen(false);
}

Task<> GameStateQuorvex::HandleEnemyIntroduction(CancellationToken token) {
    BeginOverlay();
    GameStateEnemyIntroContext intro{_systems.screenSystem, _systems.enemyIntroSystem};
    co_await _deps.gameManager->EnqueuePushState<GameStateEnemyIntro>(std::move(intro), token);
    ResumeLevelAndJoystick();
}

Task<> GameStateQuorvex::HandleSecret(CancellationToken token) {
    const int32_t secret = _lastTriggeredSecretId;
    // Recorded before the overlay opens, because CheckSecretConditions tests this set and would
    // otherwise report the same secret in the next race.
    _triggeredSecrets.insert(secret);
    BeginOverlay();
    co_await PushSecretFound(secret, token);
    ResumeLevelAndJoystick();
}

// Polled in the update phase during each non-trial race, and it reports at most one id per call. A
// level state that does not exist yet simply means no secret.
std::optional<int32_t> GameStateQuorvex::CheckSecretConditions() {
    auto level = _systems.gameplaySystem ? _systems.gameplaySystem->GetCurrentLevelState() : nullptr;
    if (!level) return std::nullopt;
    const std::vector<int32_t> stored = StoredSecrets();
    const auto isStored = [&](int32_t id) { return std::find(stored.begin(), stored.end(), id) != stored.end(); };
    if (!_triggeredSecrets.count(ChestsSecret)) {
        if (isStored(ChestsSecret)) return std::nullopt;
        if (level->playerRelatedData->chestsCollectedThisRun > 49) return ChestsSecret;
    }
    if (!_triggeredSecrets.count(HealthPacksSecret) && !isStored(HealthPacksSecret) &&
        level->playerRelatedData->healthPacksCollectedThisRun > 14)
        return HealthPacksSecret;
    return std::nullopt;
}

void GameStateQuorvex::OnPlayerHealthChanged(float currentHealth, float maxHealth) {
    // Zero or negative health is ignored altogether, so a death neither starts nor cancels the
    // warning and leaves the last percentage as it was. The check on the maximum also prevents a
    // division by zero.
    if (currentHealth <= 0 || maxHealth <= 0) return;
    const float fraction = currentHealth / maxHealth;
    if (fraction <= HeartbeatThreshold) {
        // The warning starts on the way down through the threshold, not on every hit below it. If
        // the threshold were 0.25, falling from 30 to 20 of 100 would start it, but falling on
        // from 20 to 10 would not.
        if (_lastHealthPercentage > HeartbeatThreshold && !_criticalHealthSoundPlayed) {
            _criticalHealthSoundPlayed = true;
            TaskExtensions::ForgetQuietly(StartHeartbeatWarning(_gameStateCancellationToken), "GameStateQuorvexHeartbeat");
        }
    } else {
        // Recovering above the threshold rearms the warning for the next drop and cancels one that
        // is still showing.
        _criticalHealthSoundPlayed = false;
        if (_isHeartbeatWarningActive && _heartbeatWarningCts) _heartbeatWarningCts->Cancel();
    }
    _lastHealthPercentage = fraction;
}

// Covers a level that begins with low health. OnPlayerHealthChanged reacts only to a crossing, so
// without this call a player who is already below the threshold would get no warning.
void GameStateQuorvex::CheckInitialHealthForHeartbeatWarning() {
    if (!_systems.playerSystem) return;
    _lastHealthPercentage = _systems.playerSystem->GetCurrentHealthPercentage();
    if (_lastHealthPercentage <= HeartbeatThreshold) {
        _criticalHealthSoundPlayed = true;
        TaskExtensions::ForgetQuietly(StartHeartbeatWarning(_gameStateCancellationToken), "GameStateQuorvexHeartbeat");
    }
}

Task<> GameStateQuorvex::StartHeartbeatWarning(CancellationToken token) {
    if (_isHeartbeatWarningActive) co_return;
    // The task is started without being awaited, so it holds a reference to keep this object alive
    // until the cleanup after the push has run.
    auto self = shared_from_this();
    _isHeartbeatWarningActive = true;
    auto source = std::make_shared<platform::CancellationTokenSource>(platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    // The member lets OnPlayerHealthChanged cancel the warning, while the local copy keeps the
    // source alive for the identity check and the dispose below.
    _heartbeatWarningCts = source;
    const CancellationToken warningToken = source->Token();
    std::exception_ptr failure;
    try {
        GameStateHeartbeatWarningContext warning{_systems.screenSystem, true};
        co_await _deps.gameManager->EnqueuePushState<GameStateHeartbeatWarning>(std::move(warning), warningToken);
    } catch (const platform::OperationCanceledException&) {
    } catch (...) {
        // Kept for later instead of being thrown from here, so the active mark and the source are
        // cleaned up first. Cancellation is the normal way to end the warning and is not treated
        // as a failure.
        failure = std::current_exception();
    }
    // A later warning may already own the mark when this one's end arrives late.
    if (_heartbeatWarningCts == source) {
        _isHeartbeatWarningActive = false;
        _heartbeatWarningCts.reset();
    }
    source->Dispose();
    if (failure) std::rethrow_exception(failure);
}

void GameStateQuorvex::OnAppLifetimeEvent(const AppLifetimeEventMessage& message) {
    // Events count only while this state is the current one. When the app regains focus under
    // another state, such as the pause menu, the level is not resumed behind it.
    if (!_systems.gameplaySystem || _deps.gameManager->GetCurrentState() != GameStateNames::QUORVEX) return;
    switch (message.evt) {
        case AppLifetimeEvent::Paused:
        case AppLifetimeEvent::LostFocus: _systems.gameplaySystem->PauseLevel(); break;
        case AppLifetimeEvent::Resumed:
        case AppLifetimeEvent::GainedFocus: _systems.gameplaySystem->ResumeLevel(); break;
        case AppLifetimeEvent::Quit: break;
    }
}

}  // namespace quorvex
