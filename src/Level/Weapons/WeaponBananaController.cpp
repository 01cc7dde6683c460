/*
 * Throws a banana at the nearest enemy, damages it on landing and leaves a slowing peel at the
 * landing point. ThrowBanana drives the whole sequence frame by frame, then calls
 * DealDamageToEnemy and SpawnBananaPeel before it puts the banana back into its slot. Peels are
 * pooled: SpawnBananaPeel reuses an inactive one or creates and injects a new one, and the peel
 * deactivates itself after its fade, which makes it available again. Both components hold a
 * cancellation source that ends their running work on destruction. Inject has to come before the
 * first start or throw, since the weapon parameters are looked up then.
 */
#include "Level/Weapons/WeaponBananaController.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/physics/Collider2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/SlowDownConfiguration.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Weapons/GenericObjectCollider.h"
#include "Level/Weapons/WeaponGeometry.h"
#include "Level/Weapons/WeaponParameterLookup.h"
#include "Level/Weapons/WeaponSounds.h"
#include "Utils/IRandomSource.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {
constexpr const char* kBananaOwner = "WeaponBananaController";
constexpr const char* kWeaponId = "bananagun";
constexpr const char* kWeaponName = "banana";

}  // namespace

// Copies just the two references set on the prefab. Slowdown values, sound callback and
// cancellation source stay at their defaults, so a fresh instance needs its own Inject call.
BananaPeelController::BananaPeelController(const BananaPeelController& other)
    : Component(other),
      ITriggerHandler(other),
      _splashParticle(other._splashParticle),
      _bananaSpriteRenderer(other._bananaSpriteRenderer) {}

void BananaPeelController::DescribeFields(platform::Fields<BananaPeelController>& fields) {
    fields.Add("_splashParticle", &BananaPeelController::_splashParticle)
        .Add("_bananaSpriteRenderer", &BananaPeelController::_bananaSpriteRenderer);
}

void BananaPeelController::Inject(float slownessPercentage, SlowdownData slowdownData, PlaySoundFunction playSound) {
    _slownessPercentage = slownessPercentage;
    _slowdownData = std::move(slowdownData);
    _playSound = std::move(playSound);
}

// Starts one life of the peel, for a new or a reused instance alike. With a peelDuration of 5 and
// an opacityDuration of 2, it lies unchanged for 5 seconds, fades for about 2 and then turns
// inactive.
void BananaPeelController::Activate(platform::Vector3 worldPosition, platform::Transform* parent, float opacityDuration,
                                    platform::AnimationCurve opacityCurve, float peelDuration) {
    transform()->SetParent(parent, true);
    transform()->SetPosition(worldPosition);
    gameObject()->SetActive(true);
    // Cancelling the previous source before replacing it ends whatever still runs on the old
    // token, including slowdown tasks started during the peel's last use.
    if (_cts) _cts->Cancel();
    _cts = std::make_unique<platform::CancellationTokenSource>();
    // Stopped and cleared before playing, so a reused peel shows no particles from its earlier
    // use.
    if (auto* splash = _splashParticle.Get()) {
        splash->Stop(true);
        splash->Clear(true);
        splash->Play(true);
    }
    // The task runs detached, and cancellation is a normal way for it to end, hence the suppressed
    // exception. KeepAlive gives it shared ownership of the peel while it waits.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(DoDespawn(KeepAlive<BananaPeelController>(),
                                                                         opacityDuration, std::move(opacityCurve),
                                                                         peelDuration, _cts->Token())),
                           ForgetContexts::WeaponBananaPeel2);
}

platform::Task<> BananaPeelController::DoDespawn(std::shared_ptr<BananaPeelController> self, float opacityDuration,
                                                 platform::AnimationCurve opacityCurve, float peelDuration,
                                                 platform::CancellationToken token) {
    co_await platform::Delay(peelDuration, token);
    float elapsed = 0;
    // A duration of 0 skips the loop, which also keeps the division below from ever dividing by
    // zero. With a duration of 2 and 0.5 seconds elapsed, the curve is read at 0.25.
    while (elapsed < opacityDuration && !token.IsCancellationRequested()) {
        if (auto* sprite = self->_bananaSpriteRenderer.Get()) {
            sprite->color = platform::Color(1, 1, 1,
                                            opacityCurve.Evaluate(std::clamp(elapsed / opacityDuration, 0.0f, 1.0f)));
        }
        elapsed += platform::Runtime::Current().deltaTime();
        co_await platform::NextFrame(token);
    }
    // `self` keeps the memory alive but not the scene object, so destruction during the wait must
    // be checked before touching gameObject().
    if (self->IsDestroyed()) co_return;
    if (auto* splash = self->_splashParticle.Get()) {
        splash->Stop(true);
        splash->Clear(true);
    }
    // Being inactive is the mark SpawnBananaPeel looks for, so this line returns the peel to the
    // pool.
    self->gameObject()->SetActive(false);
    // Restores full opacity for the next use, because Activate does not reset the colour.
    if (auto* sprite = self->_bananaSpriteRenderer.Get()) sprite->color = platform::Color(1, 1, 1, 1);
}

// The slowdown runs on the token of the current activation, so it is cancelled when the peel is
// activated again or destroyed. Before the first Activate there is no source and enemies are
// ignored.
void BananaPeelController::OnTriggerEnter(platform::Collider2D* other) {
    if (auto* enemy = EnemyOf(other); enemy && _cts) {
        TaskExtensions::Forget(platform::SuppressCancellationThrow(
                                   enemy->DoEnemySlowdown(_slownessPercentage, _cts->Token(), _slowdownData)),
                               ForgetContexts::WeaponBananaPeel3);
    }
    // Sits outside the enemy check, so any collider that enters triggers the splash sound.
    if (_playSound) _playSound(WeaponSounds::BananaSplash, _cts ? _cts->Token() : platform::CancellationToken());
}

// Passes the same _slowdownData as the enter handler, so the undo refers to the slowdown that was
// applied there.
void BananaPeelController::OnTriggerExit(platform::Collider2D* other) {
    if (auto* enemy = EnemyOf(other); enemy && _cts) {
        TaskExtensions::Forget(
            platform::SuppressCancellationThrow(enemy->UndoEnemySlowdown(_cts->Token(), _slowdownData)),
            ForgetContexts::WeaponBananaPeel4);
    }
}

void BananaPeelController::OnDestroy() {
    if (_cts) _cts->Cancel();
}

WeaponBananaController::WeaponBananaController(const WeaponBananaController& other)
    : WeaponComponentBase(other), _bananaPeelPrefab(other._bananaPeelPrefab) {}

void WeaponBananaController::DescribeFields(platform::Fields<WeaponBananaController>& fields) {
    fields.Inherit<WeaponComponentBase>().Add("_bananaPeelPrefab", &WeaponBananaController::_bananaPeelPrefab);
}

// The getter passed as getRangeWeaponSlot is stored in _getMeleeWeaponSlot and supplies the parent
// to which the banana returns. The stats system and random source are used without null checks
// when damage is dealt, so both are required.
void WeaponBananaController::Inject(std::shared_ptr<const BananaWeaponData> bananaData, SlotGetter getRangeWeaponSlot,
                                    platform::ObjectRef<platform::Transform> detachedWeaponRoot,
                                    platform::ObjectRef<platform::Transform> playerBulletRoot,
                                    std::shared_ptr<IPlayerStatsSystem> playerStatsSystem,
                                    platform::ObjectRef<WeaponSystemConfiguration> weaponSystemConfiguration,
                                    PlaySoundFunction playSound, std::shared_ptr<IRandomSource> random) {
    _bananaData = std::move(bananaData);
    _getMeleeWeaponSlot = std::move(getRangeWeaponSlot);
    _detachedWeaponRoot = std::move(detachedWeaponRoot);
    _playerBulletRoot = std::move(playerBulletRoot);
    _playerStatsSystem = std::move(playerStatsSystem);
    _weaponConfig = std::move(weaponSystemConfiguration);
    _playSound = std::move(playSound);
    _random = std::move(random);
}

void WeaponBananaController::OnStart() { EnsureFirstFrame(); }

void WeaponBananaController::OnDestroy() {
    if (_cts) _cts->Cancel();
}

// Runs its set-up once, with _cts doubling as the "already done" mark. OnStart and ThrowBanana
// both call it, so a throw that comes before OnStart still finds a source and parameters.
void WeaponBananaController::EnsureFirstFrame() {
    if (_cts) return;
    _cts = std::make_unique<platform::CancellationTokenSource>();
    UpdateWeaponDamageAndCritic();
}

// Depends on the current rarity and level, so it has to run again after either changes;
// EnsureFirstFrame will not repeat it.
void WeaponBananaController::UpdateWeaponDamageAndCritic() {
    _rangedWeaponParameters = WeaponParameterLookup::Ranged(_weaponConfig.Get(), kBananaOwner, kWeaponId, kWeaponName,
                                                            _currentRarityType, _currentWeaponLevel);
}

platform::Task<> WeaponBananaController::ThrowBanana(platform::CancellationToken token) {
    // The coroutine uses members after each suspension; this reference keeps the controller's
    // memory valid until it ends.
    auto self = KeepAlive<WeaponBananaController>();
    EnsureFirstFrame();
    EnemyRef target = _getTheNearestEnemy ? _getTheNearestEnemy(_bananaData->maximumDistanceForAiming) : EnemyRef();
    // Leaves before anything is moved, so without a target the banana simply stays in its slot.
    if (!target) co_return;
    platform::Vector3 goal = target->transform()->position();
    platform::Transform* banana = transform();
    float d = PlanarDistance(banana->position(), goal);
    // Detached with its world position kept, so the flight starts where the banana is and no
    // longer follows the slot's movement.
    banana->SetParent(_detachedWeaponRoot.Get(), true);
    const float spin = _bananaData->rotateSpeed * _bananaData->rotateDegrees;
    while (d > 0.1f && !token.IsCancellationRequested()) {
        // Homes in on a moving enemy. If the enemy disappears in flight, `goal` keeps its last
        // known position and the banana still lands there.
        if (auto* live = target.Get()) goal = live->transform()->position();
        const float dt = platform::Runtime::Current().deltaTime();
        const platform::Vector3 at = banana->position();
        const platform::Vector2 u = platform::Vector2{goal.x - at.x, goal.y - at.y}.normalized();
        // Capped at the remaining distance to prevent overshooting. At speed 10 and a frame of
        // 0.02 seconds the step is 0.2, but with only 0.15 left it becomes 0.15 and the loop ends.
        const float step = std::min(_bananaData->throwSpeed * dt, d);
        banana->SetPosition({at.x + u.x * step, at.y + u.y * step, at.z});
        banana->SetEulerAngles(banana->eulerAngles() + platform::Vector3{0, 0, spin * dt});
        d = PlanarDistance(banana->position(), goal);
        co_await platform::NextFrame(token);
    }
    if (auto* live = target.Get()) DealDamageToEnemy(live);
    // Must be read before the reparenting below, which moves the banana away from the landing
    // point.
    const platform::Vector3 landed = banana->position();
    banana->SetLocalScale({0, 0, 0});
    SpawnBananaPeel(landed);
    // The local position and rotation are reset after this call because they are relative to the
    // new parent. Nothing suspends from here on, so the return is immediate rather than a flight
    // back.
    banana->SetParent(_getMeleeWeaponSlot ? _getMeleeWeaponSlot() : nullptr, false);
    banana->SetLocalPosition({0, 0, 0});
    banana->SetLocalRotation(platform::Quaternion::identity());
    if (auto* sprite = _spriteRenderer.Get()) sprite->gameObject()->SetActive(true);
    banana->SetLocalScale({0.01f, 0.01f, 0.01f});
}

// Scales the player's damage by the weapon's share and multiplies it by 1.75 on a critical hit,
// rounding up. With damage 15 and a share of 0.5, a normal hit gives 7.5 and deals 8, a critical
// one gives 13.125 and deals 14. Without looked-up parameters it deals nothing.
void WeaponBananaController::DealDamageToEnemy(EnemyBehaviourBase* enemy) {
    if (!enemy || enemy->IsDestroyed() || !_rangedWeaponParameters) return;
    const float chance = _playerStatsSystem->GetStat(PlayerStats::PlayerCriticChance) +
                         _rangedWeaponParameters->additionalCriticalChancePercentage;
    const bool critical = _random->NextFloat() < chance;
    const float damage = _playerStatsSystem->GetStat(PlayerStats::PlayerDamage) *
                         _rangedWeaponParameters->damagePercentageOfBase * (critical ? 1.75f : 1.0f);
    enemy->DealEnemyDamage(static_cast<int32_t>(std::ceil(damage)), critical, false, _cts->Token());
}

void WeaponBananaController::SpawnBananaPeel(platform::Vector3 worldPosition) {
    BananaPeelController* peel = nullptr;
    // Destroyed peels resolve to null and are passed over; a peel that is still lying or fading is
    // active and is not taken.
    for (const auto& entry : _bananaPeelControllers) {
        if (auto* candidate = entry.Get(); candidate && !candidate->gameObject()->activeSelf()) {
            peel = candidate;
            break;
        }
    }
    if (!peel) {
        // The pool grows only when no inactive peel exists. Inject is needed just once per
        // instance, as its values survive deactivation, and without a slowdown configuration a
        // default SlowdownData is used.
        peel = platform::Instantiate(_bananaPeelPrefab.Get(), _playerBulletRoot.Get());
        const auto* slowDown = _slowDownConfiguration.Get();
        peel->Inject(_bananaData->slownessPercentage, slowDown ? slowDown->bananaPeelSlowdownData : SlowdownData{},
                     _playSound);
        _bananaPeelControllers.emplace_back(peel);
    }
    peel->Activate(worldPosition, _playerBulletRoot.Get(), _bananaData->opacityDuration, _bananaData->opacityCurve,
                   _bananaData->peelDurationInSeconds);
}

PLATFORM_REGISTER_TYPE(BananaPeelController)
PLATFORM_REGISTER_TYPE(WeaponBananaController)

}  // namespace quorvex
