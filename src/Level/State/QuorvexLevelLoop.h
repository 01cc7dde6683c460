#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAdSystemRequests.h"
#include "Data/Level/LevelState.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/GameManager/IGameManager.h"
#include "Level/Run/Gameplay/QuorvexGameplayResult.h"
#include "Level/Screens/Comics/ComicStateContext.h"
#include "Level/Screens/States/GameStateLuckyChest.h"
#include "Level/State/QuorvexLevelControls.h"
#include "Level/State/QuorvexLevelRun.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/Lifetime.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/UI/Screens.h"
#include "Messages/UI/Transition.h"

namespace quorvex {

class IGameAnalyticsSystem;
class IPlayerInventorySystem;
class IPlayerStateSystem;
class IPlayerWallet;

// The level loop: it races the level's waits (the result, a tap, a wave's end, a recovery or
// re-roll of the power-up choice, the lucky chest, the player's death, an enemy introduction, a
// secret) and runs the winner's branch, over and over until the level has its result. Beside it
// the heartbeat warning follows the player's health.
class QuorvexLevelLoop : public std::enable_shared_from_this<QuorvexLevelLoop> {
public:
    static constexpr float HeartbeatThreshold = 0.1f;
    static constexpr int32_t ReviveHealthPercent = 100;
    static constexpr const char* ReviveSpendSource = "revive screen";

    struct Dependencies {
        template <typename Req, typename Resp>
        using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

        std::shared_ptr<IGameManager> gameManager;
        std::function<platform::Task<>(int32_t secretId, platform::CancellationToken)> secretFound;
        std::function<platform::Task<>(GameStateLuckyChestContext, platform::CancellationToken)> luckyChest;
        std::function<platform::Task<>(ComicStateContext, platform::CancellationToken)> deathComic;
        Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse> analyticsSetProperty;
        // Handed on to the death comic.
        Handler<TransitionScreenRequest, TransitionScreenResponse> transitionScreen;
        // A revive is offered only with the revive times, the global data and, to pay, the inventory
        // or the ads; each may be empty.
        Handler<PlayerStateGetReviveTimesRequest, PlayerStateGetReviveTimesResponse> getReviveTimes;
        Handler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse> updateReviveTimes;
        std::shared_ptr<IDataSource<GameGlobalData>> globalDataSource;
        std::shared_ptr<IPlayerInventorySystem> playerInventorySystem;
        std::shared_ptr<IAdSystemRequests> adSystemRequests;
        std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        // Where the level is saved at each wave's end.
        std::shared_ptr<IStateStorage<LevelState>> levelStateStorage;
    };

    QuorvexLevelLoop(Dependencies dependencies, std::shared_ptr<QuorvexLevelRun> run,
                     std::shared_ptr<QuorvexLevelControls> controls, bool isTrial);

    platform::Task<> PlayGame(std::shared_ptr<QuorvexGameplayResult> gameResult, platform::CancellationToken token);
    platform::Task<bool> ProcessUserInput(std::string screenName, std::string buttonName, platform::CancellationToken token);
    platform::Task<> EnqueuePauseState(platform::CancellationToken token);
    platform::Task<> TryEndLevel(platform::CancellationToken token);
    platform::Task<> ShowRaidsLockedPowerupChoice(platform::CancellationToken token);
    static bool ShouldShowPowerupThisTrialWave(int32_t completedWave) { return completedWave % 2 == 1; }

    // What the loop listens to from the level's start on.
    void HandleMenuButtonClick(const ButtonClickedMessage& message);
    void OnPlayerHealthChanged(float currentHealth, float maxHealth);
    void CheckInitialHealthForHeartbeatWarning();
    void OnAppLifetimeEvent(const AppLifetimeEventMessage& message);

    platform::Task<> StartHeartbeatWarning(platform::CancellationToken token);
    // Ends a running warning at once; the level is being torn down.
    void StopHeartbeatWarning();
    bool isHeartbeatWarningActive() const { return _isHeartbeatWarningActive; }

private:
    struct ReviveOffer;
    using FtueFlags = QuorvexLevelControls::FtueFlags;

    platform::Task<int32_t> RaceWaits(std::shared_ptr<QuorvexGameplayResult> gameResult, platform::CancellationToken token);
    platform::Task<> RunBranch(int32_t winner, platform::CancellationToken token);
    platform::Task<> HandleInput(platform::CancellationToken token);
    platform::Task<> HandleWaveCompleted(platform::CancellationToken token);
    void ApplyWaveFtueModes(int32_t completedWave, const FtueFlags& ftue);
    // The level is saved to resume at the wave after the one completed.
    void SaveNextWave(int32_t completedWave);
    platform::Task<> OfferChoiceAfterWave(platform::CancellationToken token);
    platform::Task<> HandlePowerupRecovery(platform::CancellationToken token);
    platform::Task<> HandleLuckyChest(platform::CancellationToken token);
    platform::Task<> HandleDeathAnimationEnded(platform::CancellationToken token);
    platform::Task<> RunDeathFtue(platform::CancellationToken token);
    platform::Task<> TryOfferRevive(platform::CancellationToken token);
    // Absent when the player cannot be revived now.
    std::optional<ReviveOffer> FindReviveOffer();
    void ApplyRevive(const ReviveOffer& offer, bool didUseAd);
    platform::Task<> HandleReRoll(platform::CancellationToken token);
    platform::Task<> HandleEnemyIntroduction(platform::CancellationToken token);
    platform::Task<> HandleSecret(platform::CancellationToken token);
    platform::Task<> PushSecretFound(int32_t secretId, platform::CancellationToken token);
    // The first match shows no HUD over the level; its joystick stays usable.
    void HideFirstMatchHudContent();
    // Suspends the joystick and pauses the level for an overlay.
    void BeginOverlay();
    std::optional<int32_t> CheckSecretConditions();
    void RefreshHudAfterPowerupChoice();
    void ResumeLevelAndJoystick();
    void MarkGameLost();

    Dependencies _deps;
    std::shared_ptr<QuorvexLevelRun> _run;
    std::shared_ptr<QuorvexLevelControls> _controls;
    bool _isTrial = false;
    std::optional<ButtonClickedMessage> _lastButtonEvent;
    int32_t _lastTriggeredSecretId = 0;
    bool _isHeartbeatWarningActive = false;
    std::shared_ptr<platform::CancellationTokenSource> _heartbeatWarningCts;
    float _lastHealthPercentage = 1.0f;
    bool _criticalHealthSoundPlayed = false;
};

}  // namespace quorvex
