/*
 * Splits a single-shot weapon into a shared firing sequence and one varying part. Shoot lives in
 * the abstract base and asks ShotSound for the sound name, which each concrete weapon supplies
 * along with its own field description.
 */
#pragma once

#include <string>

#include "Level/Weapons/WeaponComponentRange.h"

namespace quorvex {

// One bullet per volley; the pistol and the revolver differ only in their shot sound.
class WeaponSingleShotController : public WeaponComponentRange {
public:
    WeaponSingleShotController() = default;
    WeaponSingleShotController(const WeaponSingleShotController& other) = default;

    void Shoot(const RangedWeaponData& rangedWeaponData, platform::ObjectRef<platform::Transform> bulletRoot,
               platform::ObjectRef<platform::Camera> camera, BulletHitPublisher bulletHitPublisher,
               float shootingDuration, bool isArmInDeadZone, platform::CancellationToken token) override;

protected:
    // Pure, so a further weapon of this kind will not compile as a concrete class until it names
    // its sound.
    virtual const char* ShotSound() const = 0;
};

class WeaponPistolController : public WeaponSingleShotController {
public:
    static void DescribeFields(platform::Fields<WeaponPistolController>& fields);

protected:
    const char* ShotSound() const override;
};

class WeaponRevolverController : public WeaponSingleShotController {
public:
    static void DescribeFields(platform::Fields<WeaponRevolverController>& fields);

protected:
    const char* ShotSound() const override;
};

}  // namespace quorvex
