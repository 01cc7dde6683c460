/*
 * Holds what the phases of one level run share: the context it is started with, the services
 * passed in and the systems found in the level scope. Dependencies are there from construction,
 * while LevelSystems stays empty until entry has created the scope and resolved them. OnRun awaits
 * RunEntry and then RunExit; entry leaves the running level's result in _gameResult. Button
 * clicks, app lifetime events and health changes arrive through subscriptions beside that
 * coroutine and work on the same members, so their callbacks must not outlive the state.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/ScopeComponent.h"
#include "platform/kits/ads/IAdMediationKit.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAdConsentSystemRequests.h"
#include "Contracts/IAdSystemRequests.h"
#include "Data/AnyMap.h"
#include "Data/Gear/EquippedGearData.h"
#include "Data/Level/LevelState.h"
#include "Data/PostGameData.h"
#include "Data/RemoteX/ChapterData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/Level/Gameplay/QuorvexGameplayResult.h"
#include "Game/LevelScreens/Comics/ComicStateContext.h"
#include "Game/LevelScreens/Level/QuorvexLevelCompletion.h"
#include "Game/LevelScreens/States/GameStateLuckyChest.h"
#include "Game/LevelScreens/States/GameStatePowerUpSelection.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/App/Lifetime.h"
#include "Messages/App/LoadingScreen.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/PlayerLevel.h"
#include "Messages/PlayerState/Secrets.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/UI/ParentOverrider.h"
#include "Messages/UI/Screens.h"
#include "Messages/UI/Transition.h"

namespace quorvex {

// Forward declarations are enough, because this header holds these types only through shared_ptr
// and ObjectRef or names them by pointer and reference. A source file that calls into one needs
// its full header.
class IAudioSystem;
class ITimingService;
class ISellXSystem;
class IBadgeSystem;
class IPlayerInventorySystem;
class IGameAnalyticsSystem;
class IPlayerStateSystem;
class IGameSceneSystem;
class IGearAssetsSystem;
class IAnalyticsStateSystem;
class IResourceParserSystem;
class IResourceConverterSystem;
class IScreenSystem;
class QuorvexGameplaySystem;
class IPlayerCollectingSystem;
class IPlayerPowerupSystem;
class IGameBackgroundSystem;
class IWaveSystem;
class IEnemySystem;
class IPlayerSystem;
class IEnemyIntroSystem;
class IQuorvexTutorialSystem;
class IPlayerStatsSystem;
class WeaponSystemConfiguration;
class PlayerLevelConfiguration;
class TrialsConfiguration;
class ScoreConfiguration;
class ChapterConfiguration;
class QuorvexHudScreen;
struct LevelStartAnalyticsData;

// FromSavedGameState resumes the stored level; the other three modes start a new one.
// FromSavedGameState and FromChainedTutorialLevel also make entry load the background of the
// selected chapter.
enum class QuorvexRunMode : int32_t { FromSavedGameState = 0, FromLevelList = 1, FromChainedTutorialLevel = 2, Debug = 3 };
const char* QuorvexRunModeName(QuorvexRunMode mode);

struct GameStateQuorvexContext {
    // The default mode resumes, and resuming throws when existingState is empty, so a caller has
    // to set at least one of the two.
    QuorvexRunMode runMode = QuorvexRunMode::FromSavedGameState;
    // The stored level to resume, read in FromSavedGameState only.
    std::optional<LevelState> existingState;
    // Runs the terms, consent and cutscene entry as the chained tutorial does.
    bool cameFromQuorvex = false;
    bool isTutorialFlow = false;
    // In a trial, entry makes currentChapter the selected chapter and leaves the stored secrets
    // unread.
    bool isTrial = false;
    // Becomes the selected chapter in a trial only, but is copied into the level data of each new
    // level. Together with the difficulty it also picks the trial's modifiers.
    int32_t currentChapter = 0;
    // 0 "wood", 1 "silver", 2 "gold".
    uint8_t currentTrialDifficulty = 0;
    std::string ToString() const;
};

// The root state that runs one level: entry and start, the level loop with its overlays, the
// completion and the switch back to the hub. It owns the level scope "QuorvexScope" for its run.
class GameStateQuorvex final : public GameStateBase<GameStateQuorvexContext>,
                               public std::enable_shared_from_this<GameStateQuorvex> {
public:
    using Context = GameStateQuorvexContext;
    using RunMode = QuorvexRunMode;
    using ScoreBreakdown = quorvex::ScoreBreakdown;
    // The request and response types are part of the handler's type, so wiring the wrong handler
    // to a member fails at compile time.
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

    // Names the child scope in the create request. The error text in ResolveLevelSystems spells
    // the same name out, so change both together.
    static constexpr const char* ScopeName = "QuorvexScope";
    // Entry waits for this bank together with the enemies, well before it starts MusicTrack.
    static constexpr const char* SoundbankName = "soundbank_quorvex";
    // Started when the entry sequence is over, so it does not play under the terms, consent or
    // cutscene steps.
    static constexpr const char* MusicTrack = "BGM_Quorvex";
    static constexpr float HeartbeatThreshold = 0.1f;
    static constexpr int32_t ReviveHealthPercent = 100;
    static constexpr const char* ReviveSpendSource = "revive screen";

    // The overlays pushed through here rather than by type, so that a test can stand in for
    // them; StateOverlayPushes pushes the game's states. Each task ends with its overlay.
    struct OverlayPushes {
        std::function<platform::Task<>(GameStatePowerUpSelectionContext, platform::CancellationToken)> powerupSelection;
        std::function<platform::Task<>(GameStateLuckyChestContext, platform::CancellationToken)> luckyChest;
        std::function<platform::Task<>(ComicStateContext, platform::CancellationToken)> deathComic;
        // Pushed in entry only while the player state says the cutscene has not been seen. If the
        // function is empty at that point, PushOverlay throws and names the overlay.
        std::function<platform::Task<>(platform::CancellationToken)> introCutscene;
        // Comes before the ad consent flow and is skipped once the terms status is set.
        std::function<platform::Task<>(platform::CancellationToken)> termsAndPrivacy;
        std::function<platform::Task<>(int32_t secretId, platform::CancellationToken)> secretFound;
        // The completion phase after the loop; answers what the hub is handed.
        std::function<platform::Task<PostGameData>(GameStateQuorvex&, platform::CancellationToken)> completion;
    };

    // The pushes of the game's own overlay states, and the completion flow over the given services
    // (the level-scope systems are filled in when the level ends).
    // Without completion overlays of its own the completion pushes the win, defeat and win-comic
    // states; the level rewards are built over each level's own wave and timer systems.
    static OverlayPushes StateOverlayPushes(std::shared_ptr<IGameManager> gameManager,
                                            std::shared_ptr<QuorvexLevelCompletion::Services> completionServices,
                                            platform::ObjectRef<ChapterConfiguration> chapterConfiguration = {});

    // Entry tests only getSecrets, adMediationKit, the weapon and trials configurations and the
    // overlays it pushes by PushOverlay for being empty. The other members it uses must be set, or
    // entry dereferences null.
    struct Dependencies {
        std::shared_ptr<IGameManager> gameManager;
        OverlayPushes overlays;
        // Becomes the parent of the level scope.
        platform::ObjectRef<platform::ScopeComponent> currentScope;
        Handler<CreateScopeRequest, CreateScopeResponse> createScope;
        Handler<DisposeScopeRequest, DisposeScopeResponse> disposeScope;
        Handler<LoadingScreenRequest, LoadingScreenResponse> loadingScreen;
        // The response carries transitionTask. Entry awaits it where the next step has to wait for
        // the cover to go, and lets it run on its own where play may begin under it.
        Handler<TransitionScreenRequest, TransitionScreenResponse> transitionScreen;
        Handler<LocalizedStringRequest, LocalizedStringResponse> localizedString;
        Handler<RemoveOverriderRequest, RemoveOverriderResponse> removeOverrider;
        Handler<SetHeartbeatModeRequest, SetHeartbeatModeResponse> setHeartbeatMode;
        Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse> analyticsSetProperty;
        Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> analyticsReportEvent;
        Handler<ResourceDispenseRequest, ResourceDispenseResponse> resourceDispense;
        // Answers the id of the owned item in a slot, or "none" when the slot is empty.
        Handler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse> getEquippedGearId;
        // Asked in entry only when the weapon slot is "none", since a level is not started without
        // a weapon.
        Handler<PlayerStateGetRandomGearRequest, PlayerStateGetRandomGearResponse> getRandomGear;
        // Stores the weapon picked for an empty slot, so the next level finds it equipped.
        Handler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse> updateEquippedGear;
        // A value above 0 lets entry offer a power-up choice before the first wave, provided the
        // player is still at tier 0.
        Handler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest, PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>
            getEvolveUnlockedBigSkill;
        Handler<PlayerStateGetBestTimeRequest, PlayerStateGetBestTimeResponse> getBestTime;
        Handler<PlayerStateSetBestTimeRequest, PlayerStateSetBestTimeResponse> setBestTime;
        Handler<PlayerStateGetChapterRewardStateRequest, PlayerStateGetChapterRewardStateResponse> getChapterRewardState;
        Handler<PlayerStateSetChapterRewardStateRequest, PlayerStateSetChapterRewardStateResponse> setChapterRewardState;
        Handler<PlayerStateGetReviveTimesRequest, PlayerStateGetReviveTimesResponse> getReviveTimes;
        Handler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse> updateReviveTimes;
        // May be null; the list of stored secrets is then empty.
        Handler<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse> getSecrets;
        Handler<PlayerStateGetCurrentLevelRequest, PlayerStateGetCurrentLevelResponse> getCurrentLevel;
        Handler<PlayerStateGetChapterScoreRequest, PlayerStateGetChapterScoreResponse> getChapterScore;
        Handler<PlayerStateSetChapterScoreRequest, PlayerStateSetChapterScoreResponse> setChapterScore;
        // Subscribed near the start of entry, so clicks are handled from then on, even while the
        // assets load.
        std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
        // Subscribed only after the level has begun and the first match's opening is over.
        std::shared_ptr<platform::ISubscriber<AppLifetimeEventMessage>> appLifetimeSubscriber;
        std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher;
        std::shared_ptr<IAudioSystem> audioSystem;
        std::shared_ptr<ITimingService> timingService;
        std::shared_ptr<ISellXSystem> sellXSystem;
        std::shared_ptr<IBadgeSystem> badgeSystem;
        std::shared_ptr<IPlayerInventorySystem> playerInventorySystem;
        std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IGameSceneSystem> gameSceneSystem;
        std::shared_ptr<IGearAssetsSystem> gearAssetsSystem;
        std::shared_ptr<IAnalyticsStateSystem> analyticsStateSystem;
        std::shared_ptr<IResourceParserSystem> resourceParserSystem;
        std::shared_ptr<IResourceConverterSystem> resourceConverterSystem;
        // The consent callback keeps its own share of this service, because it can fire after the
        // waiting coroutine is gone.
        std::shared_ptr<IAdConsentSystemRequests> adConsentSystemRequests;
        std::shared_ptr<IAdSystemRequests> adSystemRequests;
        // Where "level_start" is logged for the mediation's services; may be null.
        std::shared_ptr<platform::IAdMediationKit> adMediationKit;
        std::shared_ptr<IStateStorage<LevelState>> levelStateStorage;
        std::shared_ptr<IDataSource<ChapterData>> chapterDataSource;
        std::shared_ptr<IDataSource<GameGlobalData>> globalDataSource;
        // Supplies the sprite of the tutorial weapon; when null, that weapon gets an empty sprite
        // list.
        platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration;
        platform::ObjectRef<PlayerLevelConfiguration> playerLevelConfiguration;
        // When null, or without an entry for the trial's key, the raid modifiers keep their
        // defaults.
        platform::ObjectRef<TrialsConfiguration> trialsConfiguration;
        platform::ObjectRef<ScoreConfiguration> scoreConfiguration;
    };

    // The systems of the level scope, resolved at entry.
    struct LevelSystems {
        // Hud() answers null while this is empty, which makes the wave label calls do nothing.
        std::shared_ptr<IScreenSystem> screenSystem;
        std::shared_ptr<QuorvexGameplaySystem> gameplaySystem;
        std::shared_ptr<IPlayerCollectingSystem> playerCollectingSystem;
        std::shared_ptr<IPlayerPowerupSystem> playerPowerupSystem;
        std::shared_ptr<IGameBackgroundSystem> gameBackgroundSystem;
        std::shared_ptr<IWaveSystem> waveSystem;
        std::shared_ptr<IEnemySystem> enemySystem;
        std::shared_ptr<IPlayerSystem> playerSystem;
        std::shared_ptr<IEnemyIntroSystem> enemyIntroSystem;
        // Resolved with TryResolve and may be null; the welcome step of the first match is then
        // skipped.
        std::shared_ptr<IQuorvexTutorialSystem> tutorialSystem;
        // Resolved later than the others, after the loads and the FTUE modes, so it is still null
        // during those steps.
        std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
    };

    // The state has to be owned by a shared_ptr before it runs: RunEntry calls shared_from_this,
    // which throws std::bad_weak_ptr otherwise.
    explicit GameStateQuorvex(Dependencies dependencies);
    ~GameStateQuorvex() override;

    // Entry and start.
    platform::Task<std::shared_ptr<QuorvexGameplayResult>> StartNewGame(int32_t chapterCached,
                                                                        std::vector<EquippedGearData> equippedGearData,
                                                                        platform::CancellationToken token);
    // Throws InvalidOperationException when the context has no existingState.
    platform::Task<std::shared_ptr<QuorvexGameplayResult>> ResumeGame(std::vector<EquippedGearData> equippedGearData,
                                                                      platform::CancellationToken token);
    // Gives one entry per gear slot in the order of GearType, from Headwear to Weapon. It is more
    // than a query: an empty weapon slot is filled at random and the pick is stored.
    platform::Task<std::vector<EquippedGearData>> GetEquippedGearData(platform::CancellationToken token);
    // Returns at once when consent is already collected or not required. Otherwise it ends when
    // the flow's callback comes, with or without an error, or when the token is cancelled.
    platform::Task<> TryWaitForUmpConsent(platform::CancellationToken token);
    // Waits for the message overlay before it starts wave 1; StartFirstWave later detects that
    // wave and does not start it twice.
    platform::Task<> RunFtueMessagesAndStartFirstWave(platform::CancellationToken token);
    platform::Task<> RunMatch2EntrySequence(platform::CancellationToken token);
    // Shows the welcome screen for about two seconds and hides it again. RunMatch2EntrySequence
    // does not await it, so the level resumes beneath it.
    platform::Task<> TriggerKillAllEnemiesAnimationNonBlocking(platform::CancellationToken token);

    // Shared by the phases.
    void SuspendJoystick();
    void ReactivateJoystick();
    void HandleMenuButtonClick(const ButtonClickedMessage& message);
    platform::Task<> FadeOut(platform::CancellationToken token);
    void Cleanup(bool isWithWin);

    // The level loop.
    platform::Task<> PlayGame(std::shared_ptr<QuorvexGameplayResult> gameResult, platform::CancellationToken token);
    platform::Task<bool> ProcessUserInput(std::string screenName, std::string buttonName, platform::CancellationToken token);
    platform::Task<> EnqueuePauseState(platform::CancellationToken token);
    platform::Task<> TryEndLevel(platform::CancellationToken token);
    platform::Task<> ShowRaidsLockedPowerupChoice(platform::CancellationToken token);
    // True after odd waves: 1, 3 and 5 bring a choice, while 0, 2 and 4 do not.
    static bool ShouldShowPowerupThisTrialWave(int32_t completedWave) { return completedWave % 2 == 1; }
    // Can be called from the moment entry subscribes to the player stats, which is before the
    // level itself has been started.
    void OnPlayerHealthChanged(float currentHealth, float maxHealth);
    // Entry calls this once when the level has been started or resumed, so a level that comes back
    // with low health is looked at without waiting for a change.
    void CheckInitialHealthForHeartbeatWarning();
    platform::Task<> StartHeartbeatWarning(platform::CancellationToken token);
    void OnAppLifetimeEvent(const AppLifetimeEventMessage& message);

    const Dependencies& dependencies() const { return _deps; }
    // A reference to the live struct: its pointers are null until entry has resolved them.
    const LevelSystems& levelSystems() const { return _systems; }
    // Null before the level scope is created and after it is disposed.
    platform::ScopeComponent* levelScope() const { return _levelScope.Get(); }
    // Null until StartNewGame or ResumeGame has returned within entry.
    std::shared_ptr<QuorvexGameplayResult> gameResult() const { return _gameResult; }
    // Taken as the last step of entry and 0 before that.
    int32_t liveChapterAtLevelStart() const { return _liveChapterAtLevelStart; }
    bool isJoystickSuspended() const { return _isJoystickSuspended; }
    bool isHeartbeatWarningActive() const { return _isHeartbeatWarningActive; }
    // Refers to the live set, so copy it if it must stay fixed.
    const std::set<int32_t>& triggeredSecrets() const { return _triggeredSecrets; }

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    // True means that match's tutorial is completed. ReadFtueFlags fills the members by position,
    // so their order must match the order of its three getters.
    struct FtueFlags {
        bool first = false;
        bool second = false;
        bool third = false;
    };

    platform::Task<> RunEntry(platform::CancellationToken token);
    platform::Task<> RunExit(platform::CancellationToken token);
    // Throws when the scope or its container is missing, so later steps need not check the
    // required systems for null.
    void ResolveLevelSystems();
    platform::Task<> ApplyFtueModes(platform::CancellationToken token);
    platform::Task<> RunEntrySequence(platform::CancellationToken token);
    void RemoveTutorialWeapon();
    platform::Task<> StartLevel(int32_t chapterCached, platform::CancellationToken token);
    // Needs the current level state, so it comes after the new or resumed level has begun. It
    // returns at once when the first match's tutorial is completed.
    platform::Task<> RunFirstMatchOpening(platform::CancellationToken token);
    // Runs before StartFirstWave, so the choice is normally made before enemies come; in a first
    // match, wave 1 may already be running, and the level is paused for it.
    platform::Task<> RunOpeningPowerupChoice(platform::CancellationToken token);
    platform::Task<> StartFirstWave(platform::CancellationToken token);
    FtueFlags ReadFtueFlags() const;
    void SetPlayerInvincible(bool enabled);
    void SetWave3Mode(bool enabled);
    void SetWave5Mode(bool enabled);
    void SetWaveLabelText(int32_t wave, int32_t totalWaves);
    std::string TraceName() const;
    // Null before the screen system is resolved and while no HUD screen exists, so each caller
    // checks the result.
    QuorvexHudScreen* Hud() const;
    // Throws when push is empty. The coroutine holds push by reference, so the function must
    // outlive the await; entry passes members of _deps.overlays.
    platform::Task<> PushOverlay(const std::function<platform::Task<>(platform::CancellationToken)>& push, const char* what,
                                 platform::CancellationToken token);
    // Shared by the start and resume events, so both report the same keys for the level.
    static AnyMap LevelStartProperties(const LevelStartAnalyticsData& data);
    void ReportLevelStart(const LevelStartAnalyticsData& data);

    // The loop's waits and branches.
    platform::Task<int32_t> RaceWaits(std::shared_ptr<QuorvexGameplayResult> gameResult, platform::CancellationToken token);
    platform::Task<> RunBranch(int32_t winner, platform::CancellationToken token);
    platform::Task<> HandleInput(platform::CancellationToken token);
    platform::Task<> HandleWaveCompleted(platform::CancellationToken token);
    platform::Task<> HandlePowerupRecovery(platform::CancellationToken token);
    platform::Task<> HandleLuckyChest(platform::CancellationToken token);
    platform::Task<> HandleDeathAnimationEnded(platform::CancellationToken token);
    platform::Task<> HandleReRoll(platform::CancellationToken token);
    platform::Task<> HandleEnemyIntroduction(platform::CancellationToken token);
    platform::Task<> HandleSecret(platform::CancellationToken token);
    platform::Task<> PushSecretFound(int32_t secretId, platform::CancellationToken token);
    // The opening choice passes false for both flags.
    platform::Task<> PushPowerupSelection(bool isRecoveryFlow, bool shouldShowReRollButton, platform::CancellationToken token);
    // Suspends the joystick and pauses the level for an overlay.
    void BeginOverlay();
    std::optional<int32_t> CheckSecretConditions();
    void RefreshHudAfterPowerupChoice();
    void ResumeLevelAndJoystick();
    void MarkGameLost();
    // Empty when there is no getSecrets handler.
    std::vector<int32_t> StoredSecrets();

    Dependencies _deps;
    LevelSystems _systems;
    platform::ObjectRef<platform::ScopeComponent> _levelScope;
    std::shared_ptr<QuorvexGameplayResult> _gameResult;
    // The run's token, stored first thing in entry so that methods without a token parameter can
    // use it.
    platform::CancellationToken _gameStateCancellationToken;
    // The callback holds a plain this, so the subscription must end no later than the state. The
    // other two subscriptions are bound by the same rule.
    platform::Subscription _clickSubscription;
    platform::Subscription _onPausedDisposable;
    platform::Subscription _healthSubscription;
    std::optional<ButtonClickedMessage> _lastButtonEvent;
    bool _isJoystickSuspended = false;
    // Filled from storage when an ordinary level is entered; a stored id that occurs twice is kept
    // once.
    std::set<int32_t> _triggeredSecrets;
    int32_t _lastTriggeredSecretId = 0;
    // The selected chapter as it was before a trial replaced it. With chapter 5 selected and a
    // trial on chapter 2, this stays 5.
    int32_t _chapterCached = 0;
    int32_t _liveChapterAtLevelStart = 0;
    bool _isHeartbeatWarningActive = false;
    std::shared_ptr<platform::CancellationTokenSource> _heartbeatWarningCts;
    float _lastHealthPercentage = 1.0f;
    bool _criticalHealthSoundPlayed = false;
    bool _cleanedUp = false;
};

}  // namespace quorvex
