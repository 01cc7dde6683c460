/*
 * Runs a single mine from placement to removal. Initialize arms it and starts two tasks, the scale
 * animation and a fuse; the fuse or the first ground enemy to touch the mine starts ExplodeMine,
 * and _isExploded lets that happen only once. ExplodeMine then waits, enables the blast colliders
 * for a while, and ends in DestroyMine. While the colliders are live, damage arrives through
 * OnCollisionEnter when they are solid and OnTriggerEnter when they are triggers. One cancellation
 * source covers all waits.
 */
#include "Level/Powerups/Controllers/MineController.h"

#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Powerups/ActivePowerupComponent.h"
#include "Utils/TaskExtensions.h"
#include "Constants/AudioNames.h"

namespace quorvex {

// Copies the same seven template fields that DescribeFields lists. Callbacks, parameters, flags
// and the cancellation source are left out, so each clone has to go through Initialize.
MineController::MineController(const MineController& other)
    : platform::Component(other),
      platform::ITriggerHandler(other),
      platform::ICollisionHandler(other),
      _particleSystem(other._particleSystem),
      _particleSystemBomb2(other._particleSystemBomb2),
      _particleSystemBomb3(other._particleSystemBomb3),
      _collider2D(other._collider2D),
      _spriteRenderers(other._spriteRenderers),
      _scaleAnimationCurve(other._scaleAnimationCurve),
      _scaleAnimationDuration(other._scaleAnimationDuration) {}

void MineController::Initialize(PowerupLevel powerupLevel, PowerupParametersPtr parameters,
                                CalculateDamage calculateDamage, PlaySoundCallback playSound,
                                SpawnLootCallback spawnLoot) {
    _powerupLevel = powerupLevel;
    _parameters = std::move(parameters);
    _calculateDamage = std::move(calculateDamage);
    _playSound = std::move(playSound);
    _spawnLoot = std::move(spawnLoot);
    // Has to exist before the two tasks below start, since both take their token from it. The
    // flags are reset first for the same reason: the fuse reads _isExploded.
    _cts = std::make_unique<platform::CancellationTokenSource>();
    _isCancelled = false;
    _isExploded = false;
    _isInitialized = true;
    TaskExtensions::Forget(platform::SuppressCancellationThrow(PlayScaleAnimation()), ForgetContexts::MineController1);
    TaskExtensions::Forget(platform::SuppressCancellationThrow(StartExplodeTimer()), ForgetContexts::MineController1);
}

// Decides which callback deals the blast damage: triggers report to OnTriggerEnter, solid
// colliders to OnCollisionEnter.
void MineController::SetColliderTriggerState(bool isTrigger) {
    for (const auto& collider : _collider2D) {
        if (auto* blast = collider.Get()) blast->isTrigger = isTrigger;
    }
}

platform::Task<> MineController::PlayScaleAnimation() {
    // Held until the coroutine ends, because members are read again after each suspension.
    auto self = KeepAlive<MineController>();
    if (_spriteRenderers.empty()) co_return;
    const platform::CancellationToken token = _cts->Token();
    // A duration of zero skips the loop, so the division below never sees it. With a duration of
    // 0.5 and frames of 0.125 the curve is read at 0, 0.25, 0.5 and 0.75, and the loop stops once
    // t reaches 0.5.
    for (float t = 0; t < _scaleAnimationDuration && !token.IsCancellationRequested();) {
        const float s = _scaleAnimationCurve.Evaluate(t / _scaleAnimationDuration);
        for (const auto& renderer : _spriteRenderers) {
            if (auto* sprite = renderer.Get()) sprite->transform()->SetLocalScale({s, s, s});
        }
        t += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(token);
    }
}

platform::Task<> MineController::StartExplodeTimer() {
    auto self = KeepAlive<MineController>();
    const platform::CancellationToken token = _cts->Token();
    co_await platform::Delay(kMaxTime, token);
    // An enemy may have set the mine off during the wait, in which case that explosion is already
    // running.
    if (token.IsCancellationRequested() || _isExploded) co_return;
    co_await ExplodeMine();
}

platform::Task<> MineController::ExplodeMine() {
    auto self = KeepAlive<MineController>();
    if (!_isInitialized || _isExploded || !_parameters || !_cts) co_return;
    const platform::CancellationToken token = _cts->Token();
    // Set before the first wait, so a second contact or the fuse is turned away by the check
    // above. From here on OnTriggerEnter also switches from starting the blast to dealing damage.
    _isExploded = true;
    // Only Level3 plays the two extra bombs; other levels, Evolution included, show just the main
    // explosion.
    if (_powerupLevel == PowerupLevel::Level3) {
        if (auto* bomb = _particleSystemBomb2.Get()) bomb->Play();
        if (auto* bomb = _particleSystemBomb3.Get()) bomb->Play();
    }
    if (auto* explosion = _particleSystem.Get()) explosion->Play();
    // Particles start before this wait and damage after it. With a delay of 0.3 and a duration of
    // 0.2, the colliders are live from 0.3 to 0.5 after the mine is set off.
    co_await platform::Delay(GetPowerupParameter(*_parameters, PowerupStats::ExplosionDelay), token);
    for (const auto& collider : _collider2D) {
        if (auto* blast = collider.Get()) blast->SetEnabled(true);
    }
    if (_playSound) {
        _playSound(_powerupLevel == PowerupLevel::Evolution ? AudioNames::TIMERBOMB_EVO_EXPLOSION : AudioNames::TIMERBOMB_LEVELS1_5_EXPLOSION);
    }
    // Hides the mine's sprites only; the object must stay alive for its colliders and particles.
    for (const auto& renderer : _spriteRenderers) {
        if (auto* sprite = renderer.Get()) sprite->SetEnabled(false);
    }
    co_await platform::Delay(GetPowerupParameter(*_parameters, PowerupStats::ExplosionDuration), token);
    for (const auto& collider : _collider2D) {
        if (auto* blast = collider.Get()) blast->SetEnabled(false);
    }
    // The colliders are already off, so this extra wait does not lengthen the blast. The position
    // has to be read before DestroyMine removes the object.
    if (_powerupLevel == PowerupLevel::Evolution) {
        co_await platform::Delay(kEvolutionGoldDropDelay, token);
        const platform::Vector3 position = transform()->position();
        if (_spawnLoot) _spawnLoot("Coins", {position.x, position.y});
    }
    DestroyMine();
}

// Cancels first so that the fuse and the animation stop waiting on a mine that is going away. The
// immediate parent is destroyed when there is one, taking everything under it along; otherwise
// only the mine's own object goes.
void MineController::DestroyMine() {
    CancelToken();
    if (IsDestroyed()) return;
    platform::Transform* root = transform()->parent();
    platform::Object::Destroy(root ? static_cast<platform::Object*>(root->gameObject()) : gameObject());
}

// Repeated calls do nothing after the first. The source is cancelled but kept, because
// DealBlastDamage still takes tokens from it.
void MineController::CancelToken() {
    if (_isCancelled || !_cts) return;
    _isCancelled = true;
    _cts->Cancel();
}

bool MineController::BlastIsLiveTrigger() const {
    for (const auto& collider : _collider2D) {
        // One collider must be both enabled and a trigger; an enabled solid one beside a disabled
        // trigger does not count.
        if (auto* blast = collider.Get(); blast && blast->enabled() && blast->isTrigger) return true;
    }
    return false;
}

void MineController::OnTriggerEnter(platform::Collider2D* other) {
    if (!_isInitialized || !other || other->IsDestroyed()) return;
    platform::GameObject* contacted = other->gameObject();
    // Flying enemies neither set the mine off nor take damage from it, and the same layer test
    // guards the solid path.
    if (!ActivePowerupComponentCore::EnemyOf(contacted) || ActivePowerupComponentCore::IsOnSkyEnemiesLayer(contacted)) return;
    // The contact that sets the mine off deals no damage itself; the enemy is hurt only if it
    // touches the blast colliders later.
    if (!_isExploded) {
        TaskExtensions::Forget(platform::SuppressCancellationThrow(ExplodeMine()), ForgetContexts::MineController1);
        return;
    }
    // In boss fights the blast colliders are triggers: their contacts hurt as solid ones do.
    if (BlastIsLiveTrigger()) DealBlastDamage(contacted);
}

// Solid contacts deal damage but never start the explosion; that is left to the trigger path and
// the fuse.
void MineController::OnCollisionEnter(const platform::Collision& collision) {
    if (!_isInitialized) return;
    if (ActivePowerupComponentCore::IsOnSkyEnemiesLayer(collision.gameObject)) return;
    DealBlastDamage(collision.gameObject);
}

void MineController::DealBlastDamage(platform::GameObject* contacted) {
    EnemyBehaviourBase* enemy = ActivePowerupComponentCore::EnemyOf(contacted);
    if (!enemy || !_calculateDamage || !_cts) return;
    // Rolled for each contact, so two enemies caught in the same blast can take different damage
    // and only one may be hit critically.
    const PowerupDamage hit = _calculateDamage();
    enemy->DealEnemyDamage(hit.damage, hit.isCritical, false, _cts->Token());
}

void MineController::DescribeFields(platform::Fields<MineController>& fields) {
    fields.Add("_particleSystem", &MineController::_particleSystem)
        .Add("_particleSystemBomb2", &MineController::_particleSystemBomb2)
        .Add("_particleSystemBomb3", &MineController::_particleSystemBomb3)
        .Add("_collider2D", &MineController::_collider2D)
        .Add("_spriteRenderers", &MineController::_spriteRenderers)
        .Add("_scaleAnimationCurve", &MineController::_scaleAnimationCurve)
        .Add("_scaleAnimationDuration", &MineController::_scaleAnimationDuration);
}

PLATFORM_REGISTER_TYPE(MineController)

}  // namespace quorvex
