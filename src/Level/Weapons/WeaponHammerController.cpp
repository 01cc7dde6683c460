/*
 * Runs the hammer's throw from hand to enemy and back, with lightning on arrival. Inject has to
 * come first, since it stores the data, creates the token source and computes the damage figures
 * that the hit handlers use. ThrowHammer then drives one attack: an optional evolution spin, the
 * flight, the spread of lightning, the return and the reattachment. Contact damage comes through
 * trigger events while those steps run, and _isEvoActive decides whether the hammer itself hurts.
 * Lightning bolts are pooled and report their hits back to this class.
 */
#include "Level/Weapons/WeaponHammerController.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/compat/FloatMath.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Weapons/ThrownWeaponReturn.h"
#include "Level/Weapons/WeaponErrors.h"
#include "Level/Weapons/WeaponGeometry.h"
#include "Level/Weapons/WeaponParameterLookup.h"
#include "Level/Weapons/WeaponPools.h"
#include "Utils/IRandomSource.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {
// Passed to the parameter lookup and the error texts to say who asked and for which weapon.
constexpr const char* kHammerOwner = "WeaponHammerController";
constexpr const char* kHammerWeapon = "hammer";

float HammerDt() { return platform::Runtime::Current().deltaTime(); }

// Moves one straight step toward the goal and faces it; returns the distance left.
float StepToward(platform::Transform* hammer, platform::Vector3 goal, float speed) {
    const platform::Vector3 at = hammer->position();
    // Only x and y count, and the depth is kept as it was. A speed of 10 with a frame of 0.02
    // seconds moves the hammer 0.2 units.
    const platform::Vector2 u = platform::Vector2{goal.x - at.x, goal.y - at.y}.normalized();
    const float step = speed * HammerDt();
    hammer->SetPosition({at.x + u.x * step, at.y + u.y * step, at.z});
    // The heading is turned back by 45 degrees: a goal straight to the right gives -45, one
    // straight up gives 45.
    hammer->SetEulerAngles({0, 0, platform::FloatMath::Atan2(u.y, u.x) * kRadToDeg - 45});
    return PlanarDistance(hammer->position(), goal);
}
}  // namespace

// Copies the scene references only. The pool, token source, subscription and damage figures are
// not taken over, so a copy has to be injected before it can fight.
WeaponHammerController::WeaponHammerController(const WeaponHammerController& other)
    : WeaponComponentMelee(other),
      platform::ITriggerHandler(other),
      _lightningProjectileToSpawn(other._lightningProjectileToSpawn),
      _evoLightning(other._evoLightning),
      _evoLightningCollider(other._evoLightningCollider),
      _hammerPivot(other._hammerPivot),
      _lightningTrail(other._lightningTrail),
      _evoLightningMaterial(other._evoLightningMaterial) {}

void WeaponHammerController::DescribeFields(platform::Fields<WeaponHammerController>& fields) {
    // Inherits the base description directly. WeaponComponentMelee adds no fields, so none are
    // lost, but a field described there later would not reach the hammer through this call.
    fields.Inherit<WeaponComponentBase>()
        .Add("_lightningProjectileToSpawn", &WeaponHammerController::_lightningProjectileToSpawn)
        .Add("_evoLightning", &WeaponHammerController::_evoLightning)
        .Add("_evoLightningCollider", &WeaponHammerController::_evoLightningCollider)
        .Add("_hammerPivot", &WeaponHammerController::_hammerPivot)
        .Add("_lightningTrail", &WeaponHammerController::_lightningTrail)
        .Add("_evoLightningMaterial", &WeaponHammerController::_evoLightningMaterial);
}

void WeaponHammerController::OnDestroy() {
    // Stops the damage tasks started with this token. The source exists only after Inject, hence
    // the test.
    if (_throwCts) _throwCts->Cancel();
    // The subscribed lambda captures this, so the subscription must not outlive the weapon.
    _evoSubscription = {};
}

void WeaponHammerController::Inject(std::shared_ptr<const HammerWeaponData> hammerData, SlotGetter getMeleeSlotTransform,
                                    std::shared_ptr<IPlayerStatsSystem> playerStatsSystem,
                                    platform::ObjectRef<WeaponSystemConfiguration> weaponConfig,
                                    std::shared_ptr<IRandomSource> random) {
    _hammerData = std::move(hammerData);
    _getMeleeSlotTransform = std::move(getMeleeSlotTransform);
    _playerStatsSystem = std::move(playerStatsSystem);
    _weaponConfig = std::move(weaponConfig);
    _random = std::move(random);
    _activeLightningProjectiles.clear();
    _throwCts = std::make_unique<platform::CancellationTokenSource>();
    // Has to come last: Initialize reads the data, configuration and stats stored above. The
    // rarity must also be set by now, because it selects the entries.
    Initialize();
}

void WeaponHammerController::Initialize() {
    if (auto* evo = _evoLightning.Get()) {
        _evoSubscription =
            evo->OnGenericObjectHitEnemy.Subscribe([this](EnemyBehaviourBase* enemy) { OnEvoLightningHitEnemy(enemy); });
    }
    UpdateEvoLightning();
    UpdateWeaponDamageAndCritic();
    // Goes through the level-change path so that a hammer injected when already at Evolution also
    // gets its material, and listeners hear the current level.
    OnWeaponLevelChanged();
}

void WeaponHammerController::OnWeaponLevelChanged() {
    WeaponComponentBase::OnWeaponLevelChanged();
    // The level may be set before Inject. The event still goes out, and the figures are computed
    // later by Initialize.
    if (!_hammerData) return;
    UpdateWeaponDamageAndCritic();
    if (_currentWeaponLevel == PresentationWeaponLevel::Evolution) UpdateLightningsMaterial();
}

void WeaponHammerController::UpdateWeaponDamageAndCritic() {
    const MeleeWeaponParameters& parameters =
        WeaponParameterLookup::Melee(_weaponConfig.Get(), kHammerOwner, kHammerWeapon, _currentRarityType, _currentWeaponLevel);
    const auto& special = parameters.specialWeaponParameters;
    float lightning = 0;
    float evoLightning = 0;
    const bool isEvo = _currentWeaponLevel == PresentationWeaponLevel::Evolution;
    // The evolution percentage is required only at Evolution, so lower levels need no entry for
    // it. Both lookups come before any assignment, so a throw leaves the previous figures
    // untouched.
    if (!special.TryGetValue(SpecialWeaponParameters::HammerLightningPercentOfBaseDamage, lightning) ||
        (isEvo && !special.TryGetValue(SpecialWeaponParameters::HammerEvoLightningPercentOfBaseDamage, evoLightning))) {
        throw platform::KeyNotFoundException(
            WeaponErrors::NoSpecialParameter(kHammerOwner, _currentWeaponLevel, _currentRarityType));
    }
    // The percentages are used as plain factors: base damage 40 with 0.5 for the hammer and 0.25
    // for lightning gives 20 and 10. The results are stored, so a later change of the player's
    // stats counts only after this runs again.
    const float base = _playerStatsSystem->GetStat(PlayerStats::PlayerDamage);
    _hammerDamage = base * parameters.percentOfBaseDamage;
    _lightningDamage = base * lightning;
    if (isEvo) _evoLightningDamage = base * evoLightning;
    // The two chances add up: 0.1 from the player and 0.05 from the weapon make 0.15.
    _hammerCriticChance = _playerStatsSystem->GetStat(PlayerStats::PlayerCriticChance) + parameters.criticalChance;
}

void WeaponHammerController::UpdateEvoLightning() {
    const HammerWeaponDataByRarity& r = _hammerData->dataByRarity.At(_currentRarityType);
    if (auto* evo = _evoLightning.Get()) {
        evo->transform()->SetLocalPosition(r.evoLightningPosition);
        // Kept inactive until DoEvolution switches it on for the spin.
        evo->gameObject()->SetActive(false);
    }
    if (auto* shape = _evoLightningCollider.Get()) {
        const auto old = shape->points;
        // Replaces the first two corners with the rarity's values and keeps the third and fourth,
        // so the collider needs at least four points.
        shape->points = {r.evoColliderPositionBottomLeft, r.evoColliderPositionBottomRight, old.at(2), old.at(3)};
    }
}

void WeaponHammerController::UpdateLightningsMaterial() {
    auto* material = _evoLightningMaterial.Get();
    if (!material) return;
    if (auto* trail = _lightningTrail.Get()) trail->SetSharedMaterial(material);
    // Bolts already in the pool have renderers of their own, so each is updated as well.
    for (const auto& entry : _activeLightningProjectiles) {
        if (auto* lightning = entry.Get()) {
            if (auto* trail = lightning->gameObject()->FindInChildren<platform::TrailRenderer>(true)) {
                trail->SetSharedMaterial(material);
            }
        }
    }
}

void WeaponHammerController::OnTriggerEnter(platform::Collider2D* other) {
    // During the evolution spin the hammer's own contact is ignored; damage then comes from the
    // evolution lightning through OnEvoLightningHitEnemy.
    if (_isEvoActive) return;
    if (auto* enemy = EnemyOf(other)) OnHammerHitEnemy(enemy);
}

void WeaponHammerController::OnHammerHitEnemy(EnemyBehaviourBase* enemy) {
    if (!enemy || enemy->IsDestroyed()) return;
    const bool critical = _random->NextFloat() < _hammerCriticChance;
    // Rounded up after the critical factor: 20.5 becomes 21 normally and 36 on a critical hit
    // (35.875). Any positive damage thus deals at least 1.
    const auto damage = static_cast<int32_t>(std::ceil(_hammerDamage * (critical ? 1.75f : 1.0f)));
    enemy->DealEnemyDamage(damage, critical, false, _throwCts->Token());
}

// Bound to each bolt when it is created. The damage is read at the moment of the hit, so a pooled
// bolt follows level changes.
void WeaponHammerController::OnLightningHitEnemy(EnemyBehaviourBase* enemy) { DoDamageOverTime(enemy, _lightningDamage); }

void WeaponHammerController::OnEvoLightningHitEnemy(EnemyBehaviourBase* enemy) {
    DoDamageOverTime(enemy, _evoLightningDamage);
}

void WeaponHammerController::DoDamageOverTime(EnemyBehaviourBase* enemy, float damage) {
    if (!enemy || enemy->IsDestroyed()) return;
    // Runs without being awaited, so several enemies can take damage at once. It uses the weapon's
    // own token, not the throw's, so the damage can continue after the hammer is back and is
    // cancelled when the weapon is destroyed.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(enemy->DealDamageOverTime(
                               static_cast<int32_t>(std::ceil(damage)), _hammerData->lightningDotDelay,
                               _hammerData->lightningDotTimeSpan, true, _throwCts->Token())),
                           ForgetContexts::WeaponHammerController1);
}

const HammerWeaponDataByLevel& WeaponHammerController::LevelData() const {
    // Needs an entry for both the current rarity and the current level. The reference points into
    // _hammerData.
    return _hammerData->dataByRarity.At(_currentRarityType).dataByLevel.At(_currentWeaponLevel);
}

platform::Task<> WeaponHammerController::ThrowHammer(std::shared_ptr<const RangedMeleeData> rangedMeleeData,
                                                     platform::ObjectRef<platform::Transform> detachedWeaponRoot,
                                                     platform::ObjectRef<platform::Transform> lightningParent,
                                                     bool isEvo, platform::CancellationToken token) {
    // Holds the weapon for the whole throw, since this coroutine uses its members after every
    // wait.
    auto self = KeepAlive<WeaponHammerController>();
    // The spin is completed before the throw, and the target is chosen only afterwards, from where
    // the enemies stand by then.
    if (isEvo) co_await DoEvolution(self, token);
    const HammerWeaponDataByRarity& r = _hammerData->dataByRarity.At(_currentRarityType);
    EnemyRef target = _getTheNearestEnemy ? _getTheNearestEnemy(rangedMeleeData->maximumDistanceForAiming) : EnemyRef();
    // With nobody in range, or no search callback, the hammer never leaves its slot.
    if (!target) co_return;
    // Detached from its slot so that the player's movement no longer carries it along.
    transform()->SetParent(detachedWeaponRoot.Get(), true);
    float d = PlanarDistance(transform()->position(), target->transform()->position());
    if (auto* bolt = _lightningProjectileToSpawn.Get()) bolt->gameObject()->SetActive(true);
    // The curve is read once at its midpoint, so the hammer flies at constant speed.
    const float speed = r.throwSpeedCurve.Evaluate(0.5f);
    // The target may vanish in flight, so it is tested each frame before its position is read.
    while (d > rangedMeleeData->retreatDistanceThreshold && !token.IsCancellationRequested() && target) {
        d = StepToward(transform(), target->transform()->position(), speed);
        co_await platform::NextFrame(token);
    }
    // A target lost on the way means no lightning, but the hammer still returns.
    if (target) SpreadLightnings(lightningParent.Get(), token);
    co_await ReturnHammer(self, rangedMeleeData, token);
    co_await ReattachHammer(self, token);
}

platform::Task<> WeaponHammerController::DoEvolution(std::shared_ptr<WeaponHammerController> self,
                                                     platform::CancellationToken token) {
    platform::Transform* pivot = self->_hammerPivot.Get();
    // Remembered so that the spin can end exactly where it began.
    const platform::Quaternion rest = pivot ? pivot->localRotation() : platform::Quaternion::identity();
    // Degrees per second: a configured speed of 3.6 gives 360, one full turn in a second.
    const float w = self->_hammerData->dataByRarity.At(self->_currentRarityType).evoHammerSpinSpeed * 100;
    if (auto* evo = self->_evoLightning.Get()) evo->gameObject()->SetActive(true);
    // Makes OnTriggerEnter ignore the hammer's own contacts until the spin is over.
    self->_isEvoActive = true;
    float turned = 0;
    while (turned < 360 && !token.IsCancellationRequested()) {
        const float step = w * HammerDt();
        turned += step;
        if (pivot) pivot->SetLocalEulerAngles(pivot->localEulerAngles() + platform::Vector3{0, 0, step});
        co_await platform::NextFrame(token);
    }
    // The last step may pass 360; steps of 100 stop at 400. Restoring the saved rotation removes
    // the excess.
    if (pivot) pivot->SetLocalRotation(rest);
    if (auto* evo = self->_evoLightning.Get()) evo->gameObject()->SetActive(false);
    self->_isEvoActive = false;
}

void WeaponHammerController::SpreadLightnings(platform::Transform* lightningParent, platform::CancellationToken token) {
    if (!_getNearestEnemies) return;
    const HammerWeaponDataByLevel& level = LevelData();
    // Count and range depend on rarity and level, and distance is measured from where the hammer
    // now is.
    const auto enemies =
        _getNearestEnemies(level.maxEnemiesToBeElectrocuted, level.maxLightningDistance, transform()->position());
    for (const EnemyRef& entry : enemies) {
        auto* enemy = entry.Get();
        if (!enemy) continue;
        LightningController* lightning = InstantiateOrReuseLightning(lightningParent);
        // A null means there is no idle bolt and no prefab to make one, so the remaining enemies
        // could not be served either.
        if (!lightning) return;
        // Placed before the task starts, because a reused bolt may still be where its last flight
        // left it.
        lightning->transform()->SetPosition(transform()->position());
        // The bolts are not awaited: all set off together while the hammer begins its return.
        TaskExtensions::Forget(platform::SuppressCancellationThrow(lightning->StartUpdateLightning(
                                   platform::ObjectRef<platform::Transform>(enemy->transform()),
                                   _hammerData->lightningSpeed, token)),
                               ForgetContexts::WeaponHammerController1);
    }
}

LightningController* WeaponHammerController::InstantiateOrReuseLightning(platform::Transform* parent) {
    LightningController* chosen = FindIdleInPool(_activeLightningProjectiles);
    if (!chosen) {
        if (!_lightningProjectileToSpawn) return nullptr;
        // The hit handler is attached only when a bolt is created, so reuse does not register it
        // twice.
        chosen = InstantiateIntoPool(_activeLightningProjectiles, _lightningProjectileToSpawn.Get(), parent, this,
                                     &WeaponHammerController::OnLightningHitEnemy);
    }
    // Needed for pooled bolts and for new ones alike, since the template object is switched off
    // after each return.
    chosen->gameObject()->SetActive(true);
    return chosen;
}

platform::Task<> WeaponHammerController::ReturnHammer(std::shared_ptr<WeaponHammerController> self,
                                                      std::shared_ptr<const RangedMeleeData> data,
                                                      platform::CancellationToken token) {
    const float speed = self->_hammerData->dataByRarity.At(self->_currentRarityType).returnSpeedCurve.Evaluate(0.5f);
    // The slot is asked for again on every use, because it can move or disappear during the
    // flight.
    auto slot = [&self]() -> platform::Transform* {
        return self->_getMeleeSlotTransform ? self->_getMeleeSlotTransform() : nullptr;
    };
    // Without a slot the distance counts as 0 and the loop is skipped, leaving the hammer in place
    // for the reattachment step.
    float d = slot() ? PlanarDistance(self->transform()->position(), slot()->position()) : 0;
    while (d > data->reattachDistanceThreshold && !token.IsCancellationRequested() && slot()) {
        d = StepToward(self->transform(), slot()->position(), speed);
        co_await platform::NextFrame(token);
    }
    // Switches off the bolt object that ThrowHammer turned on for the flight.
    if (auto* bolt = self->_lightningProjectileToSpawn.Get()) bolt->gameObject()->SetActive(false);
}

platform::Task<> WeaponHammerController::ReattachHammer(std::shared_ptr<WeaponHammerController> self,
                                                        platform::CancellationToken token) {
    // The slot is looked up once more and may be null here; the shared helper receives it as it
    // is, together with the scale curve and its duration.
    co_await ReturnThrownWeaponToSlot(
        self->transform(), self->_getMeleeSlotTransform ? self->_getMeleeSlotTransform() : nullptr,
        self->_hammerData->onReturnAxeScaleCurve, self->_hammerData->returnAxeScaleCurveDuration, token);
}

PLATFORM_REGISTER_TYPE(WeaponHammerController)

}  // namespace quorvex
