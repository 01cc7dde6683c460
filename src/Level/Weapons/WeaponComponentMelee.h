/*
 * Gives melee weapons a shared, read-only table of level parameters and marks them as melee. The
 * table is injected separately from the base callbacks.
 */
#pragma once

#include <memory>

#include "Level/Weapons/WeaponComponentBase.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"

namespace quorvex {

// The base of the melee weapons: the axe, the bat and the hammer.
class WeaponComponentMelee : public WeaponComponentBase {
public:
    WeaponComponentMelee() = default;
    // The default copy shares the parameter table, whereas the base part still drops its injected
    // callbacks.
    WeaponComponentMelee(const WeaponComponentMelee& other) = default;

    bool IsMelee() const override { return true; }
    void InjectWeaponData(std::shared_ptr<const MeleeLevelTable> weaponParameters) {
        _weaponParameters = std::move(weaponParameters);
    }
    // Null until InjectWeaponData has run.
    const MeleeLevelTable* GetWeaponParameters() const { return _weaponParameters.get(); }

    static void DescribeFields(platform::Fields<WeaponComponentMelee>& fields);

protected:
    std::shared_ptr<const MeleeLevelTable> _weaponParameters;
};

}  // namespace quorvex
