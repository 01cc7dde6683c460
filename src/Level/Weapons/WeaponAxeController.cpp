/*
 * Flies the axe out to an enemy and back, and deals the damage of its slash and of the mini
 * slashes an evolved axe sheds on the way. ThrowAxe runs the flight out, then awaits ReturnAxe and
 * ReattachAxe, which bring the weapon home and play its return scale. Inject must come first: the
 * flight reads the axe data, and hits read the damage, random source and token source prepared
 * there. A level change recomputes the damage both hit callbacks use, so it also applies to hits
 * of a throw already under way.
 */
#include "Level/Weapons/WeaponAxeController.h"

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/compat/FloatMath.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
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
constexpr const char* kAxeOwner = "WeaponAxeController";
constexpr const char* kWeapon = "axe";

platform::Vector2 PlanarDirection(platform::Vector3 from, platform::Vector3 to) {
    return platform::Vector2{to.x - from.x, to.y - from.y}.normalized();
}
// Maps the distance left to curve time: 0 at the full aim distance or beyond, 0.75 at 2.5 of 10,
// and 1 at the goal. An aim distance of zero counts as arrived, which avoids the division.
float Progress(float distance, float aimDistance) {
    return 1 - std::clamp(aimDistance > 0 ? distance / aimDistance : 0.0f, 0.0f, 1.0f);
}
float Dt() { return platform::Runtime::Current().deltaTime(); }
}  // namespace

// Copies the same four references that DescribeFields lists. The injected data, slash pool,
// subscription and token source are left out, so a copy needs its own OnCreate and Inject before
// it can be thrown.
WeaponAxeController::WeaponAxeController(const WeaponAxeController& other)
    : WeaponComponentMelee(other),
      _slashGameObject(other._slashGameObject),
      _miniSlash(other._miniSlash),
      _slashRenderer(other._slashRenderer),
      _slashCollider(other._slashCollider) {}

void WeaponAxeController::DescribeFields(platform::Fields<WeaponAxeController>& fields) {
    fields.Inherit<WeaponComponentBase>()
        .Add("_slashGameObject", &WeaponAxeController::_slashGameObject)
        .Add("_miniSlash", &WeaponAxeController::_miniSlash)
        .Add("_slashRenderer", &WeaponAxeController::_slashRenderer)
        .Add("_slashCollider", &WeaponAxeController::_slashCollider);
}

void WeaponAxeController::OnCreate() {
    if (auto* slash = _slashGameObject.Get()) slash->SetActive(false);
    if (auto* collider = _slashCollider.Get()) {
        // The callback uses this object, so the subscription is kept in a member for OnDestroy to
        // drop.
        _slashSubscription =
            collider->OnGenericObjectHitEnemy.Subscribe([this](EnemyBehaviourBase* enemy) { OnSlashHitEnemy(enemy); });
    }
}

void WeaponAxeController::OnDestroy() {
    if (_throwCts) _throwCts->Cancel();
    _slashSubscription = {};
}

void WeaponAxeController::Inject(std::shared_ptr<const AxeWeaponData> axeData, SlotGetter getMeleeSlotTransform,
                                 platform::ObjectRef<WeaponSystemConfiguration> weaponConfig,
                                 std::shared_ptr<IPlayerStatsSystem> playerStatsSystem,
                                 std::shared_ptr<IRandomSource> random) {
    _axeData = std::move(axeData);
    _getMeleeSlotTransform = std::move(getMeleeSlotTransform);
    _weaponConfig = std::move(weaponConfig);
    _playerStatsSystem = std::move(playerStatsSystem);
    _random = std::move(random);
    // Comes last, since the damage calculation reads the configuration and stats stored above.
    Initialize();
}

void WeaponAxeController::Initialize() {
    _slashCollidersList.clear();
    // Both hit callbacks take their token from this source, so it has to exist before the first
    // hit.
    _throwCts = std::make_unique<platform::CancellationTokenSource>();
    OnWeaponLevelChanged();
    UpdateWeaponDamageAndCritic();
}

void WeaponAxeController::OnWeaponLevelChanged() {
    WeaponComponentBase::OnWeaponLevelChanged();
    // Before Inject there are no stats or configuration to compute from, so a level change then
    // does the base part alone.
    if (!_axeData) return;
    if (auto* slash = _slashGameObject.Get()) {
        slash->transform()->SetLocalScale(_axeData->dataByLevel.At(_currentWeaponLevel).slashSize);
    }
    UpdateWeaponDamageAndCritic();
}

// With a base of 40, a percentage of 1.5 gives a slash of 60, and a mini slash factor of 0.5 gives
// 20, taken from the base and not from the slash. Critical chances add up: 0.10 from the stats and
// 0.15 from the weapon make 0.25. At Evolution a missing mini slash factor throws.
void WeaponAxeController::UpdateWeaponDamageAndCritic() {
    const MeleeWeaponParameters& parameters =
        WeaponParameterLookup::Melee(_weaponConfig.Get(), kAxeOwner, kWeapon, _currentRarityType, _currentWeaponLevel);
    float miniSlashFactor = 0;
    if (_currentWeaponLevel == PresentationWeaponLevel::Evolution &&
        !parameters.specialWeaponParameters.TryGetValue(SpecialWeaponParameters::AxeMiniSlashPercentOfBaseDamage,
                                                        miniSlashFactor)) {
        throw platform::KeyNotFoundException(
            WeaponErrors::NoSpecialParameter(kAxeOwner, _currentWeaponLevel, _currentRarityType));
    }
    // Every check passes before anything is written, so a failed level change keeps the old values.
    const float base = _playerStatsSystem->GetStat(PlayerStats::PlayerDamage);
    _slashDamage = base * parameters.percentOfBaseDamage;
    _slashCritic = _playerStatsSystem->GetStat(PlayerStats::PlayerCriticChance) + parameters.criticalChance;
    if (_currentWeaponLevel == PresentationWeaponLevel::Evolution) _miniSlashDamage = base * miniSlashFactor;
}

// One draw decides the critical hit, which multiplies by 1.75 before rounding up: 10.2 becomes
// 17.85 and deals 18, or 11 without it.
void WeaponAxeController::OnSlashHitEnemy(EnemyBehaviourBase* enemy) {
    if (!enemy || enemy->IsDestroyed()) return;
    const bool critical = _random->NextFloat() < _slashCritic;
    const auto damage = static_cast<int32_t>(std::ceil(_slashDamage * (critical ? 1.75f : 1.0f)));
    enemy->DealEnemyDamage(damage, critical, false, _throwCts->Token());
}

// Mini slashes cannot be critical; a fraction of damage is rounded up here too.
void WeaponAxeController::OnMiniSlashHitEnemy(EnemyBehaviourBase* enemy) {
    if (!enemy || enemy->IsDestroyed()) return;
    enemy->DealEnemyDamage(static_cast<int32_t>(std::ceil(_miniSlashDamage)), false, false, _throwCts->Token());
}

// Orders the n places of the fan from the edges inward, c being how many are already released. For
// n = 5 the order is 4, 0, 3, 1, 2; for n = 4 it is 3, 0, 1, 2. The final clamp keeps a count
// beyond n, or an n of zero, at a valid index.
int32_t WeaponAxeController::MiniSlashSlot(int32_t n, int32_t c) {
    const int32_t b = c % 2 == 1 ? c / 2 : (n - 1) - c / 2;
    int32_t i = 0;
    if (n % 2 == 1) {
        i = c >= n - 1 ? n / 2 : b;
    } else if (c >= n - 2) {
        i = c == n - 2 ? n / 2 - 1 : n / 2;
    } else {
        i = b;
    }
    return std::clamp(i, 0, std::max(0, n - 1));
}

// Spreads the places evenly from s below the throw's angle to s above it. Taking off 90 makes a
// throw straight up 0 degrees. For that throw, with s = 30 and five slashes, the places are 15
// degrees apart: the first release takes slot 4 at +30, the second slot 0 at -30, the last slot 2
// at 0.
float WeaponAxeController::CalculateMiniSlashAngle(platform::Vector2 direction, int32_t maximumNumberOfSlashes,
                                                   float angleSpreadMiniSlashesThreshold,
                                                   int32_t countSlashesReleased) {
    const float theta = platform::FloatMath::Atan2(direction.y, direction.x) * kRadToDeg - 90;
    // A fan of one has no spread to divide: the single slash leaves along the throw.
    if (maximumNumberOfSlashes <= 1) return theta;
    const int32_t slot = MiniSlashSlot(maximumNumberOfSlashes, countSlashesReleased);
    const float s = angleSpreadMiniSlashesThreshold;
    return (theta - s) + (2 * s / static_cast<float>(maximumNumberOfSlashes - 1)) * static_cast<float>(slot);
}

platform::Task<> WeaponAxeController::ThrowAxe(std::shared_ptr<const RangedMeleeData> weaponData,
                                               platform::ObjectRef<platform::Transform> detachedWeaponRoot,
                                               float maxAimDistance, bool isEvolution,
                                               platform::ObjectRef<platform::Transform> slashParent,
                                               platform::CancellationToken token) {
    // Keeps the controller alive over the many frames the flight takes.
    auto self = KeepAlive<WeaponAxeController>();
    const AxeWeaponDataByRarity& r = _axeData->dataByRarity.At(_currentRarityType);
    EnemyRef target = _getTheNearestEnemy ? _getTheNearestEnemy(maxAimDistance) : EnemyRef();
    // Nothing has been moved yet, so leaving here keeps the axe where it was.
    if (!target) co_return;
    transform()->SetParent(detachedWeaponRoot.Get(), true);
    if (auto* slash = _slashGameObject.Get()) slash->SetActive(true);
    platform::Vector3 goal = target->transform()->position();
    float d = PlanarDistance(transform()->position(), goal);
    int32_t fan = 0;
    // The fan size is settled once, from the starting distance: 9 with a threshold of 2.5 gives
    // 3.6, rounded to 4, then limited to the rarity's maximum. A threshold of zero means no mini
    // slashes and avoids the division.
    if (isEvolution && r.miniSlashesThrowThreshold > 0) {
        fan = std::min(r.maximumMiniSlashesToRelease,
                       static_cast<int32_t>(std::nearbyint(d / r.miniSlashesThrowThreshold)));
    }
    int32_t released = 0;
    while (d > weaponData->retreatDistanceThreshold && !token.IsCancellationRequested()) {
        // Follows a moving enemy; once it is gone, its last known position stays the goal, so the
        // axe still has somewhere to fly.
        if (auto* live = target.Get()) goal = live->transform()->position();
        platform::Transform* axe = transform();
        const platform::Vector2 u = PlanarDirection(axe->position(), goal);
        const float p = Progress(d, maxAimDistance);
        const float k = r.throwCurvatureCurve.Evaluate(p);
        // Adds k times the left-hand normal, which bends the path: u = (1, 0) with k = 0.5 heads
        // along (1, 0.5). ReturnAxe uses the right-hand normal, so coming back along (-1, 0) it
        // heads along (-1, 0.5) and bows to the same side.
        const platform::Vector2 heading = platform::Vector2{u.x - u.y * k, u.y + u.x * k}.normalized();
        SetSlashAlpha(r.onThrowingSlashAlphaCurve.Evaluate(p));
        const float step = r.throwSpeedCurve.Evaluate(p) * Dt();
        const platform::Vector3 at = axe->position();
        axe->SetPosition({at.x + heading.x * step, at.y + heading.y * step, at.z});
        axe->SetEulerAngles(axe->eulerAngles() + platform::Vector3{0, 0, r.rotateSpeed * r.rotateDegrees * Dt()});
        // At most one mini slash leaves per frame, aimed around the straight line to the goal and
        // not the curved heading. A flight that ends early releases fewer than planned.
        if (isEvolution && released < fan) {
            ThrowMiniSlashes(CalculateMiniSlashAngle(u, fan, r.angleSpreadMiniSlashesThreshold, released),
                             slashParent.Get(), token);
            ++released;
        }
        d = PlanarDistance(axe->position(), goal);
        co_await platform::NextFrame(token);
    }
    co_await ReturnAxe(self, weaponData, maxAimDistance, token);
    co_await ReattachAxe(self, token);
}

platform::Task<> WeaponAxeController::ReturnAxe(std::shared_ptr<WeaponAxeController> self,
                                                std::shared_ptr<const RangedMeleeData> weaponData,
                                                float maxAimDistance, platform::CancellationToken token) {
    const AxeWeaponDataByRarity& r = self->_axeData->dataByRarity.At(self->_currentRarityType);
    // Asked again at each use, because the slot can move and the getter can return null once the
    // player's view is gone; the loop then ends.
    auto slot = [&self]() -> platform::Transform* {
        return self->_getMeleeSlotTransform ? self->_getMeleeSlotTransform() : nullptr;
    };
    platform::Transform* axe = self->transform();
    float d = slot() ? PlanarDistance(axe->position(), slot()->position()) : 0;
    while (d > weaponData->reattachDistanceThreshold && !token.IsCancellationRequested() && slot()) {
        const platform::Vector3 s = slot()->position();
        const platform::Vector2 u = PlanarDirection(axe->position(), s);
        const float p = Progress(d, maxAimDistance);
        const float k = r.returnCurvatureCurve.Evaluate(p);
        const platform::Vector2 heading = platform::Vector2{u.x + u.y * k, u.y - u.x * k}.normalized();
        const float step = r.returnSpeedCurve.Evaluate(p) * Dt();
        const platform::Vector3 at = axe->position();
        axe->SetPosition({at.x + heading.x * step, at.y + heading.y * step, at.z});
        axe->SetEulerAngles(axe->eulerAngles() + platform::Vector3{0, 0, r.rotateSpeed * r.rotateDegrees * Dt()});
        self->SetSlashAlpha(r.onReturnSlashAlphaCurve.Evaluate(p));
        d = PlanarDistance(axe->position(), s);
        co_await platform::NextFrame(token);
    }
    axe->SetLocalScale({1, 1, 1});
    // The slash object stays active through both flights and is hidden here, before the weapon
    // goes back into its slot.
    if (auto* slash = self->_slashGameObject.Get()) slash->SetActive(false);
}

platform::Task<> WeaponAxeController::ReattachAxe(std::shared_ptr<WeaponAxeController> self,
                                                  platform::CancellationToken token) {
    co_await ReturnThrownWeaponToSlot(self->transform(),
                                      self->_getMeleeSlotTransform ? self->_getMeleeSlotTransform() : nullptr,
                                      self->_axeData->onReturnAxeScaleCurve, self->_axeData->returnAxeScaleCurveDuration,
                                      token);
}

// A reused slash may still have the angle and place of its last flight, so both are set before it
// starts. Its flight is not awaited, which lets the axe keep moving meanwhile.
void WeaponAxeController::ThrowMiniSlashes(float zAngle, platform::Transform* slashParent,
                                           platform::CancellationToken token) {
    MiniSlashController* slash = InstantiateOrReuseMiniSlash(slashParent);
    if (!slash) return;
    slash->transform()->SetEulerAngles({0, 0, zAngle});
    slash->transform()->SetPosition(transform()->position());
    const AxeWeaponDataByRarity& r = _axeData->dataByRarity.At(_currentRarityType);
    TaskExtensions::Forget(platform::SuppressCancellationThrow(
                               slash->StartUpdateSlash(r.miniSlashTimeSpan, r.miniSlashSpeedCurve, std::move(token))),
                           ForgetContexts::WeaponAxeController1);
}

// The hit callback is handed over when a slash is created, not when one is reused. Gives null if
// there is neither an idle slash nor a prefab.
MiniSlashController* WeaponAxeController::InstantiateOrReuseMiniSlash(platform::Transform* slashParent) {
    MiniSlashController* chosen = FindIdleInPool(_slashCollidersList);
    if (!chosen) {
        if (!_miniSlash) return nullptr;
        chosen = InstantiateIntoPool(_slashCollidersList, _miniSlash.Get(), slashParent, this,
                                     &WeaponAxeController::OnMiniSlashHitEnemy);
    }
    chosen->gameObject()->SetActive(true);
    return chosen;
}

void WeaponAxeController::SetSlashAlpha(float alpha) {
    if (auto* renderer = _slashRenderer.Get()) renderer->color.a = alpha;
}

PLATFORM_REGISTER_TYPE(WeaponAxeController)

}  // namespace quorvex
