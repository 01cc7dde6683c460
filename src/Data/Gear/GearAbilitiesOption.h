#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

enum class GearAbilitiesOption : int32_t {
    PlusAttack = 0,
    PlusMaxHealth = 1,
    MinusCooldownReduction = 2,
    ReloadTime = 3,
    BulletsRestoredAfterEnemyKilled = 4,
    PlusArmor = 5,
    PlusCritical = 6,
    Speed = 7,
};

// The member name; a number outside the enumeration gives its decimal text.
std::string ToString(GearAbilitiesOption value);

}  // namespace quorvex
