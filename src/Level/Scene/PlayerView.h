/*
 * Declares the component through which level code controls how the player looks. Two kinds of
 * asynchronous work appear here: routines that repeat until cancelled, for the sprite cycles, and
 * tasks with a limited length that a caller can await, for attacks, death and buffs. The public
 * references are scene links that may be unset, so most methods skip a missing one. The private
 * members hold what changes during play: the arm's rest pose, the facing and running flags, and
 * the source that cancels a damage flash.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Gear/GearType.h"
#include "UI/ProgressBarWidget.h"

namespace quorvex {

// Forward declarations are enough, because this header uses both classes just as pointers and
// ObjectRef arguments. Code that calls into them needs their own headers.
class PlayerController;
class PlayerSweepComponent;

using GearSprites = std::vector<std::pair<GearType, std::vector<platform::ObjectRef<platform::Sprite>>>>;

// The visual side of the player character: sprite cycles for body, hair and gear, the aiming arm
// and arrow, the health bar with its damage flash, and the hit, death and buff particles.
class PlayerView : public platform::Component {
public:
    // Shared by the body and gear cycles so they advance at the same rate. An idle cycle of 7
    // frames lasts 0.56 seconds, a running cycle of 8 lasts 0.64.
    static constexpr float SpriteFrameSeconds = 0.08f;
    // Length of one flash; the amount rises for the first half and falls for the second.
    static constexpr float DamageFlashSeconds = 0.5f;
    // How long DoDeathVisual keeps its caller waiting after the character is hidden.
    static constexpr float DeathVisualSeconds = 3.45f;
    // Compared with a strict greater-than, so a speed of exactly 0.01 still counts as idle.
    // PlayerController's animator values, 0 and 1, fall on either side.
    static constexpr float RunningSpeedThreshold = 0.01f;
    static int32_t DamageAmountProperty();
    static int32_t HealAmountProperty();

    PlayerView() = default;
    PlayerView(const PlayerView& other);

    platform::ObjectRef<platform::Animator> _animator;
    platform::ObjectRef<platform::Transform> _rangeWeaponSlot;
    platform::ObjectRef<platform::Transform> _meleeWeaponSlot;
    platform::ObjectRef<platform::Transform> _playerBase;
    // Idle frames, at least 7; the running list below needs at least 8. The hair lists are indexed
    // with the same frame number and need the same lengths.
    std::vector<platform::ObjectRef<platform::Sprite>> _baseCharacterSprites;
    std::vector<platform::ObjectRef<platform::Sprite>> _baseCharacterSpritesForRunning;
    platform::ObjectRef<platform::SpriteRenderer> _baseCharacterSpriteRenderer;
    std::vector<platform::ObjectRef<platform::Sprite>> _hairSprites;
    std::vector<platform::ObjectRef<platform::Sprite>> _hairSpritesForRunning;
    platform::ObjectRef<platform::SpriteRenderer> _hairSpriteRenderer;
    platform::ObjectRef<platform::Transform> _armPivot;
    // Local x and y of the arm pivot for each body frame, at least 7 for idle and 8 for running.
    std::vector<platform::Vector2> _armPivotPoints;
    std::vector<platform::Vector2> _armPivotPointsForRunning;
    platform::ObjectRef<platform::Transform> _directionArrow;
    platform::ObjectRef<platform::Transform> _arm;
    platform::ObjectRef<platform::Transform> _collectParent;
    platform::ObjectRef<platform::SpriteRenderer> _armSpriteRenderer;
    platform::ObjectRef<ProgressBarWidget> _healthBar;
    // Carries two separate values: the health fraction set by UpdateHealthBar and the flash amount
    // set by AnimateDamageEffect.
    platform::ObjectRef<platform::Material> _healthBarMaterial;
    platform::ObjectRef<platform::ParticleSystem> _hitParticle;
    platform::ObjectRef<platform::ParticleSystem> _deathParticle;
    platform::ObjectRef<platform::Transform> _vignette;
    platform::ObjectRef<platform::ParticleSystem> _invincibleParticle;
    platform::ObjectRef<platform::ParticleSystem> _healthPickupParticle;
    platform::ObjectRef<platform::ParticleSystem> _armorBuffParticle;
    platform::ObjectRef<platform::ParticleSystem> _speedBuffParticle;
    platform::ObjectRef<platform::ParticleSystem> _invincibilityBuffParticle;
    platform::ObjectRef<platform::ParticleSystem> _attackBuffParticle;
    platform::ObjectRef<PlayerController> _playerController;
    platform::ObjectRef<PlayerSweepComponent> _playerSweepComponent;
    platform::ObjectRef<platform::SpriteRenderer> _headSR;
    platform::ObjectRef<platform::SpriteRenderer> _chestSR;
    platform::ObjectRef<platform::SpriteRenderer> _eyeSR;
    platform::ObjectRef<platform::SpriteRenderer> _footSR;
    platform::ObjectRef<platform::SpriteRenderer> _handSR;
    platform::ObjectRef<platform::SpriteRenderer> _legSR;
    // This renderer and the next show one fixed sprite, the last of the chestwear and handwear
    // lists, instead of a cycle.
    platform::ObjectRef<platform::SpriteRenderer> _chestSleeveSR;
    platform::ObjectRef<platform::SpriteRenderer> _aboveArmSR;

    // Just stores the facing for IsPlayerTurnedToLeft; no sprite or transform is turned by it.
    void UpdatePlayerDirection(bool isTurnedToLeft) { _isPlayerTurnedToLeft = isTurnedToLeft; }
    bool IsPlayerTurnedToLeft() const { return _isPlayerTurnedToLeft; }
    bool IsRunning() const { return _isRunning; }
    void DisableHair();
    void UpdateDirectionArrowAndArm(float angle);
    void UpdateDirectionArm(float angle, bool isInDeadZone);
    // Body, hair and every gear piece cycle on engine routines until the token is cancelled or
    // the view's object goes inactive.
    void StartSpriteCycleAnimation(const GearSprites& gearSprites, platform::CancellationToken cancellationToken);
    platform::Routine DoBaseCharacterAnimation(platform::CancellationToken cancellationToken);
    // Takes the list by value because the routine goes on reading it long after the call that
    // started it.
    platform::Routine PlaySpriteCycleAnimation(GearType gearType, std::vector<platform::ObjectRef<platform::Sprite>> sprites,
                                               platform::CancellationToken cancellationToken);
    // The curve gives an angle for melee and a y offset otherwise, so the two kinds of weapon need
    // differently scaled curves.
    platform::Task<> DoCombatAnimation(bool isMelee, platform::AnimationCurve curve, float duration,
                                       platform::CancellationToken cancellationToken);
    platform::Task<> DoReturnArmAnimation(platform::AnimationCurve curve, float duration,
                                          platform::CancellationToken cancellationToken);
    void HandleDirectionalArrow(bool isActive);
    // The view's own node, whereas GetPlayerBase returns the separately assigned base, which may
    // be null.
    platform::Transform* GetPlayerTransform() const { return transform(); }
    platform::Transform* GetRangeWeaponSlot() const { return _rangeWeaponSlot.Get(); }
    platform::Transform* GetMeleeWeaponSlot() const { return _meleeWeaponSlot.Get(); }
    platform::Transform* GetPlayerBase() const { return _playerBase.Get(); }
    platform::Transform* GetArm() const { return _arm.Get(); }
    platform::Transform* GetArmPivot() const { return _armPivot.Get(); }
    void SetAnimatorSpeedParam(float speed);
    PlayerController* GetPlayerController() const;
    PlayerSweepComponent* GetSweepComponent() const;
    void UpdateHealthBar(float currentHealth, float maxHealth);
    void DoPlayerHitVisual();
    // Starting it cancels the flash already running, so at most one is meant to drive the
    // material.
    platform::Task<> AnimateDamageEffect();
    platform::Task<> DoDeathVisual(platform::CancellationToken cancellationToken);
    // Hides the same parts as DoDeathVisual, without the particle or the wait.
    void SkipDeathVisual();
    void ResetPlayerCharacterAfterRevive();
    void SetGearVisibility(bool isVisible);
    void PlayInvincibleParticle();
    void PlayHealthPickupParticle();
    platform::Task<> PlayArmorBuffParticle(float duration, platform::CancellationToken cancellationToken);
    platform::Task<> PlaySpeedBuffParticle(float duration, platform::CancellationToken cancellationToken);
    platform::Task<> PlayInvincibilityBuffParticle(float duration, platform::CancellationToken cancellationToken);
    platform::Task<> PlayAttackBuffParticle(float duration, platform::CancellationToken cancellationToken);
    // A duration of 0 or less plays and hides the particle in the same call.
    platform::Task<> PlayTimedParticle(platform::ObjectRef<platform::ParticleSystem> particle, float duration,
                                       platform::CancellationToken cancellationToken);
    // Switches the vignette object on; this class has no method that switches it off.
    void ActivateVignetteEffect();

    static void DescribeFields(platform::Fields<PlayerView>& fields);

protected:
    void OnCreate() override;

private:
    // Null has two causes: a gear type without a slot, or a slot whose reference is unset.
    platform::SpriteRenderer* GearSlot(GearType gearType) const;
    void HideCharacter();

    // Written once in OnCreate, and left at its default when no arm is assigned.
    platform::Vector3 _initialArmPosition;
    platform::Quaternion _initialArmRotation;
    bool _isPlayerTurnedToLeft = true;
    // Read by the sprite routines at the start of each frame; it starts as idle until the first
    // SetAnimatorSpeedParam call.
    bool _isRunning = false;
    // Owned by the view and replaced on each flash. A running flash keeps its own token, taken
    // from the source that was current when it began.
    std::unique_ptr<platform::CancellationTokenSource> _damageAnimationCts;
};

}  // namespace quorvex
