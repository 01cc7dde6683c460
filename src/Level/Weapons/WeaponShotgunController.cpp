/*
 * Fires a fan of pellets per shot and, when a pellet evolves, turns its hit into an explosion that
 * damages, pushes back and burns enemies. Shoot gets new or reused pellets and gives the new ones
 * two callbacks into the weapon. OnBulletEvolution later uses them: one fetches an explosion,
 * whose fire hits come back through OnFireHitEnemy, the other applies blast damage and pushback.
 * Tuning comes from the current level's special parameters and the gear presentation
 * configuration. OnCreate must run before fire can hit, since each burn takes its token from the
 * source made there.
 */
#include "Level/Weapons/WeaponShotgunController.h"

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Constants/ForgetContexts.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Weapons/GearPresentationConfiguration.h"
#include "Level/Weapons/WeaponPools.h"
#include "Level/Weapons/WeaponSounds.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

// Both callbacks are taken by value and moved into place, so the pellet owns its copies for as
// long as it is reused.
void BulletShotgunController::Inject(ExplosionSource instantiatedOrReuseExplosion,
                                     ExplodeAndPushback doExplodeAndPushback) {
    _instantiatedOrReuseExplosion = std::move(instantiatedOrReuseExplosion);
    _doExplodeAndPushback = std::move(doExplodeAndPushback);
}

// Each step runs only if its callback was injected, and the blast still runs when no explosion
// object could be fetched.
void BulletShotgunController::OnBulletEvolution(platform::GameObject* enemy, GearRarityType /*rarity*/,
                                                PresentationWeaponLevel /*level*/, platform::Transform* bulletRoot,
                                                platform::CancellationToken token) {
    // One position serves twice: as the explosion's local position and as the origin of the
    // pushback.
    const platform::Vector3 at = transform()->localPosition();
    if (_instantiatedOrReuseExplosion) {
        if (auto* explosion = _instantiatedOrReuseExplosion(bulletRoot)) {
            // Placed before DoExplosion starts, because a reused explosion may still sit where it
            // last went off.
            explosion->transform()->SetLocalPosition(at);
            TaskExtensions::Forget(platform::SuppressCancellationThrow(explosion->DoExplosion(token)), "");
        }
    }
    // A null enemy, or one without the behaviour component, is passed on as null; the blast then
    // treats nobody as directly hit.
    if (_doExplodeAndPushback) _doExplodeAndPushback(token, at, enemy ? enemy->GetComponent<EnemyBehaviourBase>() : nullptr);
}

// The two callbacks are not described as fields, so they can only arrive through Inject.
void BulletShotgunController::DescribeFields(platform::Fields<BulletShotgunController>& fields) {
    fields.Inherit<BulletComponentBase>();
}

// Copies the base part and the prefab only. The pool starts empty and the token source null, so a
// copy shares neither explosions nor cancellation with its source; OnCreate then fills in the
// token source.
WeaponShotgunController::WeaponShotgunController(const WeaponShotgunController& other)
    : WeaponComponentRange(other), _evoExplosionPrefab(other._evoExplosionPrefab) {}

void WeaponShotgunController::DescribeFields(platform::Fields<WeaponShotgunController>& fields) {
    fields.Inherit<WeaponComponentRange>().Add("_evoExplosionPrefab", &WeaponShotgunController::_evoExplosionPrefab);
}

// The base sets itself up first. A fresh token source matters because a cancelled one stays
// cancelled and would end new burns at once.
void WeaponShotgunController::OnCreate() {
    WeaponComponentRange::OnCreate();
    _instantiatedEvoExplosions.clear();
    _cancellationCts = std::make_unique<platform::CancellationTokenSource>();
}

// Cancels the burns started by OnFireHitEnemy, which would otherwise run on after the weapon. The
// check covers an object destroyed before OnCreate made the source.
void WeaponShotgunController::OnDestroy() {
    if (_cancellationCts) _cancellationCts->Cancel();
}

// The current level must have an entry in the weapon parameters; only the special parameter itself
// may be absent, and it then reads as 0.
float WeaponShotgunController::Special(SpecialWeaponParameters parameter) const {
    return SpecialParameterOrZero(_weaponParameters->At(_currentWeaponLevel).specialWeaponParameters, parameter);
}

void WeaponShotgunController::Shoot(const RangedWeaponData& rangedWeaponData,
                                    platform::ObjectRef<platform::Transform> bulletRoot,
                                    platform::ObjectRef<platform::Camera> camera,
                                    BulletHitPublisher bulletHitPublisher, float shootingDuration,
                                    bool isArmInDeadZone, platform::CancellationToken token) {
    // The base call comes before the magazine check, so it happens even when no pellet leaves the
    // weapon.
    WeaponComponentRange::Shoot(rangedWeaponData, bulletRoot, camera, bulletHitPublisher, shootingDuration,
                                isArmInDeadZone, token);
    if (MagazineEmpty()) return;
    // The table stores floats, so the cast drops any fraction: 3.7 gives 3 pellets. An absent
    // parameter gives 0, and the loop is skipped while the magazine update and sound still follow.
    const int32_t pellets = static_cast<int32_t>(Special(SpecialWeaponParameters::ShotgunBulletsPerShot));
    const float spread = Special(SpecialWeaponParameters::ShotgunSpreadAngle);
    const auto bulletData = BulletDataFor(rangedWeaponData);
    for (int32_t i = 0; i < pellets; ++i) {
        auto [direction, bullet, reused] =
            InstantiateOrReuseBullet(bulletRoot.Get(), isArmInDeadZone, *bulletData, camera);
        // A reused pellet keeps the callbacks from its first use, so only new ones need them.
        if (!reused) {
            if (auto* shotgunBullet = dynamic_cast<BulletShotgunController*>(bullet)) {
                // The callbacks hold an object reference instead of a raw this, and test it on
                // each call, because a pellet can outlive the weapon that fired it.
                auto self = platform::ObjectRef<WeaponShotgunController>(this);
                shotgunBullet->Inject(
                    [self](platform::Transform* root) {
                        auto* weapon = self.Get();
                        return weapon ? weapon->InstantiatedOrReuseExplosion(root) : nullptr;
                    },
                    [self](platform::CancellationToken t, platform::Vector3 origin, EnemyBehaviourBase* enemy) {
                        if (auto* weapon = self.Get()) weapon->DoPushBackAndExplosionDamage(std::move(t), origin, enemy);
                    });
            }
        }
        // Turns each pellet by a multiple of the spread about the z axis. With a spread of 10,
        // pellets 0, 1 and 2 turn by -10, 0 and 10, so the second flies straight along the aim.
        direction = platform::Quaternion::Euler({0, 0, spread * static_cast<float>(i - 1)}) * direction;
        bullet->SetupBullet(direction, _currentWeaponLevel, _currentRarityType, false, bulletRoot, token,
                            bulletHitPublisher);
        if (_cameraShakeHandler) {
            _cameraShakeHandler->Invoke({CameraShakeData::ActionsUsingCameraShake::PlayerShooting});
        }
    }
    // Outside the loop, so a shot updates the magazine and plays its sound once, whatever the
    // pellet count.
    UpdateMagazine();
    PlaySound(WeaponSounds::ShotgunShoot, token);
}

// Looks for an idle explosion first and grows the pool only when there is none. A new one gets
// OnFireHitEnemy as its hit callback and is handed out inactive.
ShotgunExplosionController* WeaponShotgunController::InstantiatedOrReuseExplosion(platform::Transform* bulletRoot) {
    if (auto* idle = FindIdleInPool(_instantiatedEvoExplosions)) return idle;
    auto* explosion = InstantiateIntoPool(_instantiatedEvoExplosions, _evoExplosionPrefab.Get(), bulletRoot, this,
                                          &WeaponShotgunController::OnFireHitEnemy);
    explosion->gameObject()->SetActive(false);
    return explosion;
}

void WeaponShotgunController::OnFireHitEnemy(EnemyBehaviourBase* enemy) {
    if (!enemy) return;
    const auto& shotgunData = _gearPresentationConfig ? _gearPresentationConfig->shotgunWeaponData : nullptr;
    const float base = _getPlayerBaseDamage ? _getPlayerBaseDamage() : 0;
    // Rounds up, so a small positive product still deals 1: a base of 10 and a factor of 0.25 give
    // 2.5, dealt as 3.
    const int32_t damage =
        static_cast<int32_t>(std::ceil(base * Special(SpecialWeaponParameters::ShotgunFireDamagePercentage)));
    const float delay = shotgunData ? shotgunData->flameDotDelay : 0;
    const float lifetime = shotgunData ? shotgunData->flameDotLifetime : 0;
    // Uses the weapon's own token, not the shot's, so a burn is tied to the weapon's lifetime.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(enemy->DealDamageOverTime(
                               damage, delay, lifetime, false, _cancellationCts->Token())),
                           ForgetContexts::WeaponShotgunController1);
}

void WeaponShotgunController::DoPushBackAndExplosionDamage(platform::CancellationToken token,
                                                           platform::Vector3 pushOrigin,
                                                           EnemyBehaviourBase* enemyHit) {
    // Without shotgun data the whole blast is skipped, damage included, whereas a fire hit falls
    // back to a zero delay and lifetime.
    if (!_gearPresentationConfig || !_gearPresentationConfig->shotgunWeaponData) return;
    const ShotgunWeaponData& data = *_gearPresentationConfig->shotgunWeaponData;
    const float radius = data.dataByRarity.At(_currentRarityType).explosionDistance;
    std::vector<EnemyRef> nearby;
    if (_getNearestEnemiesWithinDistance) nearby = _getNearestEnemiesWithinDistance(radius, pushOrigin);
    const float base = _getPlayerBaseDamage ? _getPlayerBaseDamage() : 0;
    const int32_t damage =
        static_cast<int32_t>(std::ceil(base * Special(SpecialWeaponParameters::ShotgunExplosionDamagePercentage)));
    // The enemy struck is handled apart from the search, so it takes the blast even if the search
    // does not return it.
    DoEnemyDamageAndPushback(enemyHit, data.pushBackData, pushOrigin, damage, token);
    for (const EnemyRef& entry : nearby) {
        auto* enemy = entry.Get();
        if (!enemy) continue;
        // Compares enemy indices so that the struck enemy, if also found nearby, is not damaged
        // and pushed twice.
        if (enemyHit && enemy->GetEnemyIndex() == enemyHit->GetEnemyIndex()) continue;
        DoEnemyDamageAndPushback(enemy, data.pushBackData, pushOrigin, damage, token);
    }
}

void WeaponShotgunController::DoEnemyDamageAndPushback(EnemyBehaviourBase* enemy, const PushBackData& pushBackData,
                                                       platform::Vector3 pushOrigin, int32_t explosionDamage,
                                                       platform::CancellationToken token) {
    if (!enemy || enemy->IsDestroyed()) return;
    // A curve without keys means no pushback; the damage below is dealt either way.
    if (!pushBackData.animationCurve.keys().empty()) {
        TaskExtensions::Forget(platform::SuppressCancellationThrow(enemy->DoEnemyPushBack(
                                   pushBackData.animationCurve, pushBackData.speed, pushBackData.time, pushOrigin, token)),
                               ForgetContexts::WeaponShotgunController2);
    }
    enemy->DealEnemyDamage(explosionDamage, false, false, token);
}

PLATFORM_REGISTER_TYPE(BulletShotgunController)
PLATFORM_REGISTER_TYPE(WeaponShotgunController)

}  // namespace quorvex
