/*
 * Plays a level as a repeated race: each pass polls several conditions once per frame, takes the
 * first that holds, cancels the rest and awaits the matching branch before racing again. The
 * branches open overlays, start waves, offer powerups or a revive and show secrets, usually
 * pausing the level and suspending the joystick around the overlay. Event callbacks run beside the
 * race: taps are stored for it, while health and app-lifetime changes act at once. The systems,
 * state token and triggered secrets live in the shared run object, so its systems must be set
 * before PlayGame starts. The loop ends when the game result is set or the token is cancelled.
 */
#include "Level/State/QuorvexLevelLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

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
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/IPlayerWallet.h"
#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Screens/Hud/QuorvexHudScreen.h"
#include "Level/Screens/States/GameStateEnemyIntro.h"
#include "Level/Screens/States/GameStateHeartbeatWarning.h"
#include "Level/Screens/States/GameStatePause.h"
#include "Level/Screens/States/GameStateRaidsLockedPowerupChoice.h"
#include "Level/Screens/States/GameStateRevive.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TransactionDetailsHelper.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// The values are positions in the vector that RaceWaits builds, because WhenAny reports the winner
// by index. Adding or moving a wait there means changing this list in the same way. SecretTriggers
// must stay last, since trials leave that wait out and the other indices must not shift.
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

// Ids handed to the secretFound callback, looked up among the stored secrets and kept in the run's
// triggeredSecrets. Changing a value would stop it matching ids that are already stored.
constexpr int32_t QuitSecret = 1;
constexpr int32_t ChestsSecret = 3;
constexpr int32_t HealthPacksSecret = 4;

// One per-frame wait of the race; the condition is polled in the update phase.
Task<> PollUntil(std::function<bool()> condition, CancellationToken token) {
    auto wait = platform::WaitUntil(std::move(condition), platform::Phase::Update, std::move(token));
    co_await wait;
}

}  // namespace

// Everything FindReviveOffer read when the offer was made. ApplyRevive charges from this copy, so
// the price and the remaining count are the ones the offer was based on.
struct QuorvexLevelLoop::ReviveOffer {
    GameGlobalData global;
    int32_t revivesLeft = 0;
    std::shared_ptr<IPlayerWallet> wallet;
    int64_t balance = 0;
};

// isTrial switches off both secret paths, the polled one and the one at quitting, and lets the
// powerup choice depend on the wave.
QuorvexLevelLoop::QuorvexLevelLoop(Dependencies dependencies, std::shared_ptr<QuorvexLevelRun> run,
                                   std::shared_ptr<QuorvexLevelControls> controls, bool isTrial)
    : _deps(std::move(dependencies)), _run(std::move(run)), _controls(std::move(controls)), _isTrial(isTrial) {}

// Branches run one at a time, so the conditions are not polled while an overlay is awaited.
// Whatever became true meanwhile is seen by the next pass if it still holds. A winner of -1 stands
// for cancellation.
Task<> QuorvexLevelLoop::PlayGame(std::shared_ptr<QuorvexGameplayResult> gameResult, CancellationToken token) {
    AnalyticsSetPropertyRequest played;
    played.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    played.properties["has_played_gameplay"] = std::string("True");
    _deps.analyticsSetProperty->Invoke(played);

    while (!token.IsCancellationRequested()) {
        const int32_t winner = co_await RaceWaits(gameResult, token);
        if (winner < 0 || winner == GameResult) break;
        co_await RunBranch(winner, token);
    }
}

// Returns the index of the first wait to finish, or -1 when the race was cancelled. The pushes
// must keep the order of the Wait values.
Task<int32_t> QuorvexLevelLoop::RaceWaits(std::shared_ptr<QuorvexGameplayResult> gameResult, CancellationToken token) {
    // A source for this pass alone, linked to the level's token. Cancelling it stops the losing
    // polls without cancelling the level; otherwise each pass would leave its losers polling
    // beside the next.
    auto pass = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    const CancellationToken passToken = pass.Token();
    // A tap stored while the previous branch ran is not acted on.
    _lastButtonEvent.reset();
    // A copy, captured by value in the polls, so they do not depend on this function's locals.
    auto systems = _run->systems;
    std::vector<Task<>> waits;
    // A null result also counts as finished: the wait completes and PlayGame returns.
    waits.push_back(PollUntil([gameResult] { return !gameResult || gameResult->result != LevelResult::Undefined; }, passToken));
    waits.push_back(PollUntil([this] { return _lastButtonEvent.has_value(); }, passToken));
    // A wave completed while the player is logically dead does not count, which leaves the death
    // branch to decide between a revive and a loss.
    waits.push_back(PollUntil(
        [systems] { return systems.waveSystem->IsWaveComplete() && !systems.playerSystem->IsPlayerDeadLogically(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.playerPowerupSystem->HasRecoveryFlow(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.playerCollectingSystem->HadPlayerInteractedWithLuckyChest(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.playerSystem->DidPlayerDeathAnimationFinish(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.playerPowerupSystem->ShouldReRollPowerupSelectionScreen(); }, passToken));
    waits.push_back(PollUntil([systems] { return systems.enemyIntroSystem->IsReadyForIntroNewEnemy(); }, passToken));
    if (!_isTrial) {
        waits.push_back(PollUntil(
            [this] {
                // The race reports only an index, so the poll leaves the secret's id in
                // _lastTriggeredSecretId for HandleSecret to read.
                auto secret = CheckSecretConditions();
                if (secret) _lastTriggeredSecretId = *secret;
                return secret.has_value();
            },
            passToken));
    }
    // Cancellation comes back as a flag instead of an exception, so the pass source is cancelled
    // and disposed on that path too.
    auto [cancelled, winner] = co_await platform::SuppressCancellationThrow(platform::WhenAny(std::move(waits)));
    pass.Cancel();
    pass.Dispose();
    co_return cancelled ? -1 : winner;
}

Task<> QuorvexLevelLoop::RunBranch(int32_t winner, CancellationToken token) {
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

// Only the latest tap is kept; a second one before the next poll replaces the first. Taps made
// while the joystick is suspended, as it is under most overlays, are dropped.
void QuorvexLevelLoop::HandleMenuButtonClick(const ButtonClickedMessage& message) {
    if (_run->isJoystickSuspended) return;
    _lastButtonEvent = message;
}

Task<> QuorvexLevelLoop::HandleInput(CancellationToken token) {
    if (!_lastButtonEvent) co_return;
    // Copied before awaiting, because a tap arriving during the branch would overwrite the stored
    // one.
    const ButtonClickedMessage tap = *_lastButtonEvent;
    co_await ProcessUserInput(tap.screenName, tap.buttonName, token);
}

// Only the pause and back buttons do anything here, and both open the pause screen. The result is
// true for the close button alone, and HandleInput does not use it.
Task<bool> QuorvexLevelLoop::ProcessUserInput(std::string, std::string buttonName, CancellationToken token) {
    if (buttonName == "CloseButton") co_return true;
    if (buttonName == "QuorvexPauseButton" || buttonName == "BackButton") co_await EnqueuePauseState(token);
    co_return false;
}

// Stops the level before the pause screen is pushed, then either restores it or ends the run,
// depending on what the player chose there.
Task<> QuorvexLevelLoop::EnqueuePauseState(CancellationToken token) {
    _run->systems.gameplaySystem->PauseLevel();
    _controls->SuspendJoystick();
    GameStatePauseContext pause;
    pause.gameplayScreenSystem = _run->systems.screenSystem;
    // The flag is shared with the pause screen. It is taken before the context is moved away, so
    // it can still be read once the screen closes.
    auto quit = pause.wasQuitRequested;
    co_await _deps.gameManager->EnqueuePushState<GameStatePause>(std::move(pause), token);
    if (!*quit) {
        _controls->ReactivateJoystick();
        _run->systems.gameplaySystem->ResumeLevel();
        co_return;
    }
    co_await TryEndLevel(token);
}

// Ends a run the player quit. Outside trials it first shows each secret that quitting reveals, one
// after another, skipping those already triggered in this run. The game result is then updated
// before EndLevel.
Task<> QuorvexLevelLoop::TryEndLevel(CancellationToken token) {
    auto& gameplay = *_run->systems.gameplaySystem;
    if (!_isTrial) {
        auto level = gameplay.GetCurrentLevelState();
        // Strictly greater than 49, so the 50th chest qualifies; the health packs below qualify
        // from the 15th. CheckSecretConditions uses the same limits, and the two places must
        // change together.
        const bool chests = level && level->playerRelatedData->chestsCollectedThisRun > 49;
        const bool healthPacks = level && level->playerRelatedData->healthPacksCollectedThisRun > 14;
        for (auto [secret, holds] : {std::pair{QuitSecret, true}, std::pair{ChestsSecret, chests}, std::pair{HealthPacksSecret, healthPacks}}) {
            if (!holds || _run->triggeredSecrets.count(secret)) continue;
            // Marked before the overlay is awaited, so the id already counts as triggered while it
            // is showing.
            _run->triggeredSecrets.insert(secret);
            gameplay.PauseLevel();
            co_await PushSecretFound(secret, token);
            gameplay.ResumeLevel();
        }
    }
    co_await gameplay.ForceUpdateGameResult(token);
    gameplay.EndLevel();
}

// A missing callback is an error and not a silent skip. It is called with the id alone; pausing
// the level is left to the caller.
Task<> QuorvexLevelLoop::PushSecretFound(int32_t secretId, CancellationToken token) {
    if (!_deps.secretFound) throw platform::InvalidOperationException("The level cannot show the secret-found overlay");
    co_await _deps.secretFound(secretId, token);
}

// The order matters: tutorial modes are set and the next wave is saved before it starts, and the
// powerup choice follows the start. With 10 waves, completing wave 3 saves 4, starts wave 4 and
// offers the choice for wave 3.
Task<> QuorvexLevelLoop::HandleWaveCompleted(CancellationToken token) {
    const FtueFlags ftue = _controls->ReadFtueFlags();
    if (!ftue.first) HideFirstMatchHudContent();
    auto& waves = *_run->systems.waveSystem;
    const int32_t wave = waves.GetCurrentWave();
    ApplyWaveFtueModes(wave, ftue);
    SaveNextWave(wave);
    // Completing wave 10 of 10 gives 10 < 11, so the game is won and no further wave or choice
    // follows.
    if (waves.GetTotalWaves() < wave + 1) {
        _run->systems.enemySystem->SetGameWon(true);
        _run->systems.gameplaySystem->EndLevel();
        co_return;
    }
    co_await _run->systems.enemySystem->StartChapterWave(wave + 1, token);
    if (!ftue.first) co_return;
    co_await OfferChoiceAfterWave(token);
}

// Prepares the wave about to start: finishing wave 2 turns on the wave 3 mode until the first
// tutorial is done, and finishing wave 4 turns on the wave 5 mode until the second is. Both end
// the player's invincibility first.
void QuorvexLevelLoop::ApplyWaveFtueModes(int32_t completedWave, const FtueFlags& ftue) {
    if (!ftue.first && completedWave == 2) {
        _controls->SetPlayerInvincible(false);
        _controls->SetWave3Mode(true);
    }
    if (completedWave == 4 && !ftue.second) {
        _controls->SetPlayerInvincible(false);
        _controls->SetWave5Mode(true);
    }
}

void QuorvexLevelLoop::SaveNextWave(int32_t completedWave) {
    auto& gameplay = *_run->systems.gameplaySystem;
    auto level = gameplay.GetCurrentLevelState();
    if (!level) return;
    // The gameplay system's wave save may have written this wave's end already, the same way.
    if (level->levelRelatedData->currentWave == completedWave + 1) return;
    level->levelRelatedData->currentWave = completedWave + 1;
    // The cast drops any fraction before the multiplication, so 95.7 seconds would be stored as
    // 95000 milliseconds.
    level->levelTimeElapsed = static_cast<int64_t>(gameplay.GetCurrentTimeInSeconds()) * 1000;
    level->MarkTimestamp(LevelState::TimePoint(std::chrono::milliseconds(platform::DateTime::UtcNow().ToUnixMilliseconds())));
    _deps.levelStateStorage->Store(*level);
}

// The wave system has moved on to the next wave: the choice is for the one before it.
Task<> QuorvexLevelLoop::OfferChoiceAfterWave(CancellationToken token) {
    auto& waves = *_run->systems.waveSystem;
    const int32_t completed = waves.GetCurrentWave() - 1;
    const bool unrewardable = waves.IsWaveUnrewardable(completed);
    const bool offer = _isTrial ? ShouldShowPowerupThisTrialWave(completed) : true;
    if (unrewardable) co_return;
    if (offer) {
        BeginOverlay();
        // The first argument is false for a regular choice after a wave; the recovery and re-roll
        // paths pass true.
        co_await _controls->PushPowerupSelection(false, _run->systems.playerPowerupSystem->IsButtonReRollActive(), token);
        RefreshHudAfterPowerupChoice();
        ResumeLevelAndJoystick();
        co_return;
    }
    co_await ShowRaidsLockedPowerupChoice(token);
}

Task<> QuorvexLevelLoop::ShowRaidsLockedPowerupChoice(CancellationToken token) {
    GameStateRaidsLockedPowerupChoiceContext notice{_run->systems.screenSystem};
    co_await _deps.gameManager->EnqueuePushState<GameStateRaidsLockedPowerupChoice>(std::move(notice), token);
}

// Hides the HUD's content but switches the joystick back on afterwards, so the player can still
// move. It does nothing when there is no HUD yet.
void QuorvexLevelLoop::HideFirstMatchHudContent() {
    auto* hud = _controls->Hud();
    if (!hud) return;
    hud->SetHudContentVisible(false);
    if (auto joystick = hud->GetJoystick()) joystick->SetActive(true);
}

// The opening half of a pair with ResumeLevelAndJoystick. A branch that calls this has to reach
// the other half once play should go on, or the level stays paused and input suspended.
void QuorvexLevelLoop::BeginOverlay() {
    _controls->SuspendJoystick();
    _run->systems.gameplaySystem->PauseLevel();
}

// Shows the player's current tier and resets the wave progress display, since both may be out of
// date after a choice. The tier text needs a HUD and a level state; the reset needs only the HUD.
void QuorvexLevelLoop::RefreshHudAfterPowerupChoice() {
    auto* hud = _controls->Hud();
    auto level = _run->systems.gameplaySystem->GetCurrentLevelState();
    if (hud && level) {
        if (auto bar = hud->GetWaveProgressBar()) bar->SetTierText(std::to_string(level->playerRelatedData->playerCurrentTier));
    }
    if (hud) _run->systems.waveSystem->ResetWaveProgress(_run->systems.gameplaySystem->GetHudScreen());
}

void QuorvexLevelLoop::ResumeLevelAndJoystick() {
    _run->systems.gameplaySystem->ResumeLevel();
    _controls->ReactivateJoystick();
}

// Presents a powerup choice that is still owed. In the first match no choice is shown and only the
// HUD content is hidden.
Task<> QuorvexLevelLoop::HandlePowerupRecovery(CancellationToken token) {
    if (!_controls->ReadFtueFlags().first) {
        HideFirstMatchHudContent();
        co_return;
    }
    auto gameplay = _run->systems.gameplaySystem;
    // The branch may win at a moment when the level cannot be paused, so it waits frame by frame
    // until it can before opening the overlay.
    if (!gameplay->CanPause()) {
        auto canPause = platform::WaitUntil([gameplay] { return gameplay->CanPause(); }, platform::Phase::Update, token);
        co_await canPause;
    }
    BeginOverlay();
    co_await _controls->PushPowerupSelection(true, _run->systems.playerPowerupSystem->IsButtonReRollActive(), token);
    RefreshHudAfterPowerupChoice();
    ResumeLevelAndJoystick();
}

Task<> QuorvexLevelLoop::HandleLuckyChest(CancellationToken token) {
    // Checked before BeginOverlay, so that this failure does not leave the level paused.
    if (!_deps.luckyChest) throw platform::InvalidOperationException("The level cannot show the lucky-chest overlay");
    BeginOverlay();
    GameStateLuckyChestContext chest{_run->systems.screenSystem};
    co_await _deps.luckyChest(std::move(chest), token);
    // Clears the interaction that the race polls; left set, it would make this branch win again on
    // the next pass.
    _run->systems.playerCollectingSystem->ResetLuckyChest();
    ResumeLevelAndJoystick();
}

void QuorvexLevelLoop::MarkGameLost() { _run->systems.playerSystem->SetGameLost(true); }

// The tutorial part comes first and must finish, comic included, before the revive is considered.
// Both steps run after each death animation, and the first does nothing once both tutorials are
// done.
Task<> QuorvexLevelLoop::HandleDeathAnimationEnded(CancellationToken token) {
    co_await RunDeathFtue(token);
    co_await TryOfferRevive(token);
}

// The first match ends its invincibility at the first death and shows the death comic.
Task<> QuorvexLevelLoop::RunDeathFtue(CancellationToken token) {
    const FtueFlags ftue = _controls->ReadFtueFlags();
    // With the first tutorial done but not the second, this death ends the wave 5 mode and the
    // invincibility, and no comic is shown. The code below is for the first match only.
    if (ftue.first) {
        if (!ftue.second) {
            _controls->SetPlayerInvincible(false);
            _controls->SetWave5Mode(false);
        }
        co_return;
    }
    _controls->SetPlayerInvincible(false);
    _controls->SetWave3Mode(false);
    if (auto* hud = _controls->Hud()) hud->SetHudVisible(true);
    if (!_deps.deathComic) throw platform::InvalidOperationException("The level cannot show the death comic");
    BeginOverlay();
    ComicStateContext comic{_run->systems.screenSystem, _deps.transitionScreen};
    co_await _deps.deathComic(std::move(comic), token);
    // Reported only after the comic has been awaited, so a cancelled or failed comic is not
    // counted as seen.
    _deps.gameAnalyticsSystem->Report("has_seen_comic", AnyMap{{"comic_name", std::string("ftue_death_comic")}});
    ResumeLevelAndJoystick();
}

// Without an offer the game is marked lost at once. Otherwise the revive screen decides, and
// accepting goes through ApplyRevive, which also resumes the level.
Task<> QuorvexLevelLoop::TryOfferRevive(CancellationToken token) {
    const std::optional<ReviveOffer> offer = FindReviveOffer();
    if (!offer) {
        MarkGameLost();
        co_return;
    }
    GameStateReviveContext revive;
    revive.gameplayScreenSystem = _run->systems.screenSystem;
    revive.reviveTokenBalance = static_cast<int32_t>(offer->balance);
    revive.reviveTokenRequired = offer->global.reviveTokensRequired;
    // Taken before the context is moved into the push; the screen writes the player's answer to
    // this shared object.
    auto result = revive.result;
    BeginOverlay();
    co_await _deps.gameManager->EnqueuePushState<GameStateRevive>(std::move(revive), token);
    if (result->didPlayerRevive) {
        ApplyRevive(*offer, result->didUseAd);
    } else if (result->didPlayerRefuseRevive) {
        MarkGameLost();
        _run->systems.playerSystem->SetWeaponState(false);
    }
}

// Runs through the conditions for a revive and returns nothing at the first that fails. Chapter 0
// never offers one, and neither does a disabled feature or a used-up count. The token balance and
// the ad are looked up last.
std::optional<QuorvexLevelLoop::ReviveOffer> QuorvexLevelLoop::FindReviveOffer() {
    if (_deps.playerStateSystem->GetCurrentLiveChapter() == 0) return std::nullopt;
    // The game scope resolves these optionally: without them no revive can be offered and no ad is ready.
    if (!_deps.globalDataSource || !_deps.getReviveTimes) return std::nullopt;
    ReviveOffer offer;
    offer.global = _deps.globalDataSource->GetData(0);
    if (!offer.global.isReviveFeatureEnabled) return std::nullopt;
    offer.revivesLeft = _deps.getReviveTimes->Invoke(PlayerStateGetReviveTimesRequest{}).reviveTimes;
    if (offer.revivesLeft < 1) return std::nullopt;
    offer.wallet =
        _deps.playerInventorySystem ? _deps.playerInventorySystem->GetWallet(ResourceType::ReviveTokens) : nullptr;
    // A missing inventory system or wallet counts as a balance of 0, which leaves a ready ad as
    // the way to pay.
    offer.balance = offer.wallet ? offer.wallet->GetTotalAmount() : 0;
    using AdAvailability = platform::IRequestHandler<IsRewardAdAvailableRequest, IsRewardAdAvailableResponse>;
    const bool adReady =
        _deps.adSystemRequests &&
        static_cast<AdAvailability&>(*_deps.adSystemRequests).Invoke(IsRewardAdAvailableRequest{}).IsAvailable;
    // One means of payment is enough. With 3 tokens required and 2 held, the offer stands only if
    // an ad is ready; with 3 held it stands without one.
    if (!adReady && offer.balance < offer.global.reviveTokensRequired) return std::nullopt;
    return offer;
}

// Restores the player and clears the enemies while the level is still paused, so play does not
// resume among those that caused the death. The weapon is switched on again just before the level
// resumes.
void QuorvexLevelLoop::ApplyRevive(const ReviveOffer& offer, bool didUseAd) {
    _run->systems.playerSystem->RevivePlayer(static_cast<float>(ReviveHealthPercent));
    _run->systems.enemySystem->KillAllEnemies(false);
    // FindReviveOffer requires at least one revive left, so the stored count cannot fall below
    // zero here.
    _deps.updateReviveTimes->Invoke(PlayerStateUpdateReviveTimesRequest{offer.revivesLeft - 1});
    // Tokens are charged only when no ad was used. The amount comes from the offer, not from a
    // fresh read of the configuration.
    if (!didUseAd && offer.wallet) {
        const int64_t required = offer.global.reviveTokensRequired;
        if (auto handle = offer.wallet->BeginTransaction(TransactionDetailsHelper::Spend(required, required, ReviveSpendSource)))
            handle->Complete();
    }
    _run->systems.playerSystem->SetWeaponState(true);
    ResumeLevelAndJoystick();
}

Task<> QuorvexLevelLoop::HandleReRoll(CancellationToken token) {
    _run->systems.gameplaySystem->PauseLevel();
    // The saved offer is the one being re-rolled: emptied, the choice draws a fresh one. Pushed as a
    // recovery, the choice leaves the tier where the re-rolled one put it.
    if (auto level = _run->systems.gameplaySystem->GetCurrentLevelState()) level->powerupRelatedData->presentedPowerupIDList.clear();
    // The second argument is false here, where the other choices pass IsButtonReRollActive.
    co_await _controls->PushPowerupSelection(true, false, token);
    _run->systems.gameplaySystem->ResumeLevel();
    // Lowers the request after the new choice has closed; still raised, it would bring the race
    // straight back to this branch.
    _run->systems.playerPowerupSystem->HandleReRollPowerupSelectionScreen(false);
}

Task<> QuorvexLevelLoop::HandleEnemyIntroduction(CancellationToken token) {
    BeginOverlay();
    GameStateEnemyIntroContext intro{_run->systems.screenSystem, _run->systems.enemyIntroSystem};
    co_await _deps.gameManager->EnqueuePushState<GameStateEnemyIntro>(std::move(intro), token);
    ResumeLevelAndJoystick();
}

Task<> QuorvexLevelLoop::HandleSecret(CancellationToken token) {
    const int32_t secret = _lastTriggeredSecretId;
    // Recorded before the overlay is shown: CheckSecretConditions skips triggered ids, so the next
    // pass does not report the same secret again.
    _run->triggeredSecrets.insert(secret);
    BeginOverlay();
    co_await PushSecretFound(secret, token);
    ResumeLevelAndJoystick();
}

// Polled every frame and changes nothing itself. If 50 chests and 15 health packs are both reached
// and neither secret is stored, the chests are reported first; HandleSecret marks them triggered,
// and a later pass reports the health packs.
std::optional<int32_t> QuorvexLevelLoop::CheckSecretConditions() {
    auto level = _run->systems.gameplaySystem ? _run->systems.gameplaySystem->GetCurrentLevelState() : nullptr;
    if (!level) return std::nullopt;
    const std::vector<int32_t> stored = _controls->StoredSecrets();
    const auto isStored = [&](int32_t id) { return std::find(stored.begin(), stored.end(), id) != stored.end(); };
    const auto& triggered = _run->triggeredSecrets;
    if (!triggered.count(ChestsSecret)) {
        if (isStored(ChestsSecret)) return std::nullopt;
        if (level->playerRelatedData->chestsCollectedThisRun > 49) return ChestsSecret;
    }
    if (!triggered.count(HealthPacksSecret) && !isStored(HealthPacksSecret) &&
        level->playerRelatedData->healthPacksCollectedThisRun > 14)
        return HealthPacksSecret;
    return std::nullopt;
}

// Reacts to crossing the threshold, not to being below it. Further hits at low health do not start
// another warning; rising above the threshold cancels the active one and allows the next.
void QuorvexLevelLoop::OnPlayerHealthChanged(float currentHealth, float maxHealth) {
    // Death and an unset maximum are ignored, which also avoids dividing by zero. The last
    // fraction stays as it was.
    if (currentHealth <= 0 || maxHealth <= 0) return;
    const float fraction = currentHealth / maxHealth;
    if (fraction <= HeartbeatThreshold) {
        if (_lastHealthPercentage > HeartbeatThreshold && !_criticalHealthSoundPlayed) {
            _criticalHealthSoundPlayed = true;
            // The warning runs beside the race and is not awaited, so play goes on under it. It
            // uses the state's token, not that of a single pass.
            TaskExtensions::ForgetQuietly(StartHeartbeatWarning(_run->stateToken), "GameStateQuorvexHeartbeat");
        }
    } else {
        _criticalHealthSoundPlayed = false;
        if (_isHeartbeatWarningActive && _heartbeatWarningCts) _heartbeatWarningCts->Cancel();
    }
    _lastHealthPercentage = fraction;
}

// OnPlayerHealthChanged needs a drop from above the threshold, which a run resumed at low health
// never produces. This starts the warning directly and sets the same mark, so the next hit does
// not start a second one.
void QuorvexLevelLoop::CheckInitialHealthForHeartbeatWarning() {
    if (!_run->systems.playerSystem) return;
    _lastHealthPercentage = _run->systems.playerSystem->GetCurrentHealthPercentage();
    if (_lastHealthPercentage <= HeartbeatThreshold) {
        _criticalHealthSoundPlayed = true;
        TaskExtensions::ForgetQuietly(StartHeartbeatWarning(_run->stateToken), "GameStateQuorvexHeartbeat");
    }
}

// Keeps at most one warning active. The warning has its own source linked to the given token, so
// it ends with the level or when health recovers.
Task<> QuorvexLevelLoop::StartHeartbeatWarning(CancellationToken token) {
    if (_isHeartbeatWarningActive) co_return;
    // The task is started without being awaited, so it holds its own reference to keep the loop
    // alive until the cleanup below. This requires the loop to be owned by a shared_ptr.
    auto self = shared_from_this();
    _isHeartbeatWarningActive = true;
    auto source = std::make_shared<platform::CancellationTokenSource>(platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    _heartbeatWarningCts = source;
    const CancellationToken warningToken = source->Token();
    // Cancellation is the normal end and is swallowed. Any other failure is kept until the marks
    // are cleared and the source disposed, then rethrown.
    std::exception_ptr failure;
    try {
        GameStateHeartbeatWarningContext warning{_run->systems.screenSystem, true};
        co_await _deps.gameManager->EnqueuePushState<GameStateHeartbeatWarning>(std::move(warning), warningToken);
    } catch (const platform::OperationCanceledException&) {
    } catch (...) {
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

void QuorvexLevelLoop::StopHeartbeatWarning() {
    // The source is taken out of the field before it is cancelled, so the warning's own cleanup
    // finds a different value there and leaves the marks alone. Calling this with no warning
    // active is harmless.
    if (auto source = std::exchange(_heartbeatWarningCts, nullptr)) {
        source->Cancel();
        source->Dispose();
    }
    _isHeartbeatWarningActive = false;
}

// Acts only while this level's state is the current one. Under another state, regaining focus
// therefore does not resume a level that was paused for it.
void QuorvexLevelLoop::OnAppLifetimeEvent(const AppLifetimeEventMessage& message) {
    if (!_run->systems.gameplaySystem || _deps.gameManager->GetCurrentState() != GameStateNames::QUORVEX) return;
    switch (message.evt) {
        case AppLifetimeEvent::Paused:
        case AppLifetimeEvent::LostFocus: _run->systems.gameplaySystem->PauseLevel(); break;
        case AppLifetimeEvent::Resumed:
        case AppLifetimeEvent::GainedFocus: _run->systems.gameplaySystem->ResumeLevel(); break;
        case AppLifetimeEvent::Quit: break;
    }
}

}  // namespace quorvex
