/*
 * Declares the object that takes collisions, trigger contacts and direct damage calls and turns
 * them into health changes, protections, slowdowns and a death sequence. Current health is not a
 * field here: CurrentHealth and SetCurrentHealth stand in front of it, while the fields below hold
 * flags, a count, the puddle and the collaborators. The timed parts return tasks that take a
 * cancellation token, so a protection or a death can span many frames. The flags are plain fields
 * without locking, so calls that read or change them belong on one thread.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/physics/Collision.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Constants/AudioNames.h"
#include "Data/Level/LevelState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Run/Player/PlayerRun.h"
#include "Messages/App/CameraShake.h"
#include "Messages/App/Haptics.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/UI/ParentOverrider.h"

namespace quorvex {

// Forward declarations are enough because the header uses these two only through a reference and
// an ObjectRef; code that calls into them needs their own headers.
class EnemySlimePuddle;
class PlayerWeaponSetup;

// The player's health: hits and their damage rules (armor, invincibility, the tutorial's floor,
// the last-hope skill), slowdowns from puddles, the death sequence and revive.
class PlayerVitality {
public:
    // Aliases of the shared audio names, so a renamed sound is changed in AudioNames and both
    // places stay equal.
    static constexpr const char* PLAYER_DEATH = AudioNames::PLAYER_DEATH;
    static constexpr const char* PLAYER_HIT = AudioNames::PLAYER_HIT;
    static constexpr float PLAYER_HIT_PITCH_VARIATION = 0.3f;
    static constexpr float PLAYER_DEATH_CAMERA_SHAKE_1_DELAY = 1.0f;
    static constexpr float PLAYER_DEATH_CAMERA_SHAKE_2_DELAY = 1.6f;
    static constexpr int32_t LAST_HOPE = 5;
    static constexpr float INVINCIBLE_DELAY = 3.0f;

    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;
    using CameraShakeHandler = platform::IRequestHandler<CameraShakeServiceActivateRequest, CameraShakeServiceActivateResponse>;
    using ParentOverriderHandler = platform::IRequestHandler<ToggleOverriderRequest, ToggleOverriderResponse>;
    using LiveChapterHandler =
        platform::IRequestHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using BigSkillHandler = platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                                      PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>;

    // Bundles the shared collaborators so that the constructor takes one argument for them. A
    // field left unset is a null pointer, and callers that fill the struct by position depend on
    // this order.
    struct Dependencies {
        std::shared_ptr<IPlayerStatsSystem> playerStatsSystem;
        std::shared_ptr<IPlayerCollectingSystem> playerCollectingSystem;
        std::shared_ptr<HapticHandler> hapticServiceActivateHandler;
        std::shared_ptr<CameraShakeHandler> cameraShakeServiceActivateHandler;
        std::shared_ptr<ParentOverriderHandler> parentOverriderHandler;
        std::shared_ptr<LiveChapterHandler> getLiveChapterHandler;
        std::shared_ptr<IStateStorage<LevelState>> stateStorage;
        std::shared_ptr<PlaySoundHandler> playSoundHandler;
        std::shared_ptr<BigSkillHandler> getCurrentEvolveUnlockedBigSkillHandler;
    };

    // The weapon is hidden on death and shown again on revive.
    PlayerVitality(Dependencies dependencies, const PlayerRun& run, PlayerWeaponSetup& weapon,
                   std::shared_ptr<platform::CancellationTokenSource> systemCts);

    float CurrentHealth() const;
    float GetMaxHealth();
    float GetCurrentHealthPercentage();
    // A separate question from IsGameLost, which reports a flag that outside code sets.
    bool IsPlayerDeadLogically();
    bool IsGameLost() const { return _isGameLost; }
    // Just stores the flag; it starts no death sequence and leaves health as it is.
    void SetGameLost(bool value) { _isGameLost = value; }

    void OnPlayerGetHit(const platform::Collision& collision);
    void OnPlayerTriggerEnter(platform::Collider2D* other);
    void OnPlayerTriggerExit(platform::Collider2D* other);
    void TryToDealDamage(float attack, bool isFtueBuffed);
    void DealDamage(float damage);
    void ForgetSlimePuddle();
    void ApplySpeedSlowdown(float percentage);
    void RemoveSpeedSlowdown();

    // Reports _isInvincible alone. The debug and tutorial switches are separate fields, so false
    // here does not mean that those two are off.
    bool IsInvincible() const { return _isInvincible; }
    bool HasArmorDamageReduction() const { return _hasArmorDamageReduction; }
    // The class offers no shared_from_this, so whoever starts this or another task here has to
    // keep the object alive until the task has ended.
    platform::Task<> ApplyInvincibilityForDuration(float seconds, bool playParticle, bool isBigSkill,
                                                   platform::CancellationToken cancellationToken);
    platform::Task<> ApplyArmorDamageReductionForDuration(float seconds, platform::CancellationToken cancellationToken);
    platform::Task<> DoLastHopeBigSkill(platform::CancellationToken cancellationToken);
    // Changes its own flag and leaves _isInvincible and the source count untouched, so
    // IsInvincible gives the same answer before and after.
    void EnableFtueInvincibility(bool enable) { _isFtueInvincibilityEnabled = enable; }
    void ToggleInvincibility();

    // One death sequence at a time: a second start while one runs or has run is ignored until revive.
    void StartDeathSequence(const char* context);
    platform::Task<> DoPlayerDeath(platform::CancellationToken cancellationToken);
    platform::Task<> DoDeathCameraShake(platform::CancellationToken cancellationToken);
    bool DidPlayerDeathAnimationFinish();
    bool IsDeathSequenceRunning() const { return _isDeathSequenceRunning; }
    // Starts the death sequence even when armor or the tutorial floor keeps health above 0.
    void KillPlayer();
    void RevivePlayer(float healthPercentage);
    // A char constant such as PLAYER_HIT becomes a temporary string that lives until the call
    // returns; work that goes on longer needs its own copy.
    void PlaySound(const std::string& soundId, platform::CancellationToken cancellationToken);

private:
    int32_t GetLiveChapter();
    bool ShouldDoLastHope(float damage);
    void SetCurrentHealth(float health);
    void StoreLevelState();
    void SendHaptics(HapticFeedbackData::ActionsUsingHaptic action);
    void ToggleOverrider(bool shouldEnable);
    void PlayHitSound();

    Dependencies _deps;
    // Held by reference, as is the weapon: both must outlive this object, and neither can be
    // pointed at another object after construction.
    const PlayerRun& _run;
    PlayerWeaponSetup& _weapon;
    // Shared with the creator, so a cancel made through another holder also reaches the tokens
    // taken from this source.
    std::shared_ptr<platform::CancellationTokenSource> _systemCts;
    bool _isGameLost = false;
    bool _didPlayerDeathAnimationFinished = false;
    bool _isDeathSequenceRunning = false;
    bool _isInvincible = false;
    bool _hasArmorDamageReduction = false;
    bool _isDebugInvincible = false;
    bool _isFtueInvincibilityEnabled = false;
    float _ftueMinHealthPercentage = 0.05f;
    // A number rather than a flag, so it can tell two overlapping sources from one, which
    // _isInvincible cannot express.
    int32_t _activeInvincibilitySources = 0;
    // The puddle whose slowdown is applied, until the player leaves it.
    platform::ObjectRef<EnemySlimePuddle> _currentSlimePuddle;
};

}  // namespace quorvex
