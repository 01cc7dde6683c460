/*
 * Drives the player's look from state that callers push in. StartSpriteCycleAnimation launches one
 * endless routine for body, hair and arm pivot and one per gear entry; they all read the running
 * flag that SetAnimatorSpeedParam writes, which keeps their mode in step. Arm animations are
 * offsets from the rest pose that OnCreate records, so OnCreate has to run before them. Damage
 * flashes share one cancellation source, through which a new flash ends the previous one. Death
 * and revive switch the same set of parts off and on, while gear visibility is handled separately.
 */
#include "Level/Scene/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Exceptions.h"
#include "platform/compat/FloatMath.h"
#include "platform/compat/Math.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Scene/PlayerController.h"
#include "Level/Scene/PlayerSweepComponent.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Bounds-checked access: a sprite or pivot list shorter than its cycle raises an exception instead
// of reading past the end.
template <typename T>
const T& Frame(const std::vector<T>& frames, size_t index) {
    if (index >= frames.size()) throw platform::ArgumentOutOfRangeException("index");
    return frames[index];
}

void SetRendererEnabled(const platform::ObjectRef<platform::SpriteRenderer>& renderer, bool enabled) {
    if (auto* target = renderer.Get()) target->SetEnabled(enabled);
}

// Switches the whole game object, whereas SetRendererEnabled changes just the renderer. The two
// states are independent, so undoing one does not undo the other.
void SetNodeActive(platform::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void SetNodeActive(platform::Transform* node, bool active) {
    if (node) node->gameObject()->SetActive(active);
}

}  // namespace

// The id is looked up on the first call and kept in a function-local static, so later calls skip
// the lookup by name.
int32_t PlayerView::DamageAmountProperty() {
    static const int32_t id = platform::Material::PropertyId("_DamageAmount");
    return id;
}

int32_t PlayerView::HealAmountProperty() {
    static const int32_t id = platform::Material::PropertyId("_HealAmount");
    return id;
}

// Written by hand because the unique_ptr member rules out a default copy. It takes the scene
// references and sprite lists, the same fields DescribeFields names, and leaves the rest pose, the
// flags and the cancellation source at their defaults. A new scene field has to be added in both
// places.
PlayerView::PlayerView(const PlayerView& other)
    : platform::Component(other),
      _animator(other._animator),
      _rangeWeaponSlot(other._rangeWeaponSlot),
      _meleeWeaponSlot(other._meleeWeaponSlot),
      _playerBase(other._playerBase),
      _baseCharacterSprites(other._baseCharacterSprites),
      _baseCharacterSpritesForRunning(other._baseCharacterSpritesForRunning),
      _baseCharacterSpriteRenderer(other._baseCharacterSpriteRenderer),
      _hairSprites(other._hairSprites),
      _hairSpritesForRunning(other._hairSpritesForRunning),
      _hairSpriteRenderer(other._hairSpriteRenderer),
      _armPivot(other._armPivot),
      _armPivotPoints(other._armPivotPoints),
      _armPivotPointsForRunning(other._armPivotPointsForRunning),
      _directionArrow(other._directionArrow),
      _arm(other._arm),
      _collectParent(other._collectParent),
      _armSpriteRenderer(other._armSpriteRenderer),
      _healthBar(other._healthBar),
      _healthBarMaterial(other._healthBarMaterial),
      _hitParticle(other._hitParticle),
      _deathParticle(other._deathParticle),
      _vignette(other._vignette),
      _invincibleParticle(other._invincibleParticle),
      _healthPickupParticle(other._healthPickupParticle),
      _armorBuffParticle(other._armorBuffParticle),
      _speedBuffParticle(other._speedBuffParticle),
      _invincibilityBuffParticle(other._invincibilityBuffParticle),
      _attackBuffParticle(other._attackBuffParticle),
      _playerController(other._playerController),
      _playerSweepComponent(other._playerSweepComponent),
      _headSR(other._headSR),
      _chestSR(other._chestSR),
      _eyeSR(other._eyeSR),
      _footSR(other._footSR),
      _handSR(other._handSR),
      _legSR(other._legSR),
      _chestSleeveSR(other._chestSleeveSR),
      _aboveArmSR(other._aboveArmSR) {}

void PlayerView::OnCreate() {
    _isPlayerTurnedToLeft = true;
    // The rest pose is the base for the combat and return animations. Recording it once, before
    // anything moves the arm, keeps repeated attacks from drifting.
    if (auto* arm = _arm.Get()) {
        _initialArmPosition = arm->localPosition();
        _initialArmRotation = arm->localRotation();
    }
    _damageAnimationCts = std::make_unique<platform::CancellationTokenSource>();
}

void PlayerView::DisableHair() { SetNodeActive(_hairSpriteRenderer.Get(), false); }

// Turns pivot and arrow together and leaves the pivot's scale alone, so a mirrored scale set by
// UpdateDirectionArm stays until that method is called again with isInDeadZone false.
void PlayerView::UpdateDirectionArrowAndArm(float angle) {
    auto rotation = platform::Quaternion::Euler({0.0f, 0.0f, angle});
    if (auto* pivot = _armPivot.Get()) pivot->SetLocalRotation(rotation);
    if (auto* arrow = _directionArrow.Get()) arrow->SetLocalRotation(rotation);
}

void PlayerView::UpdateDirectionArm(float angle, bool isInDeadZone) {
    auto* pivot = _armPivot.Get();
    if (!pivot) return;
    // In the dead zone the arm is mirrored along x. The scale is written in both cases, so leaving
    // the zone restores it. The arrow is not touched.
    pivot->SetLocalScale(isInDeadZone ? platform::Vector3{-1.0f, 1.0f, 1.0f} : platform::Vector3{1.0f, 1.0f, 1.0f});
    pivot->SetLocalRotation(platform::Quaternion::Euler({0.0f, 0.0f, angle}));
}

void PlayerView::StartSpriteCycleAnimation(const GearSprites& gearSprites, platform::CancellationToken cancellationToken) {
    // Finds the first entry of a type. If the list holds a type twice, the sleeve and the
    // upper-arm overlay use the first one, although both entries get a cycle routine below.
    auto firstOf = [&gearSprites](GearType type) {
        return std::find_if(gearSprites.begin(), gearSprites.end(), [type](const auto& entry) { return entry.first == type; });
    };
    // The sleeve has no cycle of its own: it shows the last sprite of the chest list and keeps it.
    // The empty check has to come first, since back() on an empty vector is undefined.
    if (auto chest = firstOf(GearType::Chestwear); chest != gearSprites.end() && !chest->second.empty()) {
        if (auto* sleeve = _chestSleeveSR.Get()) {
            sleeve->gameObject()->SetActive(true);
            sleeve->sprite = chest->second.back();
        }
    }
    // Same scheme for the overlay above the arm, taken from the last handwear sprite.
    if (auto hand = firstOf(GearType::Handwear); hand != gearSprites.end() && !hand->second.empty()) {
        if (auto* aboveArm = _aboveArmSR.Get()) {
            aboveArm->gameObject()->SetActive(true);
            aboveArm->sprite = hand->second.back();
        }
    }
    StartRoutine(DoBaseCharacterAnimation(cancellationToken));
    // Each routine takes its sprite list by value, so it does not depend on the caller's
    // GearSprites after this call returns.
    for (const auto& [gearType, sprites] : gearSprites) {
        StartRoutine(PlaySpriteCycleAnimation(gearType, sprites, cancellationToken));
    }
}

platform::Routine PlayerView::DoBaseCharacterAnimation(platform::CancellationToken cancellationToken) {
    size_t i = 0;
    bool wasRunning = false;
    while (!cancellationToken.IsCancellationRequested()) {
        // A change between idle and running restarts the cycle at its first frame. The change is
        // noticed when the current frame's delay is over, so up to 0.08 seconds late.
        if (_isRunning != wasRunning) i = 0;
        wasRunning = _isRunning;
        bool running = _isRunning;
        // Running has 8 frames and idle has 7, in separate lists. For i = 9 the running frame is 9
        // % 8 = 1 and the idle frame is 9 % 7 = 2. The running lists therefore need at least 8
        // entries and the idle lists at least 7.
        size_t k = running ? i % 8 : i % 7;
        const auto& body = running ? _baseCharacterSpritesForRunning : _baseCharacterSprites;
        const auto& hair = running ? _hairSpritesForRunning : _hairSprites;
        const auto& points = running ? _armPivotPointsForRunning : _armPivotPoints;
        if (auto* renderer = _baseCharacterSpriteRenderer.Get()) renderer->sprite = Frame(body, k);
        if (auto* renderer = _hairSpriteRenderer.Get()) renderer->sprite = Frame(hair, k);
        if (auto* pivot = _armPivot.Get()) {
            // The arm's pivot follows the body frame by frame, so the point lists must match the
            // body sprites in order. The pivot's z is kept because the points hold just x and y.
            auto point = Frame(points, k);
            pivot->SetLocalPosition({point.x, point.y, pivot->localPosition().z});
        }
        // The level's end cancels the cycle; that is its normal end, not a fault.
        if (co_await platform::SuppressCancellationThrow(platform::Delay(SpriteFrameSeconds, cancellationToken))) co_return;
        ++i;
    }
}

platform::Routine PlayerView::PlaySpriteCycleAnimation(GearType gearType,
                                                       std::vector<platform::ObjectRef<platform::Sprite>> sprites,
                                                       platform::CancellationToken cancellationToken) {
    auto* slot = GearSlot(gearType);
    // A gear type without a renderer ends the routine before any sprite is read.
    if (!slot) co_return;
    slot->gameObject()->SetActive(true);
    size_t i = 0;
    bool wasRunning = false;
    while (!cancellationToken.IsCancellationRequested()) {
        if (_isRunning != wasRunning) i = 0;
        wasRunning = _isRunning;
        // Gear keeps both cycles in one list: idle at 0 to 6, running at 7 to 14. For i = 9 the
        // running index is 7 + 1 = 8 and the idle index is 2. A list needs at least 15 sprites to
        // serve both modes.
        size_t index = _isRunning ? 7 + i % 8 : i % 7;
        // The renderer is fetched again on each pass, because it may have gone away during the
        // delay.
        if (auto* renderer = GearSlot(gearType)) renderer->sprite = Frame(sprites, index);
        // The level's end cancels the cycle; that is its normal end, not a fault.
        if (co_await platform::SuppressCancellationThrow(platform::Delay(SpriteFrameSeconds, cancellationToken))) co_return;
        ++i;
    }
}

platform::Task<> PlayerView::DoCombatAnimation(bool isMelee, platform::AnimationCurve curve, float duration,
                                               platform::CancellationToken cancellationToken) {
    // Held in the coroutine frame across the waits, since the loop reads the view's members after
    // each one.
    auto self = KeepAlive<PlayerView>();
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, which also keeps the division below from seeing
    // zero. The curve is sampled before time is added, so its end is not reached: with duration 1
    // and frames of 0.25 seconds the samples are 0, 0.25, 0.5 and 0.75. The arm stays at the last
    // sampled pose.
    while (!cancellationToken.IsCancellationRequested() && elapsed < duration) {
        float value = curve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
        if (auto* arm = _arm.Get()) {
            // Melee swings the arm about z and ranged weapons shift it along y. Both are computed
            // from the rest pose and not from the current one, so the offsets do not add up from
            // frame to frame.
            if (isMelee) arm->SetLocalRotation(_initialArmRotation * platform::Quaternion::Euler({0.0f, 0.0f, value}));
            else arm->SetLocalPosition(_initialArmPosition + platform::Vector3{0.0f, value, 0.0f});
        }
        elapsed += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
}

// Runs the same loop as DoCombatAnimation but writes rotation alone, so it does not undo the
// position offset of a ranged attack. The curve's values are again relative to the rest rotation,
// so a return to rest needs a curve that approaches 0.
platform::Task<> PlayerView::DoReturnArmAnimation(platform::AnimationCurve curve, float duration,
                                                  platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PlayerView>();
    float elapsed = 0.0f;
    while (!cancellationToken.IsCancellationRequested() && elapsed < duration) {
        float value = curve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f));
        if (auto* arm = _arm.Get()) arm->SetLocalRotation(_initialArmRotation * platform::Quaternion::Euler({0.0f, 0.0f, value}));
        elapsed += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(cancellationToken);
    }
}

void PlayerView::HandleDirectionalArrow(bool isActive) { SetNodeActive(_directionArrow.Get(), isActive); }

// The single place that changes the running flag, and so the one that switches body, hair and gear
// between cycles. Without an animator the method returns early and the flag keeps its value.
void PlayerView::SetAnimatorSpeedParam(float speed) {
    auto* animator = _animator.Get();
    if (!animator) return;
    animator->SetFloat("Speed", speed);
    _isRunning = speed > RunningSpeedThreshold;
}

// Unlike the plain getters in the header, this one and GetSweepComponent throw on an unset
// reference, so callers can use the result without a null check.
PlayerController* PlayerView::GetPlayerController() const {
    auto* controller = _playerController.Get();
    if (!controller) throw platform::NullReferenceException("[PlayerView]: You have forgotten to reference PlayerController");
    return controller;
}

PlayerSweepComponent* PlayerView::GetSweepComponent() const {
    auto* sweep = _playerSweepComponent.Get();
    if (!sweep) throw platform::NullReferenceException("[PlayerView]: You have forgotten to reference PlayerSweepComponent");
    return sweep;
}

void PlayerView::UpdateHealthBar(float currentHealth, float maxHealth) {
    // The bar gets the current health as a float but the maximum as a whole number, so a maximum
    // of 100.7 arrives as 100.
    if (auto* bar = _healthBar.Get()) bar->SetProgress(currentHealth, platform::Math::TruncateTo<int32_t>(maxHealth));
    if (auto* material = _healthBarMaterial.Get()) {
        // The material gets a fraction: 50 of 200 gives 0.25. A maximum of 0 gives 0 and avoids
        // the division. The fraction is not clamped here, so health above the maximum gives more
        // than 1.
        material->SetFloat(HealAmountProperty(), maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f);
    }
}

void PlayerView::DoPlayerHitVisual() {
    if (auto* particle = _hitParticle.Get()) particle->Play();
    // Nobody awaits the flash, so a cancellation by the next hit is absorbed here.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(AnimateDamageEffect()), ForgetContexts::PlayerView1);
}

platform::Task<> PlayerView::AnimateDamageEffect() {
    auto self = KeepAlive<PlayerView>();
    // The running flash is cancelled before its source is replaced; afterwards there would be no
    // handle left to reach it. This happens even when there is no material to animate.
    if (_damageAnimationCts) _damageAnimationCts->Cancel();
    _damageAnimationCts = std::make_unique<platform::CancellationTokenSource>();
    auto token = _damageAnimationCts->Token();
    auto material = _healthBarMaterial;
    if (!material) co_return;
    float elapsed = 0.0f;
    while (elapsed < DamageFlashSeconds) {
        if (token.IsCancellationRequested()) co_return;
        elapsed += platform::Runtime::Current().deltaTime();
        // Half a sine wave over 0.5 seconds: at 0.25 the phase is pi / 2 and the amount peaks at
        // 1, at 0.5 it is pi and the amount is back near 0. Time is added before sampling, so the
        // first value already includes one frame.
        const float phase = elapsed / DamageFlashSeconds * std::numbers::pi_v<float>;
        material->SetFloat(DamageAmountProperty(), platform::FloatMath::Sin(phase));
        bool cancelled = co_await platform::SuppressCancellationThrow(platform::NextFrame(token));
        // Leaves the loop rather than the method, so the reset below still runs.
        if (cancelled) break;
    }
    // The last frame can overshoot 0.5 seconds and leave a small negative amount, so the exact 0
    // is written here. The reference is resolved again because the material may have gone during
    // the wait.
    if (auto* target = material.Get()) target->SetFloat(DamageAmountProperty(), 0.0f);
}

platform::Task<> PlayerView::DoDeathVisual(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PlayerView>();
    // The character disappears first and the particle plays in its place. The delay just holds the
    // caller back; the parts stay hidden until ResetPlayerCharacterAfterRevive.
    HideCharacter();
    if (auto* particle = _deathParticle.Get()) particle->Play();
    co_await platform::Delay(DeathVisualSeconds, cancellationToken);
}

void PlayerView::SkipDeathVisual() { HideCharacter(); }

// ResetPlayerCharacterAfterRevive is the counterpart and must cover the same five parts. Gear is
// not included; SetGearVisibility switches it.
void PlayerView::HideCharacter() {
    SetRendererEnabled(_baseCharacterSpriteRenderer, false);
    SetRendererEnabled(_hairSpriteRenderer, false);
    SetRendererEnabled(_armSpriteRenderer, false);
    SetNodeActive(_healthBar.Get(), false);
    SetNodeActive(_collectParent.Get(), false);
}

void PlayerView::ResetPlayerCharacterAfterRevive() {
    SetRendererEnabled(_baseCharacterSpriteRenderer, true);
    // This brings back the renderer alone. Hair removed by DisableHair stays hidden, because there
    // the game object itself was switched off.
    SetRendererEnabled(_hairSpriteRenderer, true);
    SetRendererEnabled(_armSpriteRenderer, true);
    SetNodeActive(_healthBar.Get(), true);
    SetNodeActive(_collectParent.Get(), true);
    if (auto* particle = _deathParticle.Get()) particle->Stop();
}

void PlayerView::SetGearVisibility(bool isVisible) {
    // Covers the six gear slots plus the sleeve and the upper-arm overlay. Just the renderers
    // change, so the cycle routines go on assigning sprites while gear is hidden and the right
    // frame shows when it returns.
    for (const auto* renderer : {&_headSR, &_chestSR, &_eyeSR, &_footSR, &_handSR, &_legSR, &_chestSleeveSR, &_aboveArmSR}) {
        SetRendererEnabled(*renderer, isVisible);
    }
}

void PlayerView::PlayInvincibleParticle() {
    if (auto* particle = _invincibleParticle.Get()) particle->Play();
}

void PlayerView::PlayHealthPickupParticle() {
    auto* particle = _healthPickupParticle.Get();
    if (!particle) return;
    particle->gameObject()->SetActive(true);
    // Plays once; the object is left active afterwards, unlike the timed buff particles.
    particle->main.loop = false;
    particle->Play();
}

// The four buff methods differ just in the particle they hand to PlayTimedParticle.
platform::Task<> PlayerView::PlayArmorBuffParticle(float duration, platform::CancellationToken cancellationToken) {
    return PlayTimedParticle(_armorBuffParticle, duration, std::move(cancellationToken));
}

platform::Task<> PlayerView::PlaySpeedBuffParticle(float duration, platform::CancellationToken cancellationToken) {
    return PlayTimedParticle(_speedBuffParticle, duration, std::move(cancellationToken));
}

platform::Task<> PlayerView::PlayInvincibilityBuffParticle(float duration, platform::CancellationToken cancellationToken) {
    return PlayTimedParticle(_invincibilityBuffParticle, duration, std::move(cancellationToken));
}

platform::Task<> PlayerView::PlayAttackBuffParticle(float duration, platform::CancellationToken cancellationToken) {
    return PlayTimedParticle(_attackBuffParticle, duration, std::move(cancellationToken));
}

platform::Task<> PlayerView::PlayTimedParticle(platform::ObjectRef<platform::ParticleSystem> particle, float duration,
                                               platform::CancellationToken cancellationToken) {
    auto* system = particle.Get();
    if (!system) co_return;
    system->gameObject()->SetActive(true);
    system->main.loop = true;
    // Clearing first makes a repeated buff start from an empty effect instead of adding to
    // particles still on screen.
    system->Stop(true, platform::ParticleStopBehavior::StopEmittingAndClear);
    system->Play();
    if (duration > 0.0f) co_await platform::Delay(duration, cancellationToken);
    // Resolved again after the wait, since the particle may have been destroyed meanwhile; the
    // pointer from before the wait must not be used here.
    if (auto* live = particle.Get()) {
        live->Stop(true, platform::ParticleStopBehavior::StopEmittingAndClear);
        live->gameObject()->SetActive(false);
    }
}

void PlayerView::ActivateVignetteEffect() { SetNodeActive(_vignette.Get(), true); }

// The sleeve and the upper-arm overlay have no gear type and so no entry here. For other types the
// null result makes PlaySpriteCycleAnimation end at once.
platform::SpriteRenderer* PlayerView::GearSlot(GearType gearType) const {
    switch (gearType) {
        case GearType::Headwear: return _headSR.Get();
        case GearType::Eyewear: return _eyeSR.Get();
        case GearType::Chestwear: return _chestSR.Get();
        case GearType::Handwear: return _handSR.Get();
        case GearType::Legwear: return _legSR.Get();
        case GearType::Footwear: return _footSR.Get();
        default: return nullptr;
    }
}

// The strings repeat the member names and must be kept in line with them. Runtime state such as
// the running flag and the rest pose is left out.
void PlayerView::DescribeFields(platform::Fields<PlayerView>& fields) {
    fields.Add("_animator", &PlayerView::_animator)
        .Add("_rangeWeaponSlot", &PlayerView::_rangeWeaponSlot)
        .Add("_meleeWeaponSlot", &PlayerView::_meleeWeaponSlot)
        .Add("_playerBase", &PlayerView::_playerBase)
        .Add("_baseCharacterSprites", &PlayerView::_baseCharacterSprites)
        .Add("_baseCharacterSpritesForRunning", &PlayerView::_baseCharacterSpritesForRunning)
        .Add("_baseCharacterSpriteRenderer", &PlayerView::_baseCharacterSpriteRenderer)
        .Add("_hairSprites", &PlayerView::_hairSprites)
        .Add("_hairSpritesForRunning", &PlayerView::_hairSpritesForRunning)
        .Add("_hairSpriteRenderer", &PlayerView::_hairSpriteRenderer)
        .Add("_armPivot", &PlayerView::_armPivot)
        .Add("_armPivotPoints", &PlayerView::_armPivotPoints)
        .Add("_armPivotPointsForRunning", &PlayerView::_armPivotPointsForRunning)
        .Add("_directionArrow", &PlayerView::_directionArrow)
        .Add("_arm", &PlayerView::_arm)
        .Add("_collectParent", &PlayerView::_collectParent)
        .Add("_armSpriteRenderer", &PlayerView::_armSpriteRenderer)
        .Add("_healthBar", &PlayerView::_healthBar)
        .Add("_healthBarMaterial", &PlayerView::_healthBarMaterial)
        .Add("_hitParticle", &PlayerView::_hitParticle)
        .Add("_deathParticle", &PlayerView::_deathParticle)
        .Add("_vignette", &PlayerView::_vignette)
        .Add("_invincibleParticle", &PlayerView::_invincibleParticle)
        .Add("_healthPickupParticle", &PlayerView::_healthPickupParticle)
        .Add("_armorBuffParticle", &PlayerView::_armorBuffParticle)
        .Add("_speedBuffParticle", &PlayerView::_speedBuffParticle)
        .Add("_invincibilityBuffParticle", &PlayerView::_invincibilityBuffParticle)
        .Add("_attackBuffParticle", &PlayerView::_attackBuffParticle)
        .Add("_playerController", &PlayerView::_playerController)
        .Add("_playerSweepComponent", &PlayerView::_playerSweepComponent)
        .Add("_headSR", &PlayerView::_headSR)
        .Add("_chestSR", &PlayerView::_chestSR)
        .Add("_eyeSR", &PlayerView::_eyeSR)
        .Add("_footSR", &PlayerView::_footSR)
        .Add("_handSR", &PlayerView::_handSR)
        .Add("_legSR", &PlayerView::_legSR)
        .Add("_chestSleeveSR", &PlayerView::_chestSleeveSR)
        .Add("_aboveArmSR", &PlayerView::_aboveArmSR);
}

PLATFORM_REGISTER_TYPE(PlayerView)

}  // namespace quorvex
