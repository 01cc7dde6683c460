/*
 * Declares the object that carries a level from its entry to its first running wave, awaited
 * through Run with a single cancellation token. Its collaborators arrive in one Dependencies
 * bundle, and the overlays and scope work are reached through callbacks and request handlers held
 * there. The QuorvexLevelRun and QuorvexLevelControls it is given are shared with their other
 * holders, so what the entry writes there is what the level's loop later reads. Button, health and
 * app-lifetime events leave through Listeners, whose signatures match handlers of
 * QuorvexLevelLoop.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/ScopeComponent.h"
#include "platform/kits/ads/IAdMediationKit.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAdConsentSystemRequests.h"
#include "Data/AnyMap.h"
#include "Data/Gear/EquippedGearData.h"
#include "Data/Level/GameStateQuorvexContext.h"
#include "Game/GameManager/IGameManager.h"
#include "Level/Run/Gameplay/QuorvexGameplayResult.h"
#include "Level/State/QuorvexLevelControls.h"
#include "Level/State/QuorvexLevelRun.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/App/Lifetime.h"
#include "Messages/App/LoadingScreen.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/UI/Screens.h"
#include "Messages/UI/Transition.h"

namespace quorvex {

// Forward declarations are enough here because these types appear only behind shared_ptr,
// ObjectRef or references. Code that calls into them must include their full headers.
struct LevelRelatedData;
struct LevelStartAnalyticsData;
class IAudioSystem;
class ITimingService;
class ISellXSystem;
class IBadgeSystem;
class IGameAnalyticsSystem;
class IPlayerStateSystem;
class IGameSceneSystem;
class IGearAssetsSystem;
class WeaponSystemConfiguration;
class TrialsConfiguration;

// The start of a level: its scope and systems, the loads, the match tutorials' modes, the entry
// sequence (terms, consent, cutscene or fade), a new or resumed run, the first match's opening
// and the first wave.
class QuorvexLevelEntry : public std::enable_shared_from_this<QuorvexLevelEntry> {
public:
    using RunMode = QuorvexRunMode;

    // Where the entry hands on what the level's loop listens to; each starts during the entry.
    struct Listeners {
        // QuorvexLevelLoop::HandleMenuButtonClick has this shape; it stores the latest tap for the
        // next pass of its race and drops taps while the joystick is suspended.
        std::function<void(const ButtonClickedMessage&)> onButtonClicked;
        // Takes absolute values, not a fraction. The loop's handler divides them itself, so 30 of
        // 120 becomes 0.25, and it ignores a call where either value is zero or less.
        std::function<void(float currentHealth, float maxHealth)> onPlayerHealthChanged;
        // The loop's handler pauses or resumes the level on these events, and only while the
        // level's own state is the current one.
        std::function<void(const AppLifetimeEventMessage&)> onAppLifetimeEvent;
        // Once the app's lifetime is listened to: the health the run starts at may already call
        // for the warning.
        std::function<void()> checkInitialHealth;
    };

    // Passed by value into the constructor, so a caller fills one bundle and can move it in. The
    // shared_ptr members keep their targets alive for as long as the entry holds the bundle.
    struct Dependencies {
        template <typename Req, typename Resp>
        using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

        // Pushes the first match's tutorial messages.
        std::shared_ptr<IGameManager> gameManager;
        // This and introCutscene have the exact type PushOverlay accepts. Each gets the token, so
        // cancelling the entry can reach an overlay that is still open.
        std::function<platform::Task<>(platform::CancellationToken)> termsAndPrivacy;
        std::function<platform::Task<>(platform::CancellationToken)> introCutscene;
        // The parent of the level scope.
        platform::ObjectRef<platform::ScopeComponent> currentScope;
        Handler<CreateScopeRequest, CreateScopeResponse> createScope;
        Handler<LoadingScreenRequest, LoadingScreenResponse> loadingScreen;
        Handler<TransitionScreenRequest, TransitionScreenResponse> transitionScreen;
        Handler<LocalizedStringRequest, LocalizedStringResponse> localizedString;
        Handler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse> getEquippedGearId;
        Handler<PlayerStateGetRandomGearRequest, PlayerStateGetRandomGearResponse> getRandomGear;
        Handler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse> updateEquippedGear;
        Handler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest, PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>
            getEvolveUnlockedBigSkill;
        std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber;
        std::shared_ptr<platform::ISubscriber<AppLifetimeEventMessage>> appLifetimeSubscriber;
        std::shared_ptr<IAudioSystem> audioSystem;
        std::shared_ptr<ITimingService> timingService;
        std::shared_ptr<ISellXSystem> sellXSystem;
        std::shared_ptr<IBadgeSystem> badgeSystem;
        std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IGameSceneSystem> gameSceneSystem;
        std::shared_ptr<IGearAssetsSystem> gearAssetsSystem;
        std::shared_ptr<IAdConsentSystemRequests> adConsentSystemRequests;
        // Where "level_start" is logged for the mediation's services; may be null.
        std::shared_ptr<platform::IAdMediationKit> adMediationKit;
        platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration;
        platform::ObjectRef<TrialsConfiguration> trialsConfiguration;
    };

    // The run and controls must be the same instances the loop receives; with separate copies,
    // triggered secrets, the suspended-joystick mark and the resolved systems would not be shared
    // between them.
    QuorvexLevelEntry(Dependencies dependencies, std::shared_ptr<QuorvexLevelRun> run,
                      std::shared_ptr<QuorvexLevelControls> controls, GameStateQuorvexContext context,
                      Listeners listeners);

    // Ends with the first wave started; the run's game result is set.
    platform::Task<> Run(platform::CancellationToken token);

    // The gear list is taken by value on purpose: a coroutine keeps its value parameters in its
    // own frame, while a reference could dangle once the task suspends. ResumeGame and the tokens
    // follow the same rule.
    platform::Task<std::shared_ptr<QuorvexGameplayResult>> StartNewGame(int32_t chapterCached,
                                                                        std::vector<EquippedGearData> equippedGearData,
                                                                        platform::CancellationToken token);
    platform::Task<std::shared_ptr<QuorvexGameplayResult>> ResumeGame(std::vector<EquippedGearData> equippedGearData,
                                                                      platform::CancellationToken token);
    platform::Task<std::vector<EquippedGearData>> GetEquippedGearData(platform::CancellationToken token);
    platform::Task<> TryWaitForUmpConsent(platform::CancellationToken token);
    platform::Task<> RunFtueMessagesAndStartFirstWave(platform::CancellationToken token);
    platform::Task<> RunMatch2EntrySequence(platform::CancellationToken token);
    platform::Task<> TriggerKillAllEnemiesAnimationNonBlocking(platform::CancellationToken token);

private:
    using FtueFlags = QuorvexLevelControls::FtueFlags;

    void BeginEntry();
    void CreateLevelScope();
    void ResolveLevelSystems();
    platform::Task<> LoadLevel(platform::CancellationToken token);
    platform::Task<> ApplyFtueModes(platform::CancellationToken token);
    void WatchPlayerHealth();
    void InjectMapBorders();
    platform::Task<> RunEntrySequence(platform::CancellationToken token);
    platform::Task<> FadeOut(platform::CancellationToken token);
    // The callback is a reference and the label a raw pointer, so both must outlive the returned
    // task. Awaiting it at once, with a member of _deps and a string literal, satisfies that.
    platform::Task<> PushOverlay(const std::function<platform::Task<>(platform::CancellationToken)>& push, const char* what,
                                 platform::CancellationToken token);
    // The trace name is a reference held across suspension points; keep the string alive in the
    // caller until the task has been awaited.
    platform::Task<> StartOrResumeGame(const std::string& traceName, platform::CancellationToken token);
    void RemoveTutorialWeapon();
    std::shared_ptr<LevelRelatedData> NewLevelData(int32_t chapterCached) const;
    void ApplyRaidModifiers(LevelRelatedData& level) const;
    void LogLevelStartToMediation(int32_t chapterIndex);
    void ReportLevelStart(const LevelStartAnalyticsData& data);
    platform::Task<> RunFirstMatchOpening(platform::CancellationToken token);
    platform::Task<> RunOpeningPowerupChoice(platform::CancellationToken token);
    platform::Task<> StartFirstWave(platform::CancellationToken token);
    // The wave a resumed level was saved at; 0 without a level.
    int32_t StoredWave() const;
    void SetWaveLabelText(int32_t wave, int32_t totalWaves);
    std::string TraceName() const;

    Dependencies _deps;
    // Carries the level's systems, its state token, the joystick mark and the secrets already
    // triggered, all of which the loop reads.
    std::shared_ptr<QuorvexLevelRun> _run;
    std::shared_ptr<QuorvexLevelControls> _controls;
    GameStateQuorvexContext _context;
    Listeners _listeners;
};

}  // namespace quorvex
