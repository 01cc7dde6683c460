/*
 * Declares the system that plays a level from set-up to a finished result. A play call hands back
 * a result object, and both kinds of start fit one private Play task that takes a function for
 * building the level state. Several outside calls only leave a note in a field, such as a flag, a
 * click or a HUD choice, and return without doing any of the run's work themselves. Instances must
 * be owned by a shared_ptr before shared_from_this is used on them, because the class derives from
 * enable_shared_from_this.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/runtime/Phase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/EquippedGearData.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IGameplayFreezeService.h"
#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Interfaces/IQuorvexTutorialSystem.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplayResult.h"
#include "Messages/App/DeviceIdentification.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Level/Gameplay.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/UI/Screens.h"

namespace quorvex {

// Forward declarations are enough because the header names these two types only as template
// arguments of shared_ptr and ObjectRef. Code that reads their fields needs the full definitions.
class GearPresentationConfiguration;
class PickupItemsConfiguration;

// Runs one level at a time: sets the run up, races its waits pass after pass until the level is
// decided and reports the outcome in a result object the caller polls.
class QuorvexGameplaySystem : public std::enable_shared_from_this<QuorvexGameplaySystem> {
public:
    // The two arguments must be a matching request and response pair, as in
    // Handler<DeviceInfoRequest, DeviceInfoResponse>.
    template <typename Request, typename Response>
    using Handler = std::shared_ptr<platform::IRequestHandler<Request, Response>>;
    template <typename Message>
    using Publisher = std::shared_ptr<platform::IPublisher<Message>>;

    // Bundles the collaborators so that the constructor takes a single argument. The private
    // fields further down mirror these entries in the same order, so a new entry needs a field
    // there as well.
    struct Dependencies {
        std::shared_ptr<IPlayerSystem> playerSystem;
        std::shared_ptr<IEnemySystem> enemySystem;
        std::shared_ptr<IPlayerDropSystem> dropSystem;
        std::shared_ptr<IWaveSystem> waveSystem;
        Handler<DeviceInfoRequest, DeviceInfoResponse> deviceInfoHandler;
        std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
        // Creates the level's display through the screen system; null when it cannot.
        std::function<std::shared_ptr<IQuorvexHudScreen>()> createHudScreen;
        std::shared_ptr<IStateStorage<LevelState>> levelStateStorage;
        std::shared_ptr<IQuorvexTutorialSystem> tutorialSystem;
        std::shared_ptr<ITimerSystem> timerSystem;
        Publisher<GamePausedMessage> gamePausedPublisher;
        Publisher<GameResumedMessage> gameResumedPublisher;
        Publisher<GameFrozenMessage> gameFrozenPublisher;
        Publisher<GameUnfrozenMessage> gameUnfrozenPublisher;
        Publisher<QuestTrackingMessage> questTrackingPublisher;
        // Its bomb effect goes to the enemy system.
        std::shared_ptr<const PickupItemsConfiguration> pickupItemsConfiguration;
        Handler<PauseAllSoundsRequest, PauseAllSoundsResponse> pauseAllSoundsHandler;
        Handler<ResumeAllSoundsRequest, ResumeAllSoundsResponse> resumeAllSoundsHandler;
        std::shared_ptr<IGameplayFreezeService> freezeService;
        // The last three entries carry explicit empty initializers, so a caller may end its braced
        // list before them and they are then empty. Code that uses them has to allow for that.
        std::shared_ptr<IQuorvexSceneSystem> sceneSystem{};
        platform::ObjectRef<GearPresentationConfiguration> gearPresentationConfiguration{};
        Handler<PlayerStateGetAllGearsRequest, PlayerStateGetAllGearsResponse> getAllGearsHandler{};
    };

    static constexpr const char* QuitButtonName = "ButtonComponent_Quit";

    explicit QuorvexGameplaySystem(Dependencies dependencies);

    void Initialize();
    // Takes the parts of a fresh level separately, where PlayExistingLevel takes one whole
    // LevelState. The return value is the result object and not a task, so there is nothing to
    // await: the caller looks at the object for the outcome and uses the token to call the level
    // off.
    std::shared_ptr<QuorvexGameplayResult> PlayNewLevel(std::shared_ptr<PlayerRelatedData> playerRelatedData,
                                                        std::shared_ptr<LevelRelatedData> levelRelatedData,
                                                        std::shared_ptr<PowerupRelatedData> powerupRelatedData,
                                                        const std::string& lastBackgroundName,
                                                        std::vector<EquippedGearData> equippedGear,
                                                        platform::CancellationToken cancellationToken);
    // The stored state comes in by const reference, so it cannot be changed through this
    // parameter. Gear is passed beside it and has to be supplied on every call.
    std::shared_ptr<QuorvexGameplayResult> PlayExistingLevel(const LevelState& storedLevelState,
                                                             std::vector<EquippedGearData> equippedGear,
                                                             platform::CancellationToken cancellationToken);
    // Only raises a flag, so the level has not ended yet when this returns. Calling it again
    // before the flag is cleared changes nothing.
    void EndLevel() { _endLevelRequested = true; }
    platform::Task<> ForceUpdateGameResult(platform::CancellationToken cancellationToken);
    void DebugStopWithResult(LevelResult result);
    void SaveStartAnalyticsData(std::shared_ptr<LevelStartAnalyticsData> data);
    std::shared_ptr<LevelStartAnalyticsData> GetLevelStartAnalyticsData() const;
    // Shares the live state and not a copy: writing through the pointer changes what the system
    // itself sees. It is null as long as no level has been assigned.
    std::shared_ptr<LevelState> GetCurrentLevelState() const { return _currentLevel; }
    // Static, so a result can be filled from a level state without an instance of the system.
    static void PopulateGameResult(QuorvexGameplayResult& result, std::shared_ptr<LevelState> levelState);
    // This query and the two after it forward straight to their systems and cache nothing, so the
    // answer is the one valid at the moment of the call. The tutorial and timer systems must
    // therefore be present in the dependencies.
    bool IsTutorialPlaying() { return _tutorialSystem->IsTutorialPlaying(); }
    bool IsReminderHintPaused() { return _tutorialSystem->IsReminderHintPaused(); }
    int32_t GetCurrentTimeInSeconds() { return _timerSystem->GetCurrentTimeInSeconds(); }
    // Stores the choice for the HUD's opening. A HUD that is already on screen is neither shown
    // nor hidden by this call, so make it before the level starts.
    void SetHudInitiallyVisible(bool visible) { _showHudInitially = visible; }
    void OnBossDefeated();
    // Holds one click, the newest. If two arrive before the first has been taken, the second
    // overwrites it and the first is lost.
    void HandleMenuButtonClick(const ButtonClickedMessage& message) { _clickMessage = message; }
    // Signals cancellation and nothing more: this body does not reset the flags, the subscriptions
    // or the HUD screen.
    void Dispose() { _destroyCts.Cancel(); }

    // Also false while the UI is animating, so a false answer does not mean that the level is
    // paused. IsPaused answers that question.
    bool CanPause() const { return !_isPaused && !_animatingUI; }
    void PauseLevel();
    void ForcePause();
    void ResumeLevel();
    void FreezeLevel();
    void UnfreezeLevel();
    bool IsPaused() const { return _isPaused; }

    std::shared_ptr<IQuorvexHudScreen> GetHudScreen() const { return _hudScreen; }

private:
    using LevelStateFactory = std::function<LevelState()>;

    // Everything is passed by value so that a coroutine body owns its copies across suspensions.
    // References to the caller's locals could dangle once PlayNewLevel or PlayExistingLevel has
    // returned.
    platform::Task<> Play(std::shared_ptr<QuorvexGameplayResult> result, LevelStateFactory factory, bool isNewLevel,
                          std::vector<EquippedGearData> equippedGear, platform::CancellationToken outerToken);
    void EndRun(QuorvexGameplayResult& result, const std::shared_ptr<LevelState>& levelState);
    // False when the run ends here; a run that cannot start is given its result and cleaned up.
    bool BeginRun(QuorvexGameplayResult& result);
    std::shared_ptr<LevelState> CreateLevelState(const LevelStateFactory& factory, bool isNewLevel);
    // False when the run ends here: cancelled, or aborted for a player who cannot fight.
    bool SetUpPlayer(QuorvexGameplayResult& result, const std::shared_ptr<LevelState>& levelState,
                     const std::vector<EquippedGearData>& equippedGear, const platform::CancellationToken& levelToken);
    void StartLevelSystems(const std::shared_ptr<LevelState>& levelState, bool isNewLevel,
                           const platform::CancellationToken& levelToken);
    // The HUD's opening: its animation, or at once when the level starts with the HUD hidden.
    platform::Task<> ShowHud(const platform::CancellationToken& showToken);
    // What a pass of the level loop races; PassEndsRun reads the winner by its index here.
    std::vector<platform::Task<>> PassWaits(const std::shared_ptr<LevelState>& levelState,
                                            const platform::CancellationToken& passToken);
    // The winner is a position in the vector from PassWaits, so the two methods must change
    // together. Put a new wait at the front, for example, and the wait that used to win as 0 now
    // wins as 1.
    bool PassEndsRun(int32_t winner, QuorvexGameplayResult& result, const std::shared_ptr<LevelState>& levelState,
                     const platform::CancellationToken& levelToken);
    void Cleanup();
    void PauseSteps();
    void PlayTimerUnlessBossFight();
    std::string AppVersion();

    // The condition is held by value, but anything it captures by reference must live at least as
    // long as the wait.
    platform::Task<> WaitFor(std::function<bool()> condition, platform::Phase phase, platform::CancellationToken token);
    platform::Task<> PlayerInput(platform::CancellationToken token);
    platform::Task<std::string> GetScreenInput(platform::CancellationToken token);
    platform::Task<> SaveOnWaveComplete(std::shared_ptr<LevelState> levelState, platform::CancellationToken token);
    platform::Task<> DoPlayerMovementUpdate(platform::CancellationToken token);

    std::shared_ptr<IPlayerSystem> _playerSystem;
    std::shared_ptr<IEnemySystem> _enemySystem;
    std::shared_ptr<IPlayerDropSystem> _dropSystem;
    std::shared_ptr<IWaveSystem> _waveSystem;
    Handler<DeviceInfoRequest, DeviceInfoResponse> _deviceInfoHandler;
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _buttonClickedSubscriber;
    std::function<std::shared_ptr<IQuorvexHudScreen>()> _createHudScreen;
    std::shared_ptr<IStateStorage<LevelState>> _levelStateStorage;
    std::shared_ptr<IQuorvexTutorialSystem> _tutorialSystem;
    std::shared_ptr<ITimerSystem> _timerSystem;
    Publisher<GamePausedMessage> _gamePausedPublisher;
    Publisher<GameResumedMessage> _gameResumedPublisher;
    Publisher<GameFrozenMessage> _gameFrozenPublisher;
    Publisher<GameUnfrozenMessage> _gameUnfrozenPublisher;
    Publisher<QuestTrackingMessage> _questTrackingPublisher;
    std::shared_ptr<const PickupItemsConfiguration> _pickupItemsConfiguration;
    Handler<PauseAllSoundsRequest, PauseAllSoundsResponse> _pauseAllSoundsHandler;
    Handler<ResumeAllSoundsRequest, ResumeAllSoundsResponse> _resumeAllSoundsHandler;
    std::shared_ptr<IGameplayFreezeService> _freezeService;
    std::shared_ptr<IQuorvexSceneSystem> _sceneSystem;
    platform::ObjectRef<GearPresentationConfiguration> _gearPresentationConfiguration;
    Handler<PlayerStateGetAllGearsRequest, PlayerStateGetAllGearsResponse> _getAllGearsHandler;

    std::shared_ptr<LevelState> _currentLevel;
    std::string _levelContext;
    // Empty until a screen is assigned, and the creating function may itself yield null, so users
    // of GetHudScreen must test what they get.
    std::shared_ptr<IQuorvexHudScreen> _hudScreen;
    std::shared_ptr<IJoystick> _joystick;
    platform::Subscription _clickSubscription;
    platform::Subscription _bossDefeatedSubscription;
    // Empty means that no click is waiting.
    std::optional<ButtonClickedMessage> _clickMessage;
    // Empty means no override, which leaves every LevelResult value free to be a real one.
    std::optional<LevelResult> _debugOverrideResult;
    // These flags are members and so outlive a single run. A value left over from one level is
    // still there for the next unless something clears it in between.
    bool _abortRequested = false;
    bool _endLevelRequested = false;
    bool _forceGameResultUpdate = false;
    bool _isPaused = false;
    bool _animatingUI = false;
    bool _isLevelComplete = false;
    bool _showHudInitially = true;
    // The wave whose completion was last stored, so a wave that stays complete is stored once.
    int32_t _lastSavedWave = 0;
    bool _movementLoopRunning = false;
    // Belongs to the system as a whole, unlike the tokens that callers pass in for each level.
    platform::CancellationTokenSource _destroyCts;
};

}  // namespace quorvex
