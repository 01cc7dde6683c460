/*
 * Fires one bullet per Shoot call. The base class's Shoot runs first, then an empty magazine ends
 * the call before a bullet is taken; otherwise a bullet is made or reused, set up, counted against
 * the magazine and given its sound. The sound comes from a virtual call, so the subclasses share
 * the whole sequence.
 */
#include "Level/Weapons/WeaponPistolController.h"

#include "platform/scene/Fields.h"

#include "Level/Weapons/WeaponSounds.h"

namespace quorvex {

void WeaponSingleShotController::Shoot(const RangedWeaponData& rangedWeaponData,
                                       platform::ObjectRef<platform::Transform> bulletRoot,
                                       platform::ObjectRef<platform::Camera> camera,
                                       BulletHitPublisher bulletHitPublisher, float shootingDuration,
                                       bool isArmInDeadZone, platform::CancellationToken token) {
    // The publisher is passed without a move here because SetupBullet still needs it below.
    WeaponComponentRange::Shoot(rangedWeaponData, bulletRoot, camera, bulletHitPublisher, shootingDuration,
                                isArmInDeadZone, token);
    if (MagazineEmpty()) return;
    const auto bulletData = BulletDataFor(rangedWeaponData);
    auto [direction, bullet, reused] = InstantiateOrReuseBullet(bulletRoot.Get(), isArmInDeadZone, *bulletData, camera);
    // New and reused bullets get the same setup, so the flag is discarded explicitly.
    static_cast<void>(reused);
    bullet->SetupBullet(direction, _currentWeaponLevel, _currentRarityType, false, bulletRoot, token,
                        std::move(bulletHitPublisher));
    UpdateMagazine();
    PlaySound(ShotSound(), token);
}

const char* WeaponPistolController::ShotSound() const { return WeaponSounds::HandgunShoot; }
const char* WeaponRevolverController::ShotSound() const { return WeaponSounds::GoldenRevolverShoot; }

void WeaponPistolController::DescribeFields(platform::Fields<WeaponPistolController>& fields) {
    fields.Inherit<WeaponComponentRange>();
}

void WeaponRevolverController::DescribeFields(platform::Fields<WeaponRevolverController>& fields) {
    fields.Inherit<WeaponComponentRange>();
}

// The shared base is not registered: its pure virtual ShotSound makes it abstract.
PLATFORM_REGISTER_TYPE(WeaponPistolController)
PLATFORM_REGISTER_TYPE(WeaponRevolverController)

}  // namespace quorvex
